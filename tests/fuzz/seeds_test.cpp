#include <gtest/gtest.h>

#include "fuzz/targets/targets.h"

namespace vela::fuzz {
namespace {

// A seed that its reader refuses would leave the fuzzer knocking at the door.
TEST(FuzzTargets, GetPastTheReaderWithEverySeed) {
    SetLangType(kEnglish);
    for (const Target& target : Targets()) {
        Stage stage;
        const Seeds seeds = target.seeds(stage);
        EXPECT_FALSE(seeds.empty()) << target.name;
        for (std::size_t n = 0; n < seeds.size(); ++n)
            EXPECT_TRUE(target.run(stage, seeds[n])) << target.name << " " << n;
    }
}

}  // namespace
}  // namespace vela::fuzz
