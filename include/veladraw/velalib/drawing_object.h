#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/arrays.h>
#include <veladraw/velalib/control_points.h>
#include <veladraw/velalib/signal_object.h>

namespace vela {

// The parts of a drawing tool that grow and shrink.
class VELA_API SDrawingObject : public SSignalObject {
public:
    SControlPointList hitList;  // of the last drawing
    SString text;
    CArray<int> posArray;  // the bars and the values of a pencil stroke
    CArray<double> valueArray;
};

}  // namespace vela
