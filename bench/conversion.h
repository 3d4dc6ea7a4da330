// Taking over a user's formulas from an older installation.
#pragma once

namespace vela::bench {

// The milliseconds that ConvertUserIndex takes to bring `count` technical indices of each language from an older
// installation into the formula folder.
double ConvertFormulas(int count);

}  // namespace vela::bench
