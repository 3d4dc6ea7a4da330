#include <veladraw/platform/files.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vela {
namespace {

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

fs::path SystemPath(const CString& path) {
    return NativePath(path).GetString();
}

// Writing to a link replaces the file behind it, not the link.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// Beside the target, because a rename is only atomic within one file system.
fs::path UnusedNameBeside(const fs::path& target) {
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        fs::path name = FolderOf(target) / Formatted(".veladraw-%d-%d.tmp", getpid(), attempt).Std();
        if (!fs::exists(fs::symlink_status(name, error)))
            return name;
    }
}

}  // namespace

CString NativePath(const CString& path) {
    std::string native = path.Std();
    std::ranges::replace(native, '\\', '/');
    return native;
}

CString AsFolder(const CString& path) {
    const CString native = NativePath(path);
    return native.IsEmpty() || native.View().ends_with('/') ? native : native + '/';
}

bool IsPlainFileName(const CString& name) {
    constexpr std::string_view kForbidden("/\\:\0", 4);
    return !name.IsEmpty() && name != "." && name != ".." && name.View().find_first_of(kForbidden) == std::string::npos;
}

bool IsFile(const CString& path) {
    std::error_code error;
    return fs::is_regular_file(SystemPath(path), error);
}

bool IsFolder(const CString& path) {
    std::error_code error;
    return fs::is_directory(SystemPath(path), error);
}

std::optional<std::string> ReadWholeFile(const CString& path, std::size_t limit) {
    const Descriptor file(SystemPath(path), O_RDONLY);
    const auto size = file.Size();
    if (!size || *size > limit)
        return std::nullopt;
    std::string bytes(*size, '\0');
    if (!file.Read(bytes))
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const CString& path, std::string_view bytes) {
    const fs::path target = Resolved(SystemPath(path));
    struct stat old = {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (target.empty() || (replacing && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)))
        return false;

    const mode_t mode = replacing ? old.st_mode & ACCESSPERMS : kNewFileMode;
    const fs::path temporary = UnusedNameBeside(target);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.IsOpen())
        return false;
    if (replacing)
        file.SetMode(mode);  // Past the umask. Some file systems have no modes, which is no reason to fail.
    if (!file.Write(bytes) || !file.Flush() || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    Descriptor(FolderOf(target), O_RDONLY | O_DIRECTORY).Flush();
    return true;
}

bool AppendToFile(const CString& path, std::string_view bytes) {
    const Descriptor file(SystemPath(path), O_WRONLY | O_CREAT | O_APPEND);
    const auto size = file.Size();
    if (!size)
        return false;
    if (file.Write(bytes))
        return true;
    file.Truncate(*size);
    return false;
}

bool CopyFileTo(const CString& source, const CString& target) {
    const auto bytes = ReadWholeFile(source);
    return bytes && WriteWholeFile(target, *bytes);
}

bool MoveFileTo(const CString& source, const CString& target) {
    if (!IsFile(source))
        return false;
    std::error_code error;
    fs::rename(SystemPath(source), SystemPath(target), error);
    if (error != std::errc::cross_device_link)
        return !error;
    return CopyFileTo(source, target) && RemoveFile(source);
}

bool RemoveFile(const CString& path) {
    return unlink(SystemPath(path).c_str()) == 0;
}

bool MakeFolder(const CString& path) {
    std::error_code error;
    fs::create_directories(SystemPath(path), error);
    return IsFolder(path);
}

std::vector<CString> ListFiles(const CString& folder) {
    std::vector<CString> names;
    std::error_code error;
    for (fs::directory_iterator entry(SystemPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        if (IsFile(entry->path().string()))
            names.emplace_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

CString ProgramFolder() {
    std::error_code error;
    return AsFolder(FolderOf(fs::read_symlink("/proc/self/exe", error)).string());
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / "veladraw-XXXXXX";
    if (!error && mkdtemp(pattern.data()))
        path_ = AsFolder(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!path_.IsEmpty())
        fs::remove_all(SystemPath(path_), error);
}

}  // namespace vela
