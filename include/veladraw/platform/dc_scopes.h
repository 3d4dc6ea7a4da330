// Each of these changes one setting of a device context and puts the old one back at the end of its scope.
#pragma once

#include <veladraw/platform/dc.h>

namespace vela {

template <class Value, auto Exchange>
class [[nodiscard]] ScopedSetting {
public:
    ScopedSetting(CDC& dc, const Value& value) : dc_(dc), previous_((dc.*Exchange)(value)) {}
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;
    ~ScopedSetting() { (dc_.*Exchange)(previous_); }

private:
    CDC& dc_;
    Value previous_;
};

template <class Object>
using ScopedObject = ScopedSetting<Object, static_cast<Object (CDC::*)(const Object&)>(&CDC::SelectObject)>;

using ScopedPen = ScopedObject<CPen>;
using ScopedBrush = ScopedObject<CBrush>;
using ScopedFont = ScopedObject<CFont>;
using ScopedRop = ScopedSetting<int, &CDC::SetROP2>;
using ScopedTextColour = ScopedSetting<COLORREF, &CDC::SetTextColor>;
using ScopedBkColour = ScopedSetting<COLORREF, &CDC::SetBkColor>;
using ScopedBkMode = ScopedSetting<int, &CDC::SetBkMode>;
using ScopedOrigin = ScopedSetting<CPoint, &CDC::SetViewportOrg>;

// Replaces the clip, as SelectClipRgn does: by `area`, or by none. To narrow it, pass
// `area.Intersected(dc.GetClipBox())`.
class [[nodiscard]] ScopedClip {
public:
    ScopedClip(CDC& dc, const CRect& area) : ScopedClip(dc, nullptr) { dc.IntersectClipRect(area); }
    ScopedClip(CDC& dc, const CRgn* region) : dc_(dc), previous_(dc.clip_) { dc.SelectClipRgn(region); }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() { dc_.clip_ = previous_; }

private:
    CDC& dc_;
    CRect previous_;
};

}  // namespace vela
