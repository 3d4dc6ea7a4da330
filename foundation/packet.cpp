/*
 * Builds a text of fixed-width fields, each cut or padded with spaces, by appending or by
 * overwriting in place.
 */
#include <veladraw/foundation/packet.h>

namespace vela {
namespace {

std::string Field(const CString& text, int width) {
    std::string field(CutToWidth(text.View(), width));
    field.resize(width, ' ');
    return field;
}

}  // namespace

void CPacket::AddString(const CString& text, int width) {
    if (width > 0)
        text_ += Field(text, width);
}

void CPacket::SetString(int position, const CString& text, int width) {
    // The field must fit inside the text; subtracting the position avoids overflow.
    if (position >= 0 && width > 0 && width <= static_cast<int>(text_.size()) - position)
        text_.replace(position, width, Field(text, width));
}

}  // namespace vela
