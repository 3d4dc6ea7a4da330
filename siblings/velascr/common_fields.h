// Groups of fields that many dialogs have.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/platform/form.h>

#include <span>

namespace vela {

inline constexpr LangText kColourLabel{"색상", "Colour"};
inline constexpr LangText kStyleLabel{"형태", "Style"};
inline constexpr LangText kWidthLabel{"굵기", "Width"};
inline constexpr LangText kNameLabel{"이름", "Name"};

ChoiceField& PenStyleField(Form& form, const Binding<int>& style, FormText label = kStyleLabel);
NumberField& PenWidthField(Form& form, const Binding<int>& width, FormText label = kWidthLabel);
// Colour, style and width, one below the other.
void PenFields(Form& form, const Binding<COLORREF>& colour, const Binding<int>& style, const Binding<int>& width);

// The limits of a fixed value scale, to be typed while `isFixed` holds.
void FixedRangeFields(Form& form, double& min, double& max, const Field::Condition& isFixed);

// The names of the price chart types, by PriceChartType.
std::span<const LangText> PriceTypeNames();

// A rule's answer: the complaint unless the condition holds.
CString Unless(bool holds, const LangText& complaint);

}  // namespace vela
