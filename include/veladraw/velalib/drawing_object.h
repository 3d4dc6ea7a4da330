#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/arrays.h>
#include <veladraw/velalib/control_points.h>
#include <veladraw/velalib/signal_object.h>

namespace vela {

// The parts of a drawing tool that grow and shrink.
class VELA_API SDrawingObject : public SSignalObject {
public:
    SControlPointList HitList;  // of the last drawing
    SString Text;
    CArray<int> PosArray;  // the bars and the values of a pencil stroke
    CArray<double> ValueArray;
};

}  // namespace vela
