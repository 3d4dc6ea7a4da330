/*
 * Measures how long a panel needs to take over a folder of old formulas. ConvertFormulas sets up a
 * headless host and a panel, has WriteOldFolder fill a folder below the host's own, and then times
 * ConvertUserIndex alone. Any failing step throws, so a returned number always stands for a
 * conversion that reported success.
 */
#include "bench/conversion.h"

#include <veladraw/headless.h>
#include <veladraw/panel.h>
#include <veladraw/platform/files.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace vela::bench {
namespace {

// An old folder of technical indices in both languages, each with its own expression, named in its catalogue.
void WriteOldFolder(const CString& folder, int count) {
    for (const int language : {kKorean, kEnglish}) {
        DB database(folder + UserDBName(0, language), 0);
        std::string catalogue = "[Mine]\n";
        for (int n = 0; n < count; ++n) {
            const std::string name = "Formula" + std::to_string(n);
            database.AddNew();
            database.SetStr("IndexName", name.c_str());
            // The averages run through the lengths 1 to 200 and start over: formula 199 gets 200,
            // formula 200 gets 1 again.
            database.SetStr("Expression0", ("avg(C, " + std::to_string(n % 200 + 1) + ")").c_str());
            catalogue += name + "=\n";
        }
        if (!database.Save() || !WriteWholeFile(folder + UserIniName(0, language), catalogue))
            throw std::runtime_error("cannot write the old formulas");
    }
}

}  // namespace

double ConvertFormulas(int count) {
    HeadlessHost host(640, 480);
    SPanel panel(host.Window());
    const CString old = host.Folder() + "old/";
    if (!MakeFolder(old))
        throw std::runtime_error("cannot make the old folder");
    WriteOldFolder(old, count);
    // Started only now, so that neither the host nor the writing of the files counts.
    const auto start = std::chrono::steady_clock::now();
    if (!panel.ConvertUserIndex(old, host.Folder()))
        throw std::runtime_error("the conversion failed");
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    return taken.count();
}

}  // namespace vela::bench
