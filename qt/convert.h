// Between the platform's values and Qt's.
#pragma once

#include <veladraw/platform/gdi.h>
#include <veladraw/qt/desktop.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <string>

namespace vela::qt {

inline QPoint ToQPoint(CPoint point) {
    return {point.x, point.y};
}
inline CPoint ToPoint(QPoint point) {
    return {point.x(), point.y()};
}
inline QRect ToQRect(const CRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
inline CRect ToRect(const QRect& rect) {
    return {ToPoint(rect.topLeft()), CSize(rect.width(), rect.height())};
}
inline QColor ToQColor(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}
inline COLORREF ToColour(const QColor& colour) {
    return RGB(colour.red(), colour.green(), colour.blue());
}

// Shares the bitmap's pixels.
QImage ImageOver(const CBitmap& bitmap);

QFont ToQFont(const LOGFONT& font);
// Takes face, size and style from `chosen`, and the rest from `font`.
LOGFONT WithLookOf(LOGFONT font, const QFont& chosen);

QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

// For buttons, tabs and frames, where Qt would take an ampersand for a shortcut.
QString Caption(const char* text);

}  // namespace vela::qt
