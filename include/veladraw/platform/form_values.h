// How a form is told its texts, its lists and the variables that it edits.
#pragma once

#include <veladraw/platform/text.h>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vela {

// As a number field reads and writes: a finite decimal number with nothing but blanks around it, in any locale.
VELA_API std::optional<double> ReadNumber(CString text);
VELA_API CString NumberText(double value);

// Anything that can be shown: a literal, a CString, or an object that converts to const char*.
struct FormText {
    CString text;

    FormText() = default;
    FormText(std::string from) : text(std::move(from)) {}
    template <class Text>
    requires std::convertible_to<const Text&, const char*> FormText(const Text& from)
        : text(static_cast<const char*>(from)) {}
};

// The entries of a list: written out, copied from a range of texts, or asked of a function at every refresh.
class FormItems {
public:
    FormItems(std::initializer_list<FormText> items) : FormItems(TextsOf(items)) {}
    template <std::ranges::range Range>
    FormItems(const Range& items) : source_([texts = TextsOf(items)] { return texts; }) {}
    template <std::invocable Source>
    FormItems(Source source) : source_([source] { return TextsOf(source()); }) {}

    std::vector<CString> operator()() const { return source_(); }

private:
    template <class Range>
    static std::vector<CString> TextsOf(const Range& items) {
        std::vector<CString> texts;
        texts.reserve(static_cast<std::size_t>(std::distance(std::begin(items), std::end(items))));
        for (const auto& item : items)
            texts.push_back(FormText(item).text);
        return texts;
    }

    std::function<std::vector<CString>()> source_;
};

// Where a field's value lives: in a variable, which must outlive the form, or behind a getter and a setter.
// Any integer, enum or bool serves as an int or a bool. Cancelling a form puts only variables back.
template <class T>
class Binding {
public:
    template <class Variable>
    requires(!std::is_const_v<Variable> &&
             (std::same_as<Variable, T> || std::derived_from<Variable, T> ||
              (std::integral<T> && (std::integral<Variable> || std::is_enum_v<Variable>))))
        Binding(Variable& variable) {
        using Stored = std::conditional_t<std::derived_from<Variable, T>, T, Variable>;
        Stored* stored = &variable;
        get_ = [stored] { return static_cast<T>(*stored); };
        set_ = [stored](const T& value) { *stored = static_cast<Stored>(value); };
        keep_ = [stored] { return [stored, before = *stored] { *stored = before; }; };
    }
    Binding(std::function<T()> get, std::function<void(const T&)> set) : get_(std::move(get)), set_(std::move(set)) {}

    T Get() const { return get_(); }
    void Set(const T& value) const { set_(value); }
    // A function that restores the variable to what it holds now; empty behind a getter and a setter.
    std::function<void()> Keep() const { return keep_ ? keep_() : nullptr; }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    std::function<std::function<void()>()> keep_;
};

}  // namespace vela
