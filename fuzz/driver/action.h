// What a host or a person can do to a panel, in one table for each family of members.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "fuzz/driver/arguments.h"
#include "fuzz/driver/rig.h"

namespace vela::driver {

struct Action {
    std::function<void(Rig&)> run;
    const char* name = "";
    int weight = 2;
    std::shared_ptr<int> runs = std::make_shared<int>(0);  // shared by the copies

    Action Often(int times = 5) const { return {run, name, weight * times, runs}; }
    // For what is slow, or undoes the work of many steps.
    Action Seldom() const { return {run, name, 1, runs}; }
    void operator()(Rig& rig) const {
        ++*runs;
        run(rig);
    }
};

using Actions = std::vector<Action>;

// Draws the arguments from left to right, and calls function(rig, arguments...).
Action Do(const char* name, auto function, auto... draws) {
    return {[=](Rig& rig) {
                std::apply(
                    [&](auto... arguments) {
                        rig.trace.Line(rig.name, name, arguments...);
                        function(rig, arguments...);
                    },
                    std::tuple{draws(rig)...});
            },
            name};
}

// The same for a member of the panel, or a function that takes the panel first.
Action Call(const char* name, auto member, auto... draws) {
    return Do(
        name, [=](Rig& rig, auto... arguments) { std::invoke(member, *rig.panel, arguments...); }, draws...);
}

// For one that takes x and y first.
Action CallAt(const char* name, auto member, auto... draws) {
    const auto at = [=](SPanel& panel, CPoint point, auto... rest) {
        std::invoke(member, panel, point.x, point.y, rest...);
    };
    return Call(name, at, Point, draws...);
}

Actions DataActions();
Actions UserIndexActions();
Actions ViewActions();
Actions AreaActions();
Actions MouseActions();
Actions DialogActions();
Actions FileActions();
Actions TradingActions();
Actions ResearchActions();
Actions PatternActions();

// Gives the symbol that many more bars of its own period.
void FeedBars(Rig& rig, int symbolID, int count);

}  // namespace vela::driver
