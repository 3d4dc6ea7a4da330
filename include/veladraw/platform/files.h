// Files and folders. A path is the system's own bytes; a backslash in it counts as a separator.
#pragma once

#include <veladraw/platform/text.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vela {

constexpr std::size_t kMaxFileSize = std::size_t{256} << 20;

// The path with the system's separators.
VELA_API CString NativePath(const CString& path);
// The native path ending in a separator, so that a file name can be appended. Empty stays empty.
VELA_API CString AsFolder(const CString& path);
// Whether the text can only name an entry of a folder: not empty, no separator or drive, neither "." nor "..".
VELA_API bool IsPlainFileName(const CString& name);

VELA_API bool IsFile(const CString& path);
VELA_API bool IsFolder(const CString& path);

// Nothing when the path names no readable regular file, or one of more than `limit` bytes.
VELA_API std::optional<std::string> ReadWholeFile(const CString& path, std::size_t limit = kMaxFileSize);
// Writes a temporary file, flushes it to the disk and renames it. On false the old file is still whole.
[[nodiscard]] VELA_API bool WriteWholeFile(const CString& path, std::string_view bytes);
// Creates the file when it is missing. On false nothing was added.
[[nodiscard]] VELA_API bool AppendToFile(const CString& path, std::string_view bytes);

// Both replace the target, and leave it whole when they answer false.
VELA_API bool CopyFileTo(const CString& source, const CString& target);
VELA_API bool MoveFileTo(const CString& source, const CString& target);
VELA_API bool RemoveFile(const CString& path);

// One file of those that ReplaceFiles replaces together: `write` makes its new content at the path that it is given,
// and answers whether it could; without `write` the file is removed.
struct FileReplacement {
    CString path;
    std::function<bool(const CString& path)> write;
};
// Replaces the files together. Each new content is written beside its file and flushed; then a journal in `folder`
// names them all, and only then does each take its file's place. False, with every file as it was, when one of them
// may not be replaced (it is no regular file, or may not be written) or a write fails. A crash before the journal is
// whole leaves every file as it was, and one after it leaves what FinishReplacingFiles(folder) puts in place, so
// whoever reads the files calls that first. A file that cannot take its place after the journal (a fault of the disk)
// makes the answer false and waits in the journal for FinishReplacingFiles.
[[nodiscard]] VELA_API bool ReplaceFiles(const CString& folder, std::span<const FileReplacement> files);
// Puts in place what a replacement in the folder left ready when it was cut short. False while something is left.
VELA_API bool FinishReplacingFiles(const CString& folder);

// Creates the folder and its missing parents; true when it exists afterwards.
VELA_API bool MakeFolder(const CString& path);
// The names of the files in the folder, sorted.
VELA_API std::vector<CString> ListFiles(const CString& folder);
// The folder of the running program, ending in a separator.
VELA_API CString ProgramFolder();

// A new private folder that is removed, with all it holds, at the end of the scope.
class VELA_API TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Ends in a separator; empty when no folder could be made.
    const CString& Path() const { return path_; }

private:
    CString path_;
};

}  // namespace vela
