// The input is a Setup, then tick records as a host hands them over.
#include <veladraw/velalib/market.h>

#include <cstdint>
#include <cstring>
#include <iterator>

#include "fuzz/targets/targets.h"

namespace vela::fuzz {
namespace {

constexpr const char* kDate = "20300102";
constexpr int kPeriodCount = 5;
constexpr int kMarketTypeCount = 8;
// Bounds the work of one run: whatever follows the twelfth record is not read.
constexpr std::size_t kMostRecords = 12;

// Take copies this straight off the front of the input, so the order and size of the fields are
// the input format. All six are single bytes, which leaves no padding. RunTickRecords brings the
// fields into range with remainders, except cycle, which goes in as it is.
struct Setup {
    std::uint8_t period = 0;
    std::uint8_t cycle = 1;
    std::uint8_t marketType = 0;
    std::uint8_t priceType = 0;
    std::uint8_t source = 0;
    std::uint8_t priceOnly = 0;
};

// The order matters: RunTickRecords pairs entry 0 with UpdateRealUserIndex and the others with
// UpdateReplayRealUserIndex.
constexpr void (SPanel::*kSources[])(int, const tagChartRealData*, int) = {
    &SPanel::UpdateRealPriceData, &SPanel::UpdateReplayRealPriceData, &SPanel::UpdateForeignPriceData};

// Copying with memcpy means that the input need not be aligned for Record. When too few bytes are
// left, both arguments stay as they were.
template <class Record>
bool Take(std::string_view& input, Record& record) {
    if (input.size() < sizeof record)
        return false;
    std::memcpy(&record, input.data(), sizeof record);
    input.remove_prefix(sizeof record);
    return true;
}

// The reverse of Take. An array is taken as one Record, so its size covers all of its elements.
template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Gives the index one row, dated like the panel's first bar, so the panel must already hold bars.
int AddUserIndex(SPanel& panel, ChartPeriod period) {
    const int id = panel.AddUserIndex("Host's", kNewArea, static_cast<int>(IndexKind::User));
    panel.SetUserIndexPeriod(id, static_cast<int>(period));
    panel.AddUserIndexDate(id, panel.GetData(0, static_cast<int>(PriceField::DateTime), 0));
    panel.AddUserIndexData(id, 0, 1.0);
    return id;
}

}  // namespace

bool RunTickRecords(Stage& stage, std::string_view input) {
    Setup setup;
    // Take has removed the setup by the second test, so this asks for one whole record beyond it.
    // Shorter inputs are turned away before a panel is built.
    if (!Take(input, setup) || input.size() < sizeof(tagChartRealData))
        return false;
    // The remainder maps every byte to a period from 0 to 4, so 7 becomes 2.
    const auto period = static_cast<ChartPeriod>(setup.period % kPeriodCount);
    const auto panel = stage.PricePanel(period);
    SetMarketDate(kDate);
    panel->SetReplayDate(kDate);
    panel->SetChartCycle(0, setup.cycle);
    panel->SetMarketType(setup.marketType % kMarketTypeCount, 0);
    stage.AddFormula(*panel, "MA Cross", IndexKind::System);
    const int userIndex = AddUserIndex(*panel, period);
    panel->SetChartPriceType(setup.priceType % kPriceChartTypeCount);

    const std::size_t source = setup.source % std::size(kSources);
    tagChartRealData record;
    // The count is tested first, so no record is taken beyond the limit. A tail shorter than a
    // record ends the loop.
    for (std::size_t n = 0; n < kMostRecords && Take(input, record); ++n) {
        (*panel.*kSources[source])(0, &record, setup.priceOnly % 2);
        if (source == 0)
            panel->UpdateRealUserIndex(userIndex, &record);
        else
            panel->UpdateReplayRealUserIndex(userIndex, &record);
        // Calculating after each record lets the next one meet a panel that is up to date, not a
        // pile of pending changes.
        panel->Calc();
    }
    Show(*panel);
    return true;
}

// One seed for each price type. The same n also fills period, market type and source, which the
// run wraps: a source of 3 becomes 3 % 3 = 0, the first function again.
Seeds TickRecordSeeds(Stage&) {
    const tagChartRealData records[] = {
        {0, 90001, 50000, 50000, 50000, 50000, 0, 10, 5e5, 1},
        {1, 90130, 50100, 50000, 50100, 50000, 0, 20, 6e5, 2},
        {2, 90131, 49900, 50000, 50100, 49900, 0, 30, 7e5, 3},
        {3, 91500, 49900, 50000, 50100, 49900, 0, 40, 8e5, 4},
    };
    Seeds seeds;
    for (std::uint8_t n = 0; n < kPriceChartTypeCount; ++n)
        seeds.push_back(BytesOf(Setup{n, 5, n, n, n, 0}) + BytesOf(records));
    return seeds;
}

}  // namespace vela::fuzz
