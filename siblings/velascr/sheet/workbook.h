#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vela {

struct CellStyle {
    static constexpr std::uint8_t kAllBorders = 0x78;
    static constexpr std::uint8_t kAlignRight = 3;

    std::uint8_t borders = 0;  // 0x08 left, 0x10 right, 0x20 top, 0x40 bottom
    std::uint8_t align = 0;    // 0 by content, 1 left, 2 centre, 3 right

    friend bool operator==(CellStyle, CellStyle) = default;
};

// A table of any size that is saved as an Excel 97 workbook. What lies beyond a sheet's 65,536 rows or
// 256 columns goes on in further sheets.
class Workbook {
public:
    // A later value for the same cell replaces the earlier one. A number that is not finite is left out.
    void PutNumber(std::uint32_t row, std::uint32_t column, double value, CellStyle style);
    void PutText(std::uint32_t row, std::uint32_t column, const char* text, CellStyle style);

    std::string FileBytes();

    struct Cell {
        std::uint16_t row;
        std::uint8_t column;
        bool isText;
        std::uint16_t style;
        double value;  // of a text, its number among the shared texts
    };

private:
    void Put(std::uint32_t row, std::uint32_t column, bool isText, double value, CellStyle style);

    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<Cell>> sheets_;
    std::map<std::string, int> texts_;
    std::vector<CellStyle> styles_;
};

}  // namespace vela
