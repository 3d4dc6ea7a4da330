// The panel that is measured: candles with their five averages above, volume below.
#pragma once

#include <veladraw/headless.h>
#include <veladraw/panel.h>

#include <span>
#include <vector>

namespace vela::bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Bar {
    double key, open, high, low, close, volume;
};

// Seeded one-minute bars, 360 a day, that end on the day before the ticks.
std::vector<Bar> MinuteBars(int count);

class Scene {
public:
    // Laid out, without bars.
    Scene();

    // Feeds every value, calculates and draws the newest 300 bars.
    void Load(std::span<const Bar> bars);
    // Four more indices, an active system and a second symbol with these bars.
    void AddWorkload(std::span<const Bar> bars);
    // The next trade of every symbol, ten seconds after the last.
    void Tick();
    // Where the visible closes lie in the window.
    std::vector<CPoint> PointsOfCloses();

    HeadlessHost host{kWidth, kHeight};
    SPanel panel{host.Window()};

private:
    void AddIndex(const char* name, IndexKind kind = IndexKind::Technical);
    void Feed(int symbolID, std::span<const Bar> bars);

    std::vector<int> symbols_;
    int ticks_ = 0;
};

}  // namespace vela::bench
