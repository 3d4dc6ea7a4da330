#include <veladraw/platform/files.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
fs::path UnusedNameBeside(const fs::path& target, const char* extension = "tmp") {
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        fs::path name = FolderOf(target) / Formatted(".veladraw-%d-%d.%s", getpid(), attempt, extension).Std();
        if (!fs::exists(fs::symlink_status(name, error)))
            return name;
    }
}

struct Replacing {
    mode_t mode = kNewFileMode;
    bool existing = false;
};

// Nothing when the target is there and is no regular file that may be written; else the mode of the new file.
std::optional<Replacing> MayReplace(const fs::path& target) {
    struct stat old = {};
    if (target.empty())
        return std::nullopt;
    if (stat(target.c_str(), &old) != 0)
        return Replacing();
    if (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)
        return std::nullopt;
    return Replacing{old.st_mode & ACCESSPERMS, true};
}

void FlushFolderOf(const fs::path& path) {
    Descriptor(FolderOf(path), O_RDONLY | O_DIRECTORY).Flush();
}

constexpr const char* kJournalName = ".veladraw-replacing";
constexpr std::string_view kJournalHeader = "VelaDraw replacement 1\n";

constexpr const char* kNewExtension = "new";
constexpr const char* kGoneExtension = "gone";

// A file and the new one that takes its place, or, to remove it, a second link to it. Either stands beside the file
// under a name of ours, so that a journal can do no more than whoever could write in that folder.
struct Replacement {
    fs::path target;
    fs::path staged;

    bool Removes() const { return staged.extension() == std::string(".") + kGoneExtension; }
    bool IsOurs() const {
        return staged.parent_path() == target.parent_path() && staged.filename().native().starts_with(".veladraw-") &&
               (Removes() || staged.extension() == std::string(".") + kNewExtension);
    }
};

bool IsSameFile(const fs::path& one, const fs::path& other) {
    struct stat first = {};
    struct stat second = {};
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

fs::path JournalIn(const CString& folder) {
    return SystemPath(AsFolder(folder) + kJournalName);
}

// After the header, the two paths of each replacement, each ended by a zero byte, which no path holds.
std::string JournalText(std::span<const Replacement> replacements) {
    std::string text(kJournalHeader);
    for (const auto& [target, staged] : replacements) {
        for (const fs::path& path : {staged, target})
            text.append(path.native()).push_back('\0');
    }
    return text;
}

std::optional<std::vector<Replacement>> JournalReplacements(std::string_view text) {
    if (!text.starts_with(kJournalHeader) || !text.ends_with('\0'))
        return std::nullopt;
    text.remove_prefix(kJournalHeader.size());
    std::vector<Replacement> replacements;
    while (!text.empty()) {
        const std::size_t stagedEnd = text.find('\0');
        const std::size_t targetEnd = text.find('\0', stagedEnd + 1);
        if (targetEnd == std::string_view::npos)
            return std::nullopt;
        Replacement replacement{text.substr(stagedEnd + 1, targetEnd - stagedEnd - 1), text.substr(0, stagedEnd)};
        if (!replacement.IsOurs())
            return std::nullopt;
        replacements.push_back(std::move(replacement));
        text.remove_prefix(targetEnd + 1);
    }
    return replacements;
}

// Each step may have been taken before, by a run that a crash ended or by another reader.
bool PutInPlace(const fs::path& journal, std::span<const Replacement> replacements) {
    bool placed = true;
    for (const Replacement& replacement : replacements) {
        const auto& [target, staged] = replacement;
        if (replacement.Removes()) {
            // The file goes while it is the one that was linked, and the second link after it.
            const bool gone = !IsSameFile(staged, target) || unlink(target.c_str()) == 0;
            placed &= gone && (unlink(staged.c_str()) == 0 || errno == ENOENT);
        } else if (rename(staged.c_str(), target.c_str()) != 0) {
            placed &= errno == ENOENT && access(staged.c_str(), F_OK) != 0;
        }
        FlushFolderOf(target);
    }
    if (placed && unlink(journal.c_str()) == 0)
        FlushFolderOf(journal);
    return placed;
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
    const auto replacing = MayReplace(target);
    if (!replacing)
        return false;

    const fs::path temporary = UnusedNameBeside(target);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL, replacing->mode);
    if (!file.IsOpen())
        return false;
    if (replacing->existing)
        file.SetMode(replacing->mode);  // Past the umask. Some file systems have no modes, which is no reason to fail.
    if (!file.Write(bytes) || !file.Flush() || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    FlushFolderOf(target);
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

bool ReplaceFiles(const CString& folder, std::span<const FileReplacement> files) {
    if (!FinishReplacingFiles(folder))
        return false;
    std::vector<Replacement> replacements;
    const auto giveUp = [&] {
        for (const auto& [target, staged] : replacements)
            unlink(staged.c_str());
        return false;
    };
    for (const FileReplacement& file : files) {
        std::error_code error;
        const fs::path target = fs::absolute(Resolved(SystemPath(file.path)), error);
        const auto replacing = MayReplace(target);
        if (error || !replacing)
            return giveUp();
        if (!file.write && !replacing->existing)
            continue;
        // Listed before it is written, so that giving up removes what a failed write left.
        replacements.push_back({target, UnusedNameBeside(target, file.write ? kNewExtension : kGoneExtension)});
        const fs::path& staged = replacements.back().staged;
        if (!file.write) {
            if (link(target.c_str(), staged.c_str()) != 0)
                return giveUp();
            continue;
        }
        bool written = false;
        try {
            written = file.write(staged.string()) && IsFile(staged.string());
        } catch (...) {
            giveUp();
            throw;
        }
        if (!written)
            return giveUp();
        if (replacing->existing) {
            const Descriptor written(staged, O_RDONLY);
            written.SetMode(replacing->mode);
            if (!written.Flush())
                return giveUp();
        }
    }
    const fs::path journal = JournalIn(folder);
    if (!WriteWholeFile(journal.string(), JournalText(replacements)))
        return giveUp();
    return PutInPlace(journal, replacements);
}

bool FinishReplacingFiles(const CString& folder) {
    const fs::path journal = JournalIn(folder);
    const auto text = ReadWholeFile(journal.string());
    if (!text)
        return access(journal.c_str(), F_OK) != 0;
    const auto replacements = JournalReplacements(*text);
    return replacements && PutInPlace(journal, *replacements);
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
