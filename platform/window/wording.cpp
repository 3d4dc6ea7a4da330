/*
 * Picks the Korean or the English form of a text by one setting for the whole program, which is
 * Korean until SetInterfaceLanguage is called. The choice falls at the moment a text is asked for.
 * A string handed out earlier keeps its language.
 */
#include "platform/window/wording.h"

#include <veladraw/platform/desktop.h>

namespace vela {
namespace {

InterfaceLanguage interfaceLanguage = InterfaceLanguage::Korean;

constexpr struct {
    int id;
    const char* korean;
    const char* english;
} kButtons[] = {
    {IDOK, "확인", "OK"},   {IDCANCEL, "취소", "Cancel"}, {IDYES, "예", "Yes"},
    {IDNO, "아니요", "No"}, {IDCLOSE, "닫기", "Close"},
};

}  // namespace

void SetInterfaceLanguage(InterfaceLanguage language) {
    interfaceLanguage = language;
}

CString Worded(const char* korean, const char* english) {
    return FromUtf8(interfaceLanguage == InterfaceLanguage::Korean ? korean : english);
}

// An id that is not in the table gives an empty text.
CString ButtonText(int button) {
    for (const auto& entry : kButtons)
        if (entry.id == button)
            return Worded(entry.korean, entry.english);
    return {};
}

FileChooserWords FileChooserWording() {
    return {Worded("열기", "Open"), Worded("저장", "Save"), Worded("찾는 위치:", "Look in:"),
            Worded("파일 이름:", "File name:"), Worded("파일 형식:", "Files of type:")};
}

}  // namespace vela
