/*
 * Keeps a button as a plain value that is replaced and compared as a whole.
 */
#pragma once

#include <veladraw/platform/arrays.h>
#include <veladraw/platform/text.h>

#include <utility>

namespace vela {

// One button of a chart's tool bar.
struct SChartCommand {
    static constexpr int kNoCommand = -2;

    int code = kNoCommand;
    int subCode = 0;
    CString text;
    int flag = 0;

    // The braces fill the fields in declaration order; one added after flag would fall back to its
    // default here.
    void SetCommand(int newCode, int newSubCode, CString newText, int newFlag) {
        *this = {newCode, newSubCode, std::move(newText), newFlag};
    }
    friend bool operator==(const SChartCommand&, const SChartCommand&) = default;
};

using SChartCommandList = CArray<SChartCommand>;

}  // namespace vela
