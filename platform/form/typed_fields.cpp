/*
 * Holds the fields that are edited as text: numbers, dates, times and plain text. Enter() passes
 * the typed text to the kind's Store(), which writes the binding or returns a problem, and then
 * remembers the text beside the value's own format. Text() and OwnProblem() use that memory only
 * while CurrentEntry() finds it still matches the binding. Form validation therefore sees both
 * unreadable entries and stored values that break a rule.
 */
#include <veladraw/platform/form.h>

#include <cmath>
#include <limits>
#include <utility>

#include "platform/form/typed_text.h"
#include "platform/window/wording.h"

namespace vela {
namespace {

CString NoNumber() {
    return Worded("숫자를 입력하십시오.", "Enter a number.");
}

// Puts the limits in place of {min} and {max}.
CString WithLimits(CString text, double min, double max) {
    text.Replace("{min}", NumberText(min));
    text.Replace("{max}", NumberText(max));
    return text;
}

}  // namespace

// ---- TypedField

const TypedField::Entry* TypedField::CurrentEntry() const {
    // A field that is switched off is not validated, so it must show the value that really counts.
    return entry_ && IsEnabled() && entry_->formatted == Format() ? &*entry_ : nullptr;
}

CString TypedField::Text() const {
    const Entry* entry = CurrentEntry();
    return entry ? entry->typed : Format();
}

void TypedField::Enter(const CString& text) {
    // Store() has to run before Format() below, so that the entry remembers the format of the new
    // value. When the text is refused, the binding keeps its old value and the entry carries the
    // problem.
    const CString problem = Store(text);
    entry_ = Entry{text, Format(), problem};
    if (problem.IsEmpty())
        Edited();
    else
        Run(nullptr);
}

CString TypedField::OwnProblem() const {
    const Entry* entry = CurrentEntry();
    // An unreadable entry comes first, because the binding then still holds the earlier value,
    // which may be fine by itself.
    return entry && !entry->problem.IsEmpty() ? entry->problem : ValueProblem();
}

// ---- NumberField

NumberField::NumberField(Form& form, CString label, const Binding<int>& value, int min, int max)
    : TypedField(form, FieldKind::Integer, std::move(label)),
      value_([value] { return value.Get(); }, [value](double number) { value.Set(ToInt(number)); }),
      min_(std::max(min, -std::numeric_limits<int>::max())),
      max_(max) {
    // Registers the caller's int binding, not the double wrapper built around it above.
    Restorable(value);
}

NumberField::NumberField(Form& form, CString label, const Binding<double>& value, double min, double max)
    : TypedField(form, FieldKind::Number, std::move(label)), value_(Restorable(value)), min_(min), max_(max) {}

NumberField& NumberField::Decimals(int decimals) {
    decimals_ = decimals;
    return *this;
}

CString NumberField::Format() const {
    // Decimals shape only the display; Store() keeps the number as typed. Zero decimals differ
    // from none set: 2.7 shows as 3 with zero and as 2.7 without a setting.
    return decimals_ ? Formatted("%.*f", *decimals_, value_.Get()) : NumberText(value_.Get());
}

CString NumberField::Store(const CString& text) {
    const auto value = ReadNumber(text);
    CString problem = value ? ProblemOf(*value) : NoNumber();
    // Only numbers that pass ProblemOf() reach the binding, so an integer field never has to round
    // what was typed.
    if (problem.IsEmpty())
        value_.Set(*value);
    return problem;
}

CString NumberField::ProblemOf(double value) const {
    if (!std::isfinite(value))
        return NoNumber();
    if (Kind() == FieldKind::Integer && value != std::trunc(value))
        return Worded("정수를 입력하십시오.", "Enter a whole number.");
    if (value >= min_ && value <= max_)
        return {};

    // A limit that only stands for "as much as fits" is named only when it is the one that was crossed.
    constexpr double kOpenEnded = std::numeric_limits<int>::max();
    // With limits 1 and 2147483647, typing 0 asks for at least 1. Typing 3000000000 crosses the
    // upper limit, so the message below names both.
    if (value < min_ && max_ >= kOpenEnded)
        return WithLimits(Worded("{min} 이상의 값을 입력하십시오.", "Enter a value of at least {min}."), min_, max_);
    if (value > max_ && min_ <= -kOpenEnded)
        return WithLimits(Worded("{max} 이하의 값을 입력하십시오.", "Enter a value of at most {max}."), min_, max_);
    return WithLimits(Worded("{min} ~ {max} 사이의 값을 입력하십시오.", "Enter a value from {min} to {max}."), min_,
                      max_);
}

// ---- DateField

DateField::DateField(Form& form, CString label, const Binding<double>& key)
    : TypedField(form, FieldKind::Date, std::move(label)), key_(Restorable(key)) {}

DateField& DateField::WithTime(bool withTime) {
    withTime_ = withTime;
    return *this;
}

CString DateField::Format() const {
    const double key = key_.Get();
    // Zero stands for no date and shows as blank. Other keys that are no date show as numbers.
    return DateText(key).value_or(key == 0 ? CString() : NumberText(key));
}

CString DateField::Store(const CString& text) {
    // Decided once, since the keys that half-typed numbers pass through may look like anything.
    if (!numeric_)
        numeric_ = key_.Get() != 0 && !DateText(key_.Get());
    // Without an explicit setting the present key decides. If it is 20240131093000, typing
    // 2024/02/01 stores 20240201000000; if it is 20240131, a text with a time is refused.
    const bool withTime = withTime_.value_or(key_.Get() >= kFirstTimedKey);
    if (const auto key = *numeric_ ? ReadNumber(text) : ReadDate(text, withTime)) {
        key_.Set(*key);
        return {};
    }
    if (*numeric_)
        return NoNumber();
    const CString example = withTime ? "2024/01/31 09:30:00" : "2024/01/31";
    return Worded("날짜를 입력하십시오. 예: ", "Enter a date such as ") + example;
}

// ---- TimeField

TimeField::TimeField(Form& form, CString label, const Binding<int>& time)
    : TypedField(form, FieldKind::Time, std::move(label)), time_(Restorable(time)) {}

CString TimeField::Format() const {
    return TimeText(time_.Get());
}

CString TimeField::Store(const CString& text) {
    const auto time = ReadTime(text);
    if (!time)
        return Worded("시간을 입력하십시오. 예: 09:30:00", "Enter a time such as 09:30:00");
    time_.Set(*time);
    return {};
}

// ---- TextField

TextField::TextField(Form& form, FieldKind kind, CString label, const Binding<CString>& text)
    : TypedField(form, kind, std::move(label)), text_(Restorable(text)) {}

TextField& TextField::Masked() {
    masked_ = true;
    return *this;
}

TextField& TextField::Required() {
    required_ = true;
    return *this;
}

TextField& TextField::MaxBytes(int bytes) {
    maxBytes_ = bytes;
    return *this;
}

TextField& TextField::Files(FormText filterName, const char* pattern, bool save) {
    files_ = {.save = save, .filterName = std::move(filterName.text), .pattern = pattern};
    return *this;
}

void TextField::MarkError(int offset) {
    const CString text = text_.Get();
    // The offset is kept together with the text it refers to, so ErrorOffset() drops the mark as
    // soon as the text changes. In a text of length 5, offset 9 becomes 5, the end.
    error_ = {text, std::clamp(offset, 0, text.GetLength())};
}

std::optional<int> TextField::ErrorOffset() const {
    return error_ && error_->first == text_.Get() ? std::optional(error_->second) : std::nullopt;
}

void TextField::Browse() {
    FileRequest request = files_;
    request.initial = text_.Get().Std();
    // The form may have been closed while the file was being chosen, so it is asked again before
    // the path is entered.
    if (const auto path = ChooseFile(request); path && form_.IsOpen())
        Enter(*path);
}

// Accepts any text. Length and emptiness are judged in ValueProblem(), so an overlong text does
// reach the binding but stops the form from being confirmed.
CString TextField::Store(const CString& text) {
    text_.Set(text);
    return {};
}

CString TextField::ValueProblem() const {
    CString text = text_.Get();
    if (maxBytes_ && text.GetLength() > *maxBytes_)
        return WithLimits(Worded("{max}바이트 이내로 입력하십시오.", "Enter at most {max} bytes."), 0, *maxBytes_);
    // Trims a local copy after the length check: blanks count towards the limit, a text of blanks
    // alone counts as empty, and the bound text keeps its blanks.
    return required_ && text.Trim().IsEmpty() ? Worded("내용을 입력하십시오.", "Enter a text.") : CString();
}

}  // namespace vela
