// The steps by which the platform writes a file whole: a descriptor, the place of a new file beside its target, and
// whether a target may be replaced.
#pragma once

#include <veladraw/platform/files.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace vela::file_steps {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;

class Descriptor {
public:
    // O_NONBLOCK keeps a pipe that poses as a file from hanging the caller.
    Descriptor(const fs::path& path, int flags, mode_t mode = kNewFileMode)
        : fd_(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode)) {}
    ~Descriptor() {
        if (IsOpen())
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    bool Flush() const { return fsync(fd_) == 0; }
    bool SetMode(mode_t mode) const { return fchmod(fd_, mode) == 0; }
    bool Truncate(std::size_t size) const { return ftruncate(fd_, static_cast<off_t>(size)) == 0; }

    // Nothing unless it is a regular file.
    std::optional<std::size_t> Size() const {
        struct stat status = {};
        if (!IsOpen() || fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return status.st_size;
    }

    // Fills the buffer, and shortens it when the file ends first.
    bool Read(std::string& buffer) const {
        for (std::size_t done = 0; done < buffer.size();) {
            const ssize_t count = read(fd_, buffer.data() + done, buffer.size() - done);
            if (count > 0)
                done += count;
            else if (count == 0)
                buffer.resize(done);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(fd_, bytes.data(), bytes.size());
            if (count > 0)
                bytes.remove_prefix(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int fd_;
};

fs::path SystemPath(const CString& path);
// Writing to a link replaces the file behind it, not the link.
fs::path Resolved(const fs::path& path);
fs::path FolderOf(const fs::path& path);
// Beside the target, because a rename is only atomic within one file system.
fs::path UnusedNameBeside(const fs::path& target, const char* extension = "tmp");

struct Replacing {
    mode_t mode = kNewFileMode;
    bool existing = false;
};

// Nothing when the target is there and is no regular file that may be written; else the mode of the new file.
std::optional<Replacing> MayReplace(const fs::path& target);
void FlushFolderOf(const fs::path& path);

}  // namespace vela::file_steps
