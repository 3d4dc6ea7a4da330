#include <veladraw/velalib/archive.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

#include "siblings/velalib/text_file.h"

namespace vela {
namespace {

constexpr const char* kHeader = "VelaDraw archives 1";
// Closes each archive, while the footer closes the file, so that a cut anywhere shows.
constexpr const char* kArchiveEnd = "[[end of archive]]";
constexpr const char* kFooter = "[[end of file]]";

template <class Number>
Number NumberOr(const CString* text, Number fallback) {
    if (!text)
        return fallback;
    Number number = 0;
    const char* const end = text->GetString() + text->GetLength();
    const auto [stop, error] = std::from_chars(text->GetString(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? number : fallback;
}

}  // namespace

void CLmArchive::SetCategory(const CString& name, int number) {
    SetCategory(number < 0 ? name : name + SString(number));
}

const CString* CLmArchive::Find(const CString& key) const {
    const Section* section = categories_.Find(category_);
    return section ? section->Find(key) : nullptr;
}

int CLmArchive::GetKeyCount() const {
    const Section* section = categories_.Find(category_);
    return section ? static_cast<int>(std::ranges::size(*section)) : 0;
}

int CLmArchive::GetInt(const CString& key, int fallback) const {
    return NumberOr(Find(key), fallback);
}

double CLmArchive::GetDbl(const CString& key, double fallback) const {
    return NumberOr(Find(key), fallback);
}

SString CLmArchive::GetStr(const CString& key, const CString& fallback) const {
    const CString* text = Find(key);
    return text ? *text : fallback;
}

void CLmArchive::SetInt(const CString& key, int value, int /*fallback*/) {
    SetStr(key, SString(value));
}

void CLmArchive::SetDbl(const CString& key, double value, double /*fallback*/) {
    // The shortest text that reads back as the very same double.
    char digits[32];
    const char* const end = std::to_chars(digits, std::end(digits), value).ptr;
    SetStr(key, std::string_view(digits, end));
}

void CLmArchive::SetStr(const CString& key, const CString& value, const CString& /*fallback*/) {
    // Copied first, so that a key never stands with a value that memory ran out for.
    CString copy = value;
    categories_.At(category_).At(key) = std::move(copy);
}

int CLmArchiveArray::Add() {
    archives_.emplace_back();
    return GetSize() - 1;
}

CLmArchive& CLmArchiveArray::operator[](int slot) {
    return slot >= 0 && slot < GetSize() ? archives_[slot] : (spare_ = {});
}

bool CLmArchiveArray::Load(const CString& path) {
    const CString text = ReadTextFile(path).value_or("");
    const auto lines = LinesOf(text);
    if (lines.size() < 2 || lines.front() != kHeader || lines.back() != kFooter)
        return false;

    std::deque<CLmArchive> loaded;
    const auto footer = lines.end() - 1;
    for (auto first = lines.begin() + 1; first != footer;) {
        const auto end = std::find(first, footer, kArchiveEnd);
        if (end == footer)
            return false;
        loaded.emplace_back().categories_ = SectionsFromLines({first, end}, true);
        first = end + 1;
    }
    archives_ = std::move(loaded);
    return true;
}

bool CLmArchiveArray::Store(const CString& path) const {
    CString text = CString(kHeader) + '\n';
    for (const CLmArchive& archive : archives_)
        text += SectionsToText(archive.categories_) + kArchiveEnd + '\n';
    return WriteTextFile(path, text + kFooter + '\n');
}

int FieldList::Size(const CString& key, int size) {
    if (mode_ == Mode::Store) {
        Exchange(key, size);
        return size;
    }
    return std::clamp(archive_.GetInt(prefix_ + key), 0, archive_.GetKeyCount());
}

void FieldList::Exchange(const CString& key, int& field) {
    if (mode_ == Mode::Store)
        archive_.SetInt(prefix_ + key, field);
    else if (IsLoading())
        field = archive_.GetInt(prefix_ + key, field);
}

void FieldList::Exchange(const CString& key, double& field) {
    if (mode_ == Mode::Store)
        archive_.SetDbl(prefix_ + key, field);
    else if (IsLoading())
        field = archive_.GetDbl(prefix_ + key, field);
}

void FieldList::Exchange(const CString& key, CString& field) {
    if (mode_ == Mode::Store)
        archive_.SetStr(prefix_ + key, field);
    else if (IsLoading())
        field = archive_.GetStr(prefix_ + key, field);
}

}  // namespace vela
