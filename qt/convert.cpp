/*
 * Turns texts, images, fonts and paths of the platform into Qt's and back, texts by way of UTF-8
 * and paths by QFile's own encoding of file names.
 */
#include "qt/convert.h"

#include <QFile>

namespace vela {

QString ToQt(const char* text) {
    return QString::fromStdString(ToUtf8(text));
}

CString FromQt(const QString& text) {
    return FromUtf8(text.toStdString());
}

namespace qt {

QImage ImageOver(const CBitmap& bitmap) {
    if (bitmap.IsEmpty())
        return {};
    // Stride counts pixels while QImage wants bytes: with a 4-byte Pixel, a stride of 100 gives
    // 400.
    const auto bytesPerRow = bitmap.Stride() * qsizetype{sizeof(Pixel)};
    // The image owns no pixels, so the bitmap must outlive it and keep its buffer.
    return {reinterpret_cast<const uchar*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(), bytesPerRow,
            QImage::Format_RGB32};
}

QFont ToQFont(const LOGFONT& font) {
    constexpr int kDefaultPoints = 9;
    const int points = font.Points();
    QFont converted(ToQt(CString(font.Face())), points > 0 ? points : kDefaultPoints);
    converted.setBold(font.lfWeight >= FW_BOLD);
    converted.setItalic(font.lfItalic);
    converted.setUnderline(font.lfUnderline);
    converted.setStrikeOut(font.lfStrikeOut);
    return converted;
}

LOGFONT WithLookOf(LOGFONT font, const QFont& chosen) {
    const int weight = chosen.bold() ? FW_BOLD : FW_NORMAL;
    // CFont turns the point size into the height that a LOGFONT holds.
    const LOGFONT look = CFont(FromQt(chosen.family()), chosen.pointSize(), weight).GetLogFont();
    font.SetFace(look.lfFaceName);
    font.lfHeight = look.lfHeight;
    font.lfWeight = look.lfWeight;
    font.lfItalic = chosen.italic();
    font.lfUnderline = chosen.underline();
    font.lfStrikeOut = chosen.strikeOut();
    return font;
}

QString PathToQt(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

std::string PathFromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Caption(const char* text) {
    // "Cut & Paste" becomes "Cut && Paste", which Qt draws with one ampersand.
    return ToQt(text).replace("&", "&&");
}

}  // namespace qt
}  // namespace vela
