// Faults of the calls that change files, for a test that must see every way a write can end.
#pragma once

namespace vela::test {

enum class FileFault {
    // The nth write, flush or new folder fails as on a full disk.
    Fail,
    // The process ends with kStoppedExit right after the nth write, flush, rename, removal or new folder, as if it
    // had been killed there. Run what it stops in a child process.
    Stop,
};

constexpr int kStoppedExit = 77;

// Counts, within its scope, the calls of the whole process, whoever makes them.
class ScopedFileFaults {
public:
    ScopedFileFaults(FileFault fault, int nth);
    ~ScopedFileFaults();
    ScopedFileFaults(const ScopedFileFaults&) = delete;
    ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;

    // The calls that the fault counted so far.
    int Count() const;
};

}  // namespace vela::test
