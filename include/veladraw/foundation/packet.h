#pragma once

#include <veladraw/platform/text.h>

#include <cstddef>
#include <string>

namespace vela {

// Builds a text of fixed-width fields for the host. Widths and positions count bytes.
class VELA_API CPacket {
public:
    // A packet belongs to no window; whoever sends it names the receiver.
    explicit CPacket(std::nullptr_t = nullptr) {}

    // Appends the text padded with blanks or cut to the width, never inside a two-byte character.
    void AddString(const CString& text, int width);
    // Any byte, a zero included.
    void AddChar(char c) { text_ += c; }
    // Overwrites a field. Does nothing unless the whole field lies inside the packet.
    void SetString(int position, const CString& text, int width);

    // Zero-terminated, and valid until the packet changes.
    const char* GetContents() const { return text_.c_str(); }
    UINT GetLength() const { return static_cast<UINT>(text_.size()); }

private:
    std::string text_;
};

}  // namespace vela
