#include "chart/axes/number_units.h"

#include <veladraw/velalib/number_format.h>

namespace vela {

SString InUnit(double value, const NumberUnit& unit) {
    return GetNumberFmt(value / unit.size) + unit.suffix;
}

}  // namespace vela
