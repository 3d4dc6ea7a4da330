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
inline constexpr LangText kKindLabel{"종류", "Kind"};
inline constexpr LangText kLookLabel{"모양", "Look"};
inline constexpr LangText kScaleLabel{"Y축", "Value axis"};
inline constexpr LangText kRangeLabel{"범위", "Range"};
inline constexpr LangText kShareWithLabel{"공유할 지표", "Share with"};
inline constexpr LangText kAboveZeroComplaint{"0보다 큰 값을 입력하십시오.", "Enter a value above 0."};

// "Price chart - Sample", or the first alone without a subject.
CString TitleWith(FormText title, const CString& subject);

ChoiceField& PenStyleField(Form& form, const Binding<int>& style, FormText label = kStyleLabel);
NumberField& PenWidthField(Form& form, const Binding<int>& width, FormText label = kWidthLabel);
// Colour, style and width, one below the other.
void PenFields(Form& form, const Binding<COLORREF>& colour, const Binding<int>& style, const Binding<int>& width);

// The limits of a fixed value scale, to be typed while `isFixed` holds.
void FixedRangeFields(Form& form, double& min, double& max, const Field::Condition& isFixed);
// Logarithmic and inverted.
void ScaleSwitches(Form& form, int& logScale, int& invertScale);

// By ScaleMode.
std::span<const LangText> ScaleModeNames();
// The names of the price chart types, by PriceChartType.
std::span<const LangText> PriceTypeNames();

// The module whose resources the dialogs are, as SET_RESOURCE_HANDLE names it.
constexpr const char* kDialogModule = "VELASCR.DLL";

// Runs a dialog among the resources of this library; true when it was confirmed.
bool Confirmed(CDialog& dialog);

// A rule's answer: the complaint unless the condition holds.
CString Unless(bool holds, const LangText& complaint);

}  // namespace vela
