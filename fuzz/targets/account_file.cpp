/*
 * Gives the input to a panel's account list twice, first through the default account file and then
 * directly as text. The module folder and password decoder are set before that file is named and
 * read, and emptied again at the end.
 */
#include <veladraw/velalib/account_file.h>
#include <veladraw/velalib/passwords.h>
#include <veladraw/velalib/paths.h>

#include "fuzz/targets/targets.h"

namespace vela::fuzz {

bool RunAccountFile(Stage& stage, std::string_view input) {
    SetModuleDir(stage.host.Folder());
    SetPasswordDecoder([](const CString& field) { return field; });
    MakeFolder(stage.PathOf("Data"));
    const InputFile file(NativePath(DefaultAccountFile()), input);

    const auto panel = stage.EmptyPanel();
    panel->SetAccountListFromFile("");
    // Noted before the dialog and the second list can change it.
    const bool listed = panel->accountList.GetSize() > 0;
    stage.host.GetDesktop().ScriptForm();
    panel->ShowFrmSelAccListDlg();
    panel->SetAccountList(input, "0");

    SetPasswordDecoder({});
    SetModuleDir("");
    return listed;
}

Seeds AccountFileSeeds(Stage&) {
    const tagAccountRecord records[] = {{"GROUP0", "1234567890", "abcd", "First  "}, {"GROUP1", "22", "", "Second"}};
    return {std::string(reinterpret_cast<const char*>(records), sizeof records)};
}

}  // namespace vela::fuzz
