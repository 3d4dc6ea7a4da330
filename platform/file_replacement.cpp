// Files that belong together, replaced all or none through a journal that a crash leaves for the next reader.
#include <veladraw/platform/files.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/file_steps.h"

namespace vela {
namespace {

using namespace file_steps;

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

}  // namespace vela
