// Ini files: UTF-8 text, or code page 949 as older programs wrote it. Sections and keys are case-sensitive.
#pragma once

#include <veladraw/velalib/archive.h>

namespace vela {

// An ini file held in memory. It is an archive whose categories are the sections, so field lists work on it.
class VELA_API CIniMemFile : public CLmArchive {
public:
    // A missing or unreadable file reads as empty, and so does any file when `load` is 0.
    explicit CIniMemFile(const CString& path, int load = 1);

    // False when the path names no file, or one that could not be read.
    bool IsReadable() const;

    // In file order.
    SAnsiStringList GetSections() const;
    SAnsiStringList GetKeys(const CString& section) const;

    // Reads and writes select the section as the current category. Writes stay in memory until SaveIniFile.
    int ReadInt(const CString& section, const CString& key, int fallback);
    double ReadDouble(const CString& section, const CString& key, double fallback);
    SString ReadString(const CString& section, const CString& key, const CString& fallback = {});
    void WriteInt(const CString& section, const CString& key, int value, int fallback = 0);
    void WriteDouble(const CString& section, const CString& key, double value, double fallback = 0.0);
    void WriteString(const CString& section, const CString& key, const CString& value);
    // False when there was no such key.
    bool DeleteKey(const CString& section, const CString& key);

    // False when the file could not be written, or was there and could not be read; it is then still whole.
    [[nodiscard]] bool SaveIniFile() const;

private:
    CString path_;
    bool unreadable_ = false;
};

// An ini file known by its name: every call goes to the disk.
class VELA_API CIniFile {
public:
    explicit CIniFile(const CString& path = {}) : path_(path) {}

    void SetFileName(const char* path) { path_ = path; }
    const CString& GetFileName() const { return path_; }

    SAnsiStringList GetSections() const { return CIniMemFile(path_).GetSections(); }
    SAnsiStringList GetKeys(const CString& section) const { return CIniMemFile(path_).GetKeys(section); }
    SString ReadString(const CString& section, const CString& key, const CString& fallback = {}) const {
        return CIniMemFile(path_).ReadString(section, key, fallback);
    }
    // Answers as CIniMemFile::SaveIniFile does.
    bool WriteString(const CString& section, const CString& key, const CString& value) const;

private:
    CString path_;
};

}  // namespace vela
