#include <veladraw/platform/files.h>
#include <veladraw/velalib/ini_file.h>

#include "siblings/velalib/text_file.h"

namespace vela {
namespace {

constexpr const char* kHeader = "; VelaDraw ini 1";

template <class Value>
SAnsiStringList NamesIn(const NamedList<Value>& list) {
    SAnsiStringList names;
    for (const auto& [name, value] : list)
        names.Add(name);
    return names;
}

}  // namespace

CIniMemFile::CIniMemFile(const CString& path, int load) : path_(path) {
    if (!load || !IsFile(path))
        return;
    const auto text = ReadTextFile(path);
    unreadable_ = !text;
    if (text) {
        const auto lines = LinesOf(*text);
        categories_ = SectionsFromLines(lines, !lines.empty() && lines.front() == kHeader);
    }
}

bool CIniMemFile::IsReadable() const {
    return !unreadable_ && IsFile(path_);
}

SAnsiStringList CIniMemFile::GetSections() const {
    return NamesIn(categories_);
}

SAnsiStringList CIniMemFile::GetKeys(const CString& section) const {
    const Section* found = categories_.Find(section);
    return found ? NamesIn(*found) : SAnsiStringList();
}

int CIniMemFile::ReadInt(const CString& section, const CString& key, int fallback) {
    SetCategory(section);
    return GetInt(key, fallback);
}

double CIniMemFile::ReadDouble(const CString& section, const CString& key, double fallback) {
    SetCategory(section);
    return GetDbl(key, fallback);
}

SString CIniMemFile::ReadString(const CString& section, const CString& key, const CString& fallback) {
    SetCategory(section);
    return GetStr(key, fallback);
}

void CIniMemFile::WriteInt(const CString& section, const CString& key, int value, int fallback) {
    SetCategory(section);
    SetInt(key, value, fallback);
}

void CIniMemFile::WriteDouble(const CString& section, const CString& key, double value, double fallback) {
    SetCategory(section);
    SetDbl(key, value, fallback);
}

void CIniMemFile::WriteString(const CString& section, const CString& key, const CString& value) {
    SetCategory(section);
    SetStr(key, value);
}

bool CIniMemFile::DeleteKey(const CString& section, const CString& key) {
    return categories_.Find(section) && categories_.At(section).Remove(key);
}

bool CIniMemFile::SaveIniFile() const {
    return !unreadable_ && WriteTextFile(path_, CString(kHeader) + '\n' + SectionsToText(categories_));
}

bool CIniFile::WriteString(const CString& section, const CString& key, const CString& value) const {
    CIniMemFile file(path_);
    file.WriteString(section, key, value);
    return file.SaveIniFile();
}

}  // namespace vela
