#pragma once

#include <veladraw/panel.h>

#include <array>
#include <iterator>

namespace vela {

// A loop over areas whose body may reach the host:
//     for (SChart& area : AreaWalk::All(panel))
// It visits the areas that were there at the start and still are, and keeps the deleted ones in memory until it ends.
class AreaWalk {
public:
    class Iterator {
    public:
        explicit Iterator(const AreaWalk& walk) : walk_(walk) {}
        SChart& operator*() const { return *walk_.areas_[position_]; }
        bool operator==(std::default_sentinel_t) const { return position_ >= walk_.count_; }
        Iterator& operator++() {
            do
                ++position_;
            while (position_ < walk_.count_ && walk_.panel_.AreaNo(walk_.areas_[position_]) < 0);
            return *this;
        }

    private:
        const AreaWalk& walk_;
        int position_ = 0;
    };

    static AreaWalk All(SPanel& panel) { return {panel, false}; }
    // In special mode that is the special area alone.
    static AreaWalk Shown(SPanel& panel) { return {panel, panel.specialMode}; }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    AreaWalk(SPanel& panel, bool special) : panel_(panel), keepAlive_(panel), count_(special ? 1 : panel.chartCount) {
        for (int chartNo = 0; chartNo < count_; ++chartNo)
            areas_[chartNo] = special ? panel.specialChart.get() : panel.Area(chartNo);
    }

    const SPanel& panel_;
    SPanel::KeepAlive keepAlive_;
    std::array<SChart*, kMaxAreas> areas_{};
    int count_;
};

}  // namespace vela
