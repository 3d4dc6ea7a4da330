#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/platform/form.h>

#include <algorithm>

namespace vela {

// By pen style, from PS_SOLID on.
inline constexpr LangText kPenStyleNames[] = {
    {"실선", "Solid"}, {"파선", "Dash"}, {"점선", "Dot"}, {"일점 쇄선", "Dash dot"}, {"이점 쇄선", "Dash dot dot"}};
constexpr int kMaxPenWidth = 10;

// "Colour", "Style" and "Width". A width from outside the range that a person can enter is let through.
inline void DeclarePen(Form& form, COLORREF& colour, int& style, int& width) {
    form.Colour(LangText{"색상", "Colour"}, colour);
    form.Choice(LangText{"종류", "Style"}, style, kPenStyleNames);
    form.Integer(LangText{"굵기", "Width"}, width, std::min(width, 1), std::max(width, kMaxPenWidth));
}

}  // namespace vela
