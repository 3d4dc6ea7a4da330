// The names of index kinds, price chart types and drawing tools. An unknown code has the empty name.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/foundation/string.h>

namespace vela {

VELA_API SString getIndexNameFromType(int indexKind);
// The type of that name in either language; the candle chart, 0, for an unknown name.
VELA_API int getPriceTypeFromName(const CString& name);
// Non-zero for the price chart type that is drawn with volume at price.
VELA_API int IsVolumeAtPrice(int priceChartType);
// Every type has a name of its own, stamps apart. Ask in one fixed language for a name that goes into a file.
VELA_API SString getDrawingToolNameFromType(int toolType, int language = GetLangType());

}  // namespace vela
