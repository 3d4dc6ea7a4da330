// Archives of keyed values, and the field lists that move whole records in and out of them.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/velalib/sections.h>

#include <deque>
#include <type_traits>

namespace vela {

// Values under keys, in categories. Keys and categories are case-sensitive.
class VELA_API CLmArchive {
public:
    // Selects the category of the reads and writes that follow.
    void SetCategory(const CString& name) { category_ = name; }
    // Selects name + number, as in "Index3"; a negative number selects the plain name.
    void SetCategory(const CString& name, int number);
    const CString& GetCategory() const { return category_; }

    bool IsEmpty() const { return categories_.IsEmpty(); }
    bool HasKey(const CString& key) const { return Find(key) != nullptr; }
    // Of the current category.
    int GetKeyCount() const;

    // The fallback when the key is absent or its value is not of the type. NaN and infinities count as absent.
    int GetInt(const CString& key, int fallback = 0) const;
    double GetDbl(const CString& key, double fallback = 0.0) const;
    SString GetStr(const CString& key, const CString& fallback = {}) const;

    // A value equal to the reader's fallback is stored too: files outlive changes of a default.
    void SetInt(const CString& key, int value, int fallback = 0);
    void SetDbl(const CString& key, double value, double fallback = 0.0);
    void SetStr(const CString& key, const CString& value, const CString& fallback = {});

protected:
    Sections categories_;

private:
    friend class CLmArchiveArray;

    const CString* Find(const CString& key) const;

    CString category_;
};

// The archives of one file.
class VELA_API CLmArchiveArray {
public:
    int GetSize() const { return static_cast<int>(archives_.size()); }
    // Appends an empty archive and answers its slot. References to the others stay valid.
    int Add();
    // A slot outside the array gives an empty archive that is stored nowhere.
    CLmArchive& operator[](int slot);
    void Clear() { archives_.clear(); }

    // False for a missing, truncated, oversized or foreign file; the array then stays as it was.
    bool Load(const CString& path);
    // False when the file could not be written; the old one is then still whole.
    bool Store(const CString& path) const;

private:
    std::deque<CLmArchive> archives_;
    CLmArchive spare_;
};

// A record names its stored fields once, and that list serves store, load and defaults:
//
//     void Style::ListFields(FieldList& field) {
//         field("Width", width, 1);    // a key that is absent gives 1, and so does ResetFields
//         field("Colour", colour);     // a key that is absent leaves the field as it is
//         field.Each("Level", levels); // "Level0", "Level1", ...
//         field.Nested("Font.", font); // the fields of a member record, as "Font.Size", ...
//     }
//
//     archive.SetCategory("Style");
//     StoreFields(archive, style);     // or LoadFields(archive, style), ResetFields(style)
//
// A field is a whole number of up to 32 bits (colours too), a bool, an enum, a double or a text.
class VELA_API FieldList {
public:
    enum class Mode { Store, Load, Reset };

    FieldList(CLmArchive& archive, Mode mode) : archive_(archive), mode_(mode) {}

    // For a record that has to mend what a file gave it.
    bool IsLoading() const { return mode_ == Mode::Load; }

    template <class T>
    void operator()(const CString& key, T& field) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            static_assert(sizeof(T) <= sizeof(int));
            int number = static_cast<int>(field);
            Exchange(key, number);
            if (IsLoading())
                field = static_cast<T>(number);
        } else {
            Exchange(key, field);
        }
    }

    template <class T>
    void operator()(const CString& key, T& field, const std::type_identity_t<T>& fallback) {
        if (mode_ != Mode::Store)
            field = fallback;
        (*this)(key, field);
    }

    // An int or enum of which only `low` to `high` make sense; any other stored value counts as absent.
    template <class T>
    void Within(const CString& key, T& field, std::type_identity_t<T> low, std::type_identity_t<T> high) {
        T value = field;
        (*this)(key, value);
        if (IsLoading() && low <= value && value <= high)
            field = value;
    }

    // The elements of an array of fixed length, under key + position, with or without a common fallback.
    template <class Array, class... Fallback>
    void Each(const CString& key, Array& fields, const Fallback&... fallback) {
        int position = 0;
        for (auto& field : fields)
            (*this)(Numbered(key, position++), field, fallback...);
    }

    // A list of any length: key + ".size", then key + position.
    template <class T>
    void List(const CString& key, CArray<T>& list) {
        const int size = Size(key + ".size", list.GetSize());
        if (mode_ != Mode::Store)
            list.SetSize(size);
        Each(key, list);
    }

    // The length of a list: stores `size`, or answers the stored one, which is never more than the keys at hand.
    int Size(const CString& key, int size);

    // The fields of a member record, with the prefix in front of each key.
    template <class Record>
    void Nested(const CString& prefix, Record& record) {
        FieldList inner = *this;
        inner.prefix_ += prefix;
        record.ListFields(inner);
    }

    // An array of member records: "Line0.Width", "Line1.Width", ...
    template <class Array>
    void EachNested(const CString& key, Array& records) {
        int position = 0;
        for (auto& record : records)
            Nested(Numbered(key, position++) + '.', record);
    }

private:
    static CString Numbered(const CString& key, int position) { return key + SString(position); }

    void Exchange(const CString& key, int& field);
    void Exchange(const CString& key, double& field);
    void Exchange(const CString& key, CString& field);

    CLmArchive& archive_;
    Mode mode_;
    CString prefix_;
};

// These work on the archive's current category.
template <class Record>
void StoreFields(CLmArchive& archive, const Record& record) {
    FieldList fields(archive, FieldList::Mode::Store);
    const_cast<Record&>(record).ListFields(fields);  // A storing list only reads.
}

template <class Record>
void LoadFields(CLmArchive& archive, Record& record) {
    FieldList fields(archive, FieldList::Mode::Load);
    record.ListFields(fields);
}

// Gives every field that is listed with a fallback that value, and empties the lists.
template <class Record>
void ResetFields(Record& record) {
    CLmArchive none;
    FieldList fields(none, FieldList::Mode::Reset);
    record.ListFields(fields);
}

}  // namespace vela
