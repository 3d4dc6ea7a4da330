// Taking over the user's formulas from an older installation.
#include <veladraw/panel.h>
#include <veladraw/platform/clock.h>
#include <veladraw/platform/files.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/paths.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "panel/refusal.h"

namespace vela {
namespace {

// The catalogue and the database of one kind and language.
struct FilePair {
    int kind = 0;
    int language = kKorean;

    CString Ini(const CString& folder) const { return folder + UserIniName(kind, language); }
    CString Database(const CString& folder) const { return folder + UserDBName(kind, language); }
    bool IsIn(const CString& folder) const { return FileExist(Ini(folder)) && FileExist(Database(folder)); }
    // The old database names its formulas in its own catalogue, or else in the one the user has already.
    bool Converts(const CString& sourceFolder, const CString& userFolder) const {
        return FileExist(Database(sourceFolder)) && (FileExist(Ini(sourceFolder)) || FileExist(Ini(userFolder)));
    }
};

std::vector<FilePair> AllPairs() {
    using enum IndexKind;
    std::vector<FilePair> pairs;
    for (const int language : {kKorean, kEnglish})
        for (const IndexKind kind : {BullBear, Technical, Function, Search, System})
            pairs.push_back({static_cast<int>(kind), language});
    return pairs;
}

// However each is spelt.
bool IsSameFolder(const CString& one, const CString& other) {
    std::error_code missing;
    const auto pathOf = [](const CString& folder) { return folder.IsEmpty() ? std::string(".") : folder.Std(); };
    return one == other || std::filesystem::equivalent(pathOf(one), pathOf(other), missing);
}

// Never that of an earlier run, not even within the same second.
CString NewBackupFolder(const CString& userFolder) {
    const CString stem = userFolder + CTime::GetCurrentTime().Format("Old_%Y%m%d%H%M%S");
    CString folder = stem;
    for (int n = 2; IsFolder(folder); ++n)
        folder = stem + Formatted("_%d", n);
    return AsFolder(folder);
}

bool CopyPair(const FilePair& pair, const CString& from, const CString& to) {
    const auto copy = [&](const CString& source, const CString& target) {
        return !FileExist(source) || (MakeFolder(to) && CopyFileTo(source, target));
    };
    return copy(pair.Ini(from), pair.Ini(to)) && copy(pair.Database(from), pair.Database(to));
}

// Copies every file that the conversion is going to replace or write to.
bool BackUp(const CString& sourceFolder, const CString& userFolder) {
    const CString backup = NewBackupFolder(userFolder);
    const CString store = AsFolder(getIndexDir());
    return MakeFolder(backup) && std::ranges::all_of(AllPairs(), [&](const FilePair& pair) {
               const bool arrives = pair.Converts(sourceFolder, userFolder);
               if ((arrives || pair.IsIn(userFolder)) && !CopyPair(pair, userFolder, backup))
                   return false;
               // The formulas go into the formula folder, whichever folder the caller names.
               return !arrives || IsSameFolder(store, userFolder) || CopyPair(pair, store, AsFolder(backup + "Index"));
           });
}

bool ConvertPair(const FilePair& pair, const CString& sourceFolder, const CString& userFolder) {
    if (FileExist(pair.Ini(sourceFolder)) && !CopyFileTo(pair.Ini(sourceFolder), pair.Ini(userFolder)))
        return false;
    // The formula store goes by the current language.
    const int language = GetLangType();
    SetLangType(pair.language);
    const CIniMemFile catalogue(pair.Ini(userFolder));
    bool written = true;
    for (const auto& section : catalogue.GetSections()) {
        for (const auto& name : catalogue.GetKeys(section)) {
            SIndex formula(name, pair.kind);
            if (formula.ReadExpForConv(name, "", pair.Database(sourceFolder)))
                written &= formula.WriteExpression(name, 1, 0) != 0;
        }
    }
    SetLangType(language);
    return written;
}

}  // namespace

bool SPanel::ConvertUserIndex(CString sourceFolder, CString userFolder) try {
    sourceFolder = AsFolder(sourceFolder);
    userFolder = AsFolder(userFolder);
    if (IsSameFolder(sourceFolder, userFolder) || !BackUp(sourceFolder, userFolder))
        return false;

    bool worked = true;
    for (const FilePair& pair : AllPairs())
        if (pair.IsIn(userFolder))
            worked &= RemoveFile(pair.Database(userFolder));
    worked &= CreateUserFiles();
    for (const FilePair& pair : AllPairs())
        if (pair.Converts(sourceFolder, userFolder))
            worked &= ConvertPair(pair, sourceFolder, userFolder);
    return worked;
} catch (...) {
    return Refused(*this, false);
}

}  // namespace vela
