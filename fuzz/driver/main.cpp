// veladraw-driver: works two panels at random and checks them after every step. It is meant for a sanitized build.
//
// A run is a row of rounds, each with new panels and the next seed. The last seed printed is that of the round which
// failed; run it alone with --trace to see the calls. At the end it lists the actions that no step chose; with
// --reach-all, any such action fails the run.
#include <veladraw/platform/files.h>
#include <veladraw/velalib/paths.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "fuzz/driver/checks.h"
#include "fuzz/driver/round.h"

namespace vela::driver {
namespace {

constexpr std::uint32_t kStepsPerRound = 1000;

struct Options {
    std::uint32_t seed = 1;
    std::uint32_t steps = 10000;
    bool trace = false;
    bool reachAll = false;  // a run fails unless every action has been run
};

bool ReadNumber(std::string_view text, std::uint32_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Options> ReadOptions(std::span<char*> words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view name = *word;
        std::uint32_t* number = name == "--seed" ? &options.seed : name == "--steps" ? &options.steps : nullptr;
        if (name == "--trace")
            options.trace = true;
        else if (name == "--reach-all")
            options.reachAll = true;
        else if (!number || ++word == words.end() || !ReadNumber(*word, *number))
            return std::nullopt;
    }
    return options;
}

bool RunRound(std::uint32_t seed, std::uint32_t steps, bool traced) {
    std::cout << "seed " << seed << std::endl;
    const TemporaryFolder folder;
    std::filesystem::current_path(folder.Path().Std());
    SetModuleDir(folder.Path());

    Round round(seed, traced);
    for (std::uint32_t step = 1; step <= steps; ++step) {
        try {
            round.Step();
        } catch (const Inconsistency& broken) {
            std::cerr << "after step " << step << " it does not hold that " << broken.what() << '\n';
            return false;
        }
    }
    return true;
}

bool Run(const Options& options) {
    for (std::uint32_t seed = options.seed, left = options.steps; left > 0; ++seed) {
        const std::uint32_t steps = std::min(left, kStepsPerRound);
        if (!RunRound(seed, steps, options.trace))
            return false;
        left -= steps;
    }
    std::cout << options.steps << " steps, no fault\n";
    const auto unreached = Round::Unreached();
    for (const char* name : unreached)
        std::cout << "not reached: " << name << '\n';
    return !options.reachAll || unreached.empty();
}

}  // namespace
}  // namespace vela::driver

int main(int argc, char** argv) {
    const auto options = vela::driver::ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: veladraw-driver [--seed N] [--steps N] [--trace] [--reach-all]\n";
        return 2;
    }
    return vela::driver::Run(*options) ? 0 : 1;
}
