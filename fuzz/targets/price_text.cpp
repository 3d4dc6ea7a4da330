// Lines of prices, through the panel's two readers and the host's two.
#include <algorithm>
#include <array>

#include "fuzz/targets/targets.h"
#include "host/error.h"
#include "host/feeding.h"

namespace vela::fuzz {
namespace {

using Row = std::array<double, kMaxValuesPerRow>;

// The host refuses much that the panel's readers let through.
void ReadAsHost(const CString& path) {
    // The tick reader gets its turn only when the price reader refuses. An InputError is an
    // ordinary answer here, while any other exception leaves the function and ends the run.
    try {
        host::ReadPriceFile(path.Std());
    } catch (const host::InputError&) {
        try {
            host::ReadTickFile(path.Std());
        } catch (const host::InputError&) {
            return;
        }
    }
}

}  // namespace

bool RunPriceText(Stage& stage, std::string_view input) {
    const InputFile file(stage.PathOf("prices"), input);
    ReadAsHost(file.Path());

    // One more than the line breaks, for a last line without one, but no more than the table has
    // room for.
    std::vector<Row> rows(std::min<std::size_t>(std::ranges::count(input, '\n') + 1, kMaxFileRows));
    std::vector<double*> table(kMaxFileRows);
    std::ranges::transform(rows, table.begin(), [](Row& row) { return row.data(); });

    const auto panel = stage.EmptyPanel();
    SString name;
    double tickSize = 0.0;
    const auto read = input.find('|') == input.npos ? &SPanel::FileRead : &SPanel::FileRead2;
    // The table points into `rows`, so `rows` keeps its size until the reader is done, and is then
    // cut to the number of rows read.
    rows.resize((*panel.*read)(file.Path(), table.data(), name, tickSize));
    if (rows.empty())
        return false;

    // Keys with a time of day are larger: 20240102090100 means minutes, while 20240102 stays below
    // the limit and means days.
    constexpr double kLargestDayKey = 1e8;
    const int period = static_cast<int>(rows[0][0] > kLargestDayKey ? ChartPeriod::Minute : ChartPeriod::Day);
    panel->SetSymbolName(0, name);
    panel->SetTickSize(0, tickSize);
    panel->SetChartPeriod(0, period);
    panel->InitChart(period);
    for (const Row& row : rows)
        host::AddBar(*panel, 0, {row[0], row[1], row[2], row[3], row[4], row[5]});
    panel->SetUsePattern(1);
    Show(*panel);
    panel->SetChartPriceType(PriceTypeOf(input));
    Show(*panel);
    return true;
}

// Only the last seed contains '|' and so reaches FileRead2; the others go to FileRead.
Seeds PriceTextSeeds(Stage&) {
    return {
        "Days,5\n20231228,100,120,90,110,500\n20240103,110,150,105,140,700\n20240204,140,145,80,85,900\n"
        "20240205,85,130,85,125,100\n20240206,125,190,120,180,0\n20240207,180,180,60,70,300\n",
        "Minutes,0.05\r\n20240102090100,10.5,11,10,10.75,5\r\n20240102100000,10.75,12,10.5,12,7\r\n"
        "20240103090100,12,12,9,9.05,1\r\n",
        "Trades,1\n90001,100,5\n90130,101,2\n",
        "20240102|100|120|90|110|500\n20240103|110|150|105|140|700\n",
    };
}

}  // namespace vela::fuzz
