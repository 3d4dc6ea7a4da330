/*
 * Carries out the platform's file operations with POSIX calls and std::filesystem, accepts either
 * kind of slash, and reports failure through return values. A whole file is written under a
 * temporary name beside its target, flushed and then renamed over it, so that a reader finds the
 * old content or the new, not a mixture. Appending works in place instead and cuts the file back
 * if the write fails. The helpers in file_steps also serve the journalled replacement of several
 * files.
 */
#include <veladraw/platform/files.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_steps.h"

namespace vela {

namespace file_steps {

fs::path SystemPath(const CString& path) {
    return NativePath(path).GetString();
}

// A path that does not exist yet has no canonical form and comes back unchanged.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

fs::path UnusedNameBeside(const fs::path& target, const char* extension) {
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        fs::path name = FolderOf(target) / Formatted(".veladraw-%d-%d.%s", getpid(), attempt, extension).Std();
        // symlink_status looks at the name itself, so a link that leads nowhere also counts as
        // taken.
        if (!fs::exists(fs::symlink_status(name, error)))
            return name;
    }
}

std::optional<Replacing> MayReplace(const fs::path& target) {
    struct stat old = {};
    if (target.empty())
        return std::nullopt;
    if (stat(target.c_str(), &old) != 0)
        return Replacing();
    if (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)
        return std::nullopt;
    // Permission bits only: a file with mode 0104755 gives 0755, without its type and setuid bits.
    return Replacing{old.st_mode & ACCESSPERMS, true};
}

void FlushFolderOf(const fs::path& path) {
    Descriptor(FolderOf(path), O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace file_steps

using namespace file_steps;

CString NativePath(const CString& path) {
    std::string native = path.Std();
    std::ranges::replace(native, '\\', '/');
    return native;
}

CString AsFolder(const CString& path) {
    const CString native = NativePath(path);
    // An empty path stays empty, because a slash alone would turn the current folder into the
    // root.
    return native.IsEmpty() || native.View().ends_with('/') ? native : native + '/';
}

bool IsPlainFileName(const CString& name) {
    // The length is spelled out because the view would otherwise end before the zero byte.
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
    // Size also yields nothing for folders, pipes and devices, so they are refused here.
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
    // O_EXCL makes the open fail if the name has been taken since UnusedNameBeside found it.
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL, replacing->mode);
    if (!file.IsOpen())
        return false;
    if (replacing->existing)
        file.SetMode(replacing->mode);  // Past the umask. Some file systems have no modes, which is no reason to fail.
    // Flushed before the rename, or a crash could leave the target's name on a file whose bytes
    // never reached the disk.
    if (!file.Write(bytes) || !file.Flush() || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    FlushFolderOf(target);
    return true;
}

bool AppendToFile(const CString& path, std::string_view bytes) {
    const Descriptor file(SystemPath(path), O_WRONLY | O_CREAT | O_APPEND);
    // Taken before the write, as the length to return to if it fails.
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
    // Only a move between file systems goes on to the copy; any other error is final. If the
    // source cannot be removed after copying, both files remain and the result is false.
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
    // The folder itself is checked, because create_directories also returns false when it already
    // existed.
    return IsFolder(path);
}

std::vector<CString> ListFiles(const CString& folder) {
    std::vector<CString> names;
    std::error_code error;
    for (fs::directory_iterator entry(SystemPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        if (IsFile(entry->path().string()))
            names.emplace_back(entry->path().filename().string());
    }
    // The file system gives entries in no particular order.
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
    // mkdtemp writes the final name into the pattern. On failure path_ stays empty, and the
    // destructor then removes nothing.
    if (!error && mkdtemp(pattern.data()))
        path_ = AsFolder(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!path_.IsEmpty())
        fs::remove_all(SystemPath(path_), error);
}

}  // namespace vela
