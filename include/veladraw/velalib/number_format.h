// Numbers to texts and back, whatever the process locale. No text reads "-0"; NaN and infinities read "-".
#pragma once

#include <veladraw/foundation/string.h>

#include <span>

namespace vela {

// With that many decimals (0 to 15), and with thousands separators when `comma` is non-zero.
VELA_API SString FormatFloat(double value, int decimals, int comma);
// Puts thousands separators into the whole part of the number that the text begins with.
VELA_API SString PutComma(const CString& text);

// A printf format for a double with as many decimals as the tick needs, such as "%.2f" for 0.05.
VELA_API SString GetTickFormat(double tick);
// A price with the tick's decimals and thousands separators: what GetTickFormat and then PutComma give.
VELA_API SString GetTickFullFormat(double value, double tick);
// The price rounded to the tick, without separators.
VELA_API SString GetDblToCharAppTickSize(double value, double tick);

// A value on a scale from min to max, with separators: no decimals on a wide scale, more than two on a narrow one.
VELA_API SString GetValueFullFormat(double value, double min, double max);
// With separators, rounded to a whole number.
VELA_API SString GetNumberFmt(double value);
// With separators. A whole number has no decimals, any other has two, or up to four when it is below 1.
VELA_API SString GetNumberFullFmt(double value);
// With separators and up to six decimals, trailing zeros left out.
VELA_API SString GetNumberAllFmt(double value);

// To the nearest 1/128, as bonds are quoted: points, 32nds and a digit (0, 2, 5, 7) for the quarter, as in 110'165.
VELA_API SString GetFmt128ScalePriceStyle(double value);
// The same with thousands separators.
VELA_API SString GetFmt128ScaleIndexStyle(double value);

// The number that the text begins with, after blanks; the fallback when there is none or it does not fit.
VELA_API int AnsiStringToInt(const CString& text, int fallback);
VELA_API double AnsiStringToFloat(const CString& text, double fallback);

// The text in front of the first separator; all of it when there is none.
VELA_API SString CutStringUntilKey(const CString& line, char separator);
// Removes that text and its separator.
VELA_API void StrDel(CString& line, char separator);
// Stores the line's fields as numbers, as many as fit, and answers how many. A field that is no number gives 0.
VELA_API int SplitArrary(const CString& line, std::span<double> values, char separator);

}  // namespace vela
