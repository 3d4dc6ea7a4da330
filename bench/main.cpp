// Prints "case<TAB>median in milliseconds" on standard output, and how each compares with its target on
// standard error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "bench/conversion.h"
#include "bench/scene.h"

namespace vela::bench {
namespace {

struct Target {
    const char* name;
    double limit;
    const char* unit;  // another case, or null for the value itself
};

constexpr Target kTargets[] = {
    {"redraw_300", 3, "floor"},  {"redraw_10k", 7, "floor"},   {"redraw_100k", 18, "floor"},
    {"redraw_1m", 60, "floor"},  {"tick_1m", 1.25, "tick_1k"}, {"calc_1m", 2, "calc_1k"},
    {"first_1m", 2, "first_1k"}, {"load_1m", 110, "floor"},    {"load_1m", 13, "load_100k"},
    {"hover", 0.5, "floor"},     {"rss_1m_mb", 130, nullptr},  {"convert_20k", 12, "convert_2k"},
};

constexpr const char* kCases[] = {"floor",   "redraw_300", "redraw_10k", "redraw_100k", "redraw_1m",
                                  "tick_1k", "tick_1m",    "calc_1k",    "calc_1m",     "first_1k",
                                  "next_1k", "first_1m",   "next_1m",    "load_100k",   "load_1m",
                                  "hover",   "rss_1m_mb",  "convert_2k", "convert_20k"};

enum class TickWork { CalcAndDraw, CalcWorkload };

double ResidentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Benchmark {
public:
    void Run() {
        // First, while the allocator has no freed memory to hand out again.
        MeasureMemory();
        for (const auto& [name, count] : {std::pair{"load_100k", 100'000}, {"load_1m", 1'000'000}})
            MeasureLoad(name, count);
        MeasureScrolling();
        for (const auto& [name, count] :
             {std::pair{"redraw_10k", 10'000}, {"redraw_100k", 100'000}, {"redraw_1m", 1'000'000}})
            MeasureAllVisible(name, count);
        MeasureTicks("tick_1k", "tick_1m", TickWork::CalcAndDraw);
        MeasureTicks("calc_1k", "calc_1m", TickWork::CalcWorkload);
        MeasureFirstTicks();
        MeasureHover();
        MeasureConversion();
    }

    void Report() {
        for (const char* name : kCases)
            std::printf("%s\t%.6g\n", name, Median(name));
        for (const Target& target : kTargets) {
            const double ratio = Median(target.name) / (target.unit ? Median(target.unit) : 1.0);
            const std::string unit = target.unit ? std::string("x ") + target.unit : "MiB";
            std::fprintf(stderr, "%-12s %8.2f %-12s at most %-5g%s\n", target.name, ratio, unit.c_str(), target.limit,
                         ratio > target.limit ? " MISSED" : "");
        }
    }

private:
    std::span<const Bar> Newest(int count) const { return std::span(bars_).last(count); }

    void Time(const char* name, const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        samples_[name].push_back(taken.count());
    }

    double Median(const char* name) {
        std::vector<double>& samples = samples_.at(name);
        std::ranges::sort(samples);
        return samples[samples.size() / 2];
    }

    // Sampled beside every case, so that it feels the same moods of the machine.
    void MeasureFloor() {
        for (int n = 0; n < 40; ++n) {
            Time("floor", [&] {
                std::memset(surface_.data(), n, surface_.size());
                std::memcpy(window_.data(), surface_.data(), surface_.size());
            });
        }
    }

    void MeasureMemory() {
        const double before = ResidentMiB();
        Scene scene;
        scene.Load(bars_);
        samples_["rss_1m_mb"] = {ResidentMiB() - before};
    }

    void MeasureLoad(const char* name, int count) {
        MeasureFloor();
        for (int n = 0; n < 9; ++n) {
            // Each load pays for fresh pages, as a terminal's first one does.
            malloc_trim(0);
            Scene scene;
            Time(name, [&] { scene.Load(Newest(count)); });
        }
    }

    void MeasureScrolling() {
        Scene scene;
        scene.Load(Newest(100'000));
        MeasureFloor();
        for (int n = 0; n < 400; ++n) {
            scene.panel.SetScrollPos(scene.panel.GetScrollPos() - 1);
            Time("redraw_300", [&] { scene.panel.Draw(); });
        }
    }

    void MeasureAllVisible(const char* name, int count) {
        Scene scene;
        scene.Load(Newest(count));
        scene.panel.ShowAll(1);
        MeasureFloor();
        for (int n = 0; n < 100; ++n) {
            scene.panel.SetBounds(0, 0, kWidth - n % 2, kHeight - n % 2);
            scene.panel.ResizeChart();
            Time(name, [&] { scene.panel.Draw(); });
        }
    }

    // The short and the long history take turns.
    void MeasureTicks(const char* fewName, const char* manyName, TickWork work) {
        // The newest host answers the dialogs, so each scene is complete before the next is made.
        const auto prepare = [&](Scene& scene, int count) {
            scene.Load(Newest(count));
            if (work == TickWork::CalcWorkload)
                scene.AddWorkload(Newest(count));
        };
        Scene few;
        prepare(few, 1000);
        Scene many;
        prepare(many, 1'000'000);

        const auto run = [&](const char* name, Scene& scene) {
            for (int n = 0; n < 30; ++n) {
                Time(name, [&] {
                    scene.Tick();
                    scene.panel.Calc();
                    if (work == TickWork::CalcAndDraw)
                        scene.panel.Draw();
                });
            }
        };
        for (int round = 0; round < 30; ++round) {
            run(fewName, few);
            run(manyName, many);
        }
    }

    // The first tick and Calc after a load, with the workload of calc_1k. As a host's may, the history brings no
    // amounts and no open interest. Beside it, later ticks and Calcs of the same scene, each after a draw, as the
    // first one comes after the draw of the load.
    void MeasureFirstTicks() {
        for (int n = 0; n < 9; ++n) {
            for (const auto& [first, next, count] :
                 {std::tuple{"first_1k", "next_1k", 1000}, {"first_1m", "next_1m", 1'000'000}}) {
                Scene scene;
                scene.Load(Newest(count));
                scene.AddWorkload(Newest(count));
                const auto tick = [&] {
                    scene.Tick();
                    scene.panel.Calc();
                };
                Time(first, tick);
                for (int later = 0; later < 5; ++later) {
                    scene.panel.Draw();
                    Time(next, tick);
                }
            }
        }
    }

    // Along the closes, where there is a tool tip to build.
    void MeasureHover() {
        Scene scene;
        scene.panel.GetChartProperty()->crossHairAlways = 1;
        scene.Load(bars_);
        const std::vector<CPoint> path = scene.PointsOfCloses();
        MeasureFloor();
        for (const CPoint point : path) {
            scene.host.GetDesktop().MoveMouse(point);
            Time("hover", [&] { scene.panel.MouseMove(0, point.x, point.y); });
        }
    }

    // Of the formulas of both languages, 2,000 and 20,000 of each.
    void MeasureConversion() {
        for (const auto& [name, count, runs] : {std::tuple{"convert_2k", 2000, 5}, {"convert_20k", 20'000, 3}}) {
            for (int n = 0; n < runs; ++n)
                samples_[name].push_back(ConvertFormulas(count));
        }
    }

    std::vector<Bar> bars_ = MinuteBars(1'000'000);
    std::vector<char> surface_ = std::vector<char>(std::size_t{4} * kWidth * kHeight);
    std::vector<char> window_ = surface_;
    std::map<std::string, std::vector<double>> samples_;
};

}  // namespace
}  // namespace vela::bench

int main() try {
    vela::bench::Benchmark benchmark;
    benchmark.Run();
    benchmark.Report();
} catch (const std::exception& error) {
    std::fprintf(stderr, "veladraw-bench: %s\n", error.what());
    return 1;
}
