#include "tests/support/file_faults.h"

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vela::test {
namespace {

struct Faults {
    bool armed = false;
    FileFault fault = FileFault::Fail;
    int nth = 0;
    int count = 0;
};

Faults faults;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Whether the call fails, before it is made. A write that could not have run out of room is counted all the same.
bool Fails(bool writes) {
    if (!faults.armed || (faults.fault == FileFault::Fail && !writes))
        return false;
    return ++faults.count == faults.nth && faults.fault == FileFault::Fail;
}

// After a call that was made.
template <class Result>
Result Made(Result result) {
    if (faults.armed && faults.fault == FileFault::Stop && faults.count == faults.nth)
        _exit(kStoppedExit);
    return result;
}

template <class Result>
Result Refused(Result result) {
    errno = ENOSPC;
    return result;
}

}  // namespace

ScopedFileFaults::ScopedFileFaults(FileFault fault, int nth) {
    faults = {true, fault, nth, 0};
}

ScopedFileFaults::~ScopedFileFaults() {
    faults.armed = false;
}

int ScopedFileFaults::Count() const {
    return faults.count;
}

}  // namespace vela::test

// These take the place of the C library's for the whole test program, the library's own calls included, and so
// are seen from outside it.
using vela::test::Fails;
using vela::test::Made;
using vela::test::Real;
using vela::test::Refused;

extern "C" [[gnu::visibility("default")]] ssize_t write(int fd, const void* bytes, size_t size) {
    static auto* const real = Real<ssize_t(int, const void*, size_t)>("write");
    return Fails(true) ? Refused<ssize_t>(-1) : Made(real(fd, bytes, size));
}

// A test has no power to lose, and flushing to the disk would take most of the time of one that writes a file a
// thousand times; a flush is counted all the same.
extern "C" [[gnu::visibility("default")]] int fsync(int fd) {
    return Fails(true) ? Refused(-1) : Made(fcntl(fd, F_GETFD) == -1 ? -1 : 0);
}

extern "C" [[gnu::visibility("default")]] int mkdir(const char* path, mode_t mode) {
    static auto* const real = Real<int(const char*, mode_t)>("mkdir");
    return Fails(true) ? Refused(-1) : Made(real(path, mode));
}

extern "C" [[gnu::visibility("default")]] int rename(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    return Fails(false) ? Refused(-1) : Made(real(from, to));
}

extern "C" [[gnu::visibility("default")]] int unlink(const char* path) {
    static auto* const real = Real<int(const char*)>("unlink");
    return Fails(false) ? Refused(-1) : Made(real(path));
}
