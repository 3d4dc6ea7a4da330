/*
 * Turns drawings made of characters into cursor images, keeps them by number, and leaves showing
 * them to the current desktop.
 */
#include <veladraw/platform/desktop.h>
#include <veladraw/platform/window.h>

#include <algorithm>
#include <map>
#include <utility>

namespace vela {
namespace {

// Never destroyed, and a map does not move its entries, so a pointer from FindCursor stays good
// while others register. Registering the same number again changes the image behind it.
std::map<int, CursorImage>& Registered() {
    static auto* const cursors = new std::map<int, CursorImage>;
    return *cursors;
}

std::vector<std::string_view> RowsOf(std::string_view art) {
    std::vector<std::string_view> rows;
    while (!art.empty()) {
        rows.push_back(art.substr(0, art.find('\n')));
        // The last row may lack a newline: "ab\ncd" loses 3 characters, then 2, as the min stops
        // at the end.
        art.remove_prefix(std::min(rows.back().size() + 1, art.size()));
    }
    return rows;
}

constexpr Pixel PixelOfMark(char mark) {
    return mark == '#' || mark == '@' ? PixelOf(kBlack) : mark == 'o' ? PixelOf(kWhite) : 0;
}

}  // namespace

CursorImage CursorImage::FromArt(std::string_view art) {
    const auto rows = RowsOf(art);
    std::size_t width = 0;
    for (const auto row : rows)
        width = std::max(width, row.size());

    CursorImage image{.size = {static_cast<int>(width), static_cast<int>(rows.size())}};
    // Rows shorter than the widest keep zeros on their right.
    image.pixels.resize(width * rows.size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::ranges::transform(rows[y], image.pixels.data() + y * width, PixelOfMark);
        // '@' marks the hot spot on a black pixel, '+' on one of 0. If several rows have a mark,
        // the last row wins.
        if (const auto x = rows[y].find_first_of("@+"); x != std::string_view::npos)
            image.hotSpot = {static_cast<int>(x), static_cast<int>(y)};
    }
    return image;
}

void RegisterCursor(int id, CursorImage image) {
    Registered()[id] = std::move(image);
}

const CursorImage* FindCursor(int id) {
    const auto found = Registered().find(id);
    return found == Registered().end() ? nullptr : &found->second;
}

void SetCursor(int id) {
    Desktop::Current().ShowCursor(id);
}

int GetCursor() {
    return Desktop::Current().ShownCursor();
}

}  // namespace vela
