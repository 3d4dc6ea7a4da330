// Taking over the user's formulas from an older installation.
#include <veladraw/panel.h>
#include <veladraw/platform/clock.h>
#include <veladraw/platform/files.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "panel/refusal.h"
#include "siblings/velacalc/formula/record.h"
#include "siblings/velacalc/formula/store.h"

namespace vela {
namespace {

// The catalogue and the database of one kind and language.
struct FilePair {
    int kind = 0;
    int language = kKorean;

    CString Ini(const CString& folder) const { return folder + UserIniName(kind, language); }
    CString Database(const CString& folder) const { return folder + UserDBName(kind, language); }
    bool operator==(const FilePair&) const = default;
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

// Copies the formula files that the user has, and every other file that the conversion is going to replace or write
// to.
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

// The formulas that a pair brings, each as the old database holds it in the first live record of its name, under each
// name of the catalogue. A name that the database lacks is passed over.
struct Arrival {
    FilePair pair;
    std::map<CString, SIndexProp> records;
    std::vector<formula::NamedIndex> formulas;
};

// Nothing when the old database or the catalogue that names its formulas cannot be read.
std::optional<Arrival> Read(const FilePair& pair, const CString& sourceFolder, const CString& userFolder) {
    const CString source = pair.Ini(sourceFolder);
    const CIniMemFile catalogue(FileExist(source) ? source : pair.Ini(userFolder));
    DB database(pair.Database(sourceFolder), 1);
    if (!catalogue.IsReadable() || !database.IsReadable())
        return std::nullopt;

    Arrival arrival{pair, formula::ReadFirstRecords(database), {}};
    arrival.formulas.reserve(arrival.records.size());
    for (const SString& section : catalogue.GetSections()) {
        for (const SString& name : catalogue.GetKeys(section)) {
            if (const auto found = arrival.records.find(name); !name.IsEmpty() && found != arrival.records.end())
                arrival.formulas.push_back({name, &found->second});
        }
    }
    return arrival;
}

using Writer = std::function<bool(const CString& path)>;

Writer CopyOf(const CString& file) {
    return [file](const CString& path) { return CopyFileTo(file, path); };
}

// What the conversion changes, to be replaced together. The formulas go into the formula folder, whichever folder the
// caller names, and join those there unless it is the user folder; the catalogue that comes with them goes into the
// user folder. The user folder's database goes, as it is in the backup.
std::vector<FileReplacement> Replacements(std::span<const Arrival> arrivals, const CString& sourceFolder,
                                          const CString& userFolder, const CString& store) {
    const bool intoStore = IsSameFolder(store, userFolder);
    std::vector<FileReplacement> files;
    for (const Arrival& arrival : arrivals) {
        const FilePair& pair = arrival.pair;
        const CString oldCatalogue = pair.Ini(sourceFolder);
        const bool bringsCatalogue = FileExist(oldCatalogue);
        if (!intoStore) {
            if (bringsCatalogue)
                files.push_back({pair.Ini(userFolder), CopyOf(oldCatalogue)});
            if (pair.IsIn(userFolder))
                files.push_back({pair.Database(userFolder), nullptr});
        }
        const CString catalogue = intoStore && bringsCatalogue ? oldCatalogue : pair.Ini(store);
        files.push_back({pair.Ini(store), [&arrival, catalogue](const CString& path) {
                             if (FileExist(catalogue) && !CopyFileTo(catalogue, path))
                                 return false;
                             CIniMemFile names(path);
                             const bool added = ListUserFormulas(names, arrival.pair.language, arrival.formulas);
                             return (!added && FileExist(path)) || names.SaveIniFile();
                         }});
        const CString database = pair.Database(store);
        files.push_back({database, [&arrival, database, intoStore](const CString& path) {
                             if (!intoStore && FileExist(database) && !CopyFileTo(database, path))
                                 return false;
                             DB records(path, 0);
                             WriteUserRecords(records, arrival.formulas);
                             return records.Save();
                         }});
    }
    // And, empty, each that the formula folder lacks, as CreateUserFiles makes them.
    for (const FilePair& pair : AllPairs()) {
        if (std::ranges::any_of(arrivals, [&](const Arrival& arrival) { return arrival.pair == pair; }))
            continue;
        if (!FileExist(pair.Ini(store)))
            files.push_back({pair.Ini(store), [](const CString& path) { return CIniMemFile(path).SaveIniFile(); }});
        if (!FileExist(pair.Database(store)))
            files.push_back({pair.Database(store), [](const CString& path) { return DB(path, 0).Save(); }});
    }
    return files;
}

}  // namespace

bool SPanel::ConvertUserIndex(CString sourceFolder, CString userFolder) try {
    sourceFolder = AsFolder(sourceFolder);
    userFolder = AsFolder(userFolder);
    const CString store = AsFolder(getIndexDir());
    // What a conversion that was cut short left ready belongs to the user's present files.
    if (IsSameFolder(sourceFolder, userFolder) || !FinishReplacingFiles(store))
        return false;
    // Everything that arrives is read before anything is replaced.
    std::vector<Arrival> arrivals;
    for (const FilePair& pair : AllPairs()) {
        if (!pair.Converts(sourceFolder, userFolder))
            continue;
        std::optional<Arrival> arrival = Read(pair, sourceFolder, userFolder);
        if (!arrival)
            return false;
        arrivals.push_back(std::move(*arrival));
    }
    // A kind that does not arrive keeps the user's own.
    return BackUp(sourceFolder, userFolder) && MakeFolder(store) &&
           ReplaceFiles(store, Replacements(arrivals, sourceFolder, userFolder, store));
} catch (...) {
    return Refused(*this, false);
}

}  // namespace vela
