#pragma once

#include <veladraw/platform/files.h>
#include <veladraw/velalib/paths.h>

namespace vela {

// Keeps the formula files of a test that has no HeadlessHost in a folder of their own, which starts out missing.
class ScopedFormulaFolder {
public:
    ScopedFormulaFolder() { SetIndexDir(parent_.Path() + "Index"); }
    ~ScopedFormulaFolder() { SetIndexDir(""); }

private:
    TemporaryFolder parent_;
};

}  // namespace vela
