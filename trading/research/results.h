// What the research routines have in common.
#pragma once

#include <veladraw/platform/files.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <tuple>

namespace vela {

// The routines have no result, and go on when a file cannot be written.
inline void WriteResults(const CString& path, const CString& text) {
    std::ignore = WriteWholeFile(path, text.View());
}
inline void AppendResults(const CString& path, const CString& text) {
    std::ignore = AppendToFile(path, text.View());
}

// A spreadsheet has no use for NaN, so a share of nothing is 0.
constexpr double Ratio(double part, double whole) {
    return whole == 0.0 ? 0.0 : part / whole;
}

inline int ValueCount(const SVector& series) {
    return std::max(series.GetSize() - series.GetStartIndex(), 0);
}

inline const SVector& SignalsOf(const SIndex& system, SignalKind kind) {
    return system.values[static_cast<int>(kind)];
}

inline bool HasSignal(const SIndex& system, SignalKind kind, int bar) {
    const SVector& signals = SignalsOf(system, kind);
    return signals.HasValue(bar) && signals[bar] != 0.0;
}

}  // namespace vela
