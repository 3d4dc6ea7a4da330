#include <veladraw/platform/files.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

namespace vela {
namespace {

constexpr const char* kDatabaseExtension = ".vdb";

struct FormulaFiles {
    const char* stock;
    const char* userDatabase;
    const char* userIni;
};

constexpr FormulaFiles kFormulaFiles[kFormulaKindCount] = {
    {"index", "indexu.vdb", "userindex.ini"},          {"search", "searchu.vdb", "usersearch.ini"},
    {"bullbear", "bullbearu.vdb", "userbullbear.ini"}, {"system", "systemu.vdb", "usersys.ini"},
    {"function", "functionu.vdb", "userfunc.ini"},
};

// Empty until the host names them.
struct HostFolders {
    CString module;
    CString index;
};

// Never destroyed, and made at the first use: a host's static objects may come first and go last.
HostFolders& Folders() {
    static auto& folders = *new HostFolders;
    return folders;
}

bool IsFormulaKind(int kind) {
    return kind >= 0 && kind < kFormulaKindCount;
}

SString FileName(const char* FormulaFiles::*file, int kind, int language) {
    return IsFormulaKind(kind) ? CString(language == kEnglish ? "e" : "") + kFormulaFiles[kind].*file : CString();
}

SString InIndexDir(const CString& name, const char* extension = "") {
    return name.IsEmpty() ? name : getIndexDir() + name + extension;
}

}  // namespace

SString getModuleDir() {
    return Folders().module.IsEmpty() ? ProgramFolder() : Folders().module;
}

void SetModuleDir(const CString& folder) {
    Folders().module = AsFolder(folder);
}

SString getIndexDir() {
    return Folders().index.IsEmpty() ? AsFolder(getModuleDir() + "Index") : Folders().index;
}

void SetIndexDir(const CString& folder) {
    Folders().index = AsFolder(folder);
}

SString GetCombinedPath(const CString& folder, const CString& name) {
    return AsFolder(folder) + NativePath(name);
}

int FileExist(const CString& path) {
    return IsFile(path);
}

SString getIndexDBName(int kind, int language) {
    return FileName(&FormulaFiles::stock, kind, language);
}

SString getIndexDBExt(int kind) {
    return IsFormulaKind(kind) ? kDatabaseExtension : "";
}

SString getIndexDBFileName(int kind, int language) {
    return InIndexDir(getIndexDBName(kind, language), kDatabaseExtension);
}

SString getUserDBFileName(int kind, int language) {
    return InIndexDir(UserDBName(kind, language));
}

SString getIndexIniName(int kind, int stock, int language) {
    return stock ? InIndexDir(getIndexDBName(kind, language), ".ini") : InIndexDir(UserIniName(kind, language));
}

SString UserDBName(int kind, int language) {
    return FileName(&FormulaFiles::userDatabase, kind, language);
}

SString UserIniName(int kind, int language) {
    return FileName(&FormulaFiles::userIni, kind, language);
}

bool CreateUserFiles() {
    bool complete = MakeFolder(getIndexDir());
    // Before anything is written on top of them.
    FinishReplacingFiles(getIndexDir());
    for (const int language : {kKorean, kEnglish}) {
        for (int kind = 0; kind < kFormulaKindCount; ++kind) {
            const SString database = getUserDBFileName(kind, language);
            const SString ini = getIndexIniName(kind, 0, language);
            complete &= IsFile(database) || DB(database, 0).Save();
            complete &= IsFile(ini) || CIniMemFile(ini).SaveIniFile();
        }
    }
    return complete;
}

}  // namespace vela
