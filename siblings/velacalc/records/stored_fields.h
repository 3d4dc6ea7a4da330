// The kinds of field that many records store. A stored value that makes no sense leaves the field as it is.
#pragma once

#include <veladraw/foundation/mem_dc.h>
#include <veladraw/velalib/archive.h>

#include <type_traits>

namespace vela {

// The dialogs keep to the same limits, so that whatever they accept can be loaded again.
constexpr int kMaxPenWidth = 20;
constexpr int kMaxLabelDigits = 100;
constexpr int kMaxDecimals = 15;
constexpr int kMaxFontSize = 72;
constexpr int kMaxGridCount = 100;

inline void ListSwitch(FieldList& field, const CString& key, int& on) {
    field(key, on);
    if (field.IsLoading())
        on = on != 0;
}

inline void ListColor(FieldList& field, const CString& key, COLORREF& color) {
    field.Within(key, color, kBlack, kWhite);
}

inline void ListPenStyle(FieldList& field, const CString& key, int& style) {
    field.Within(key, style, PS_SOLID, kDottedPenStyle);
}

inline void ListPenWidth(FieldList& field, const CString& key, int& width) {
    field.Within(key, width, 0, kMaxPenWidth);
}

// An enum whose values run from 0 to `last`.
template <class Code>
void ListCode(FieldList& field, const CString& key, Code& code, std::type_identity_t<Code> last) {
    field.Within(key, code, Code{}, last);
}

}  // namespace vela
