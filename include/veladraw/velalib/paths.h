// Where the library's files are. Folders end in a separator; a backslash in a path counts as one.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/foundation/string.h>

namespace vela {

// The folder of the running program unless the host has named another; the empty text goes back to that.
VELA_API SString getModuleDir();
VELA_API void SetModuleDir(const CString& folder);
// The folder of the formula files and "ChartTool.ini": "Index" in the module folder unless the host has named another.
VELA_API SString getIndexDir();
VELA_API void SetIndexDir(const CString& folder);

VELA_API SString GetCombinedPath(const CString& folder, const CString& name);
// Non-zero when the path names a file.
VELA_API int FileExist(const CString& path);

// Formulas are kept by kind (0 index, 1 condition search, 2 bull/bear, 3 system, 4 function) and by language: a stock
// database and a user database, each with an ini file whose sections group the names. Another kind gives empty names.
constexpr int kFormulaKindCount = 5;

// "index", "esearch", ...: the stock database without folder and extension.
VELA_API SString getIndexDBName(int kind, int language = GetLangType());
// ".vdb" for every kind.
VELA_API SString getIndexDBExt(int kind);
// Whole paths, extension included.
VELA_API SString getIndexDBFileName(int kind, int language = GetLangType());
VELA_API SString getUserDBFileName(int kind, int language = GetLangType());
// The ini file of the stock formulas when `stock` is non-zero, else that of the user's.
VELA_API SString getIndexIniName(int kind, int stock, int language = GetLangType());

// Without folder: "indexu.vdb" and "userindex.ini", "eindexu.vdb" and "euserindex.ini", ...
VELA_API SString UserDBName(int kind, int language);
VELA_API SString UserIniName(int kind, int language);

// Creates the formula folder and, empty, each user file that it lacks. False when one could not be made.
VELA_API bool CreateUserFiles();

}  // namespace vela
