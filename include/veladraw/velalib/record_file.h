// Record files: price histories and formula databases.
#pragma once

#include <veladraw/foundation/string.h>

#include <vector>

namespace vela {

// A cursor on a file of records with named text fields. Field names ignore case; values do not.
// The file is read whole at the first move; a missing, truncated or foreign one has no records.
// The walk stops at deleted records too, so ask Deleted().
class VELA_API DB {
public:
    explicit DB(int readOnly = 0) : readOnly_(readOnly != 0) {}
    DB(const CString& path, int readOnly) : path_(path), readOnly_(readOnly != 0) {}

    // Adds the extension (".vdb") to a path that lacks it. Call it before anything else.
    void SetExtension(const CString& extension);

    // Every move reads its record, whatever `fetch` says.
    void MoveFirst(int fetch = 1);
    void MoveNext(int fetch = 1);
    // Moves to the first record that has the value and is not deleted; false, and Eof, when there is none.
    bool FindFirst(const CString& field, const CString& value);
    bool Eof() const { return position_ >= records_.size(); }
    // False when the path names no file, or one that is not a whole record file; either has no records, as an
    // empty file has none.
    bool IsReadable();

    bool Deleted() const { return !Eof() && records_[position_].deleted; }
    // Empty at Eof and for an unknown field.
    SString GetStr(const CString& field) const;

    // Changes stay in memory until Save. AddNew appends an empty record and moves to it.
    void AddNew();
    void SetStr(const CString& field, const CString& value);
    void Delete();
    // False when read-only, or when the file could not be written or was there and could not be read.
    // The file is then still whole.
    [[nodiscard]] bool Save();

private:
    struct Record {
        std::vector<CString> values;
        bool deleted = false;
    };

    void Open();
    bool Parse(const CString& text);
    std::size_t ColumnOf(const CString& field) const;

    CString path_;
    bool readOnly_ = false;
    bool opened_ = false;
    bool unreadable_ = false;
    std::vector<CString> fields_;
    std::vector<Record> records_;
    std::size_t position_ = 0;
};

// A stock record file and a user record file read as one: first the stock records, then the user's.
class VELA_API DDB {
public:
    explicit DDB(int readOnly = 0) : stock_(readOnly), user_(readOnly) {}
    DDB(const CString& indexPath, const CString& userPath, int readOnly)
        : stock_(indexPath, readOnly), user_(userPath, readOnly) {}

    void SetExtension(const CString& extension);

    void MoveFirst();
    void MoveNext() { (stock_.Eof() ? user_ : stock_).MoveNext(); }
    bool Eof() const { return Current().Eof(); }
    bool Deleted() const { return Current().Deleted(); }
    SString GetStr(const CString& field) const { return Current().GetStr(field); }

private:
    const DB& Current() const { return stock_.Eof() ? user_ : stock_; }

    DB stock_;
    DB user_;
};

}  // namespace vela
