// The settings of the automatic trend lines.
#pragma once

#include <veladraw/platform/types.h>
#include <veladraw/velalib/archive.h>

namespace vela {

struct TrendHorizon {
    int use = 0;
    int count = 0;  // bars on each side of a swing
    COLORREF color = kBlack;

    friend bool operator==(const TrendHorizon&, const TrendHorizon&) = default;
};

struct TrendHorizons {
    TrendHorizon shortTerm{0, 5, kRed};
    TrendHorizon midTerm{1, 10, kBlue};
    TrendHorizon longTerm{0, 30, kBlack};

    friend bool operator==(const TrendHorizons&, const TrendHorizons&) = default;

    void ListFields(FieldList& field) {
        field("BlUseShort", shortTerm.use);
        field("BlUseMid", midTerm.use);
        field("BlUseLong", longTerm.use);
        field("ShortCount", shortTerm.count);
        field("MidCount", midTerm.count);
        field("LongCount", longTerm.count);
        field("ShortColor", shortTerm.color);
        field("MidColor", midTerm.color);
        field("LongColor", longTerm.color);
    }
};

}  // namespace vela
