// A process locale that writes and reads numbers as Germans do, "1.234,5", and what to compare under it.
#pragma once

#include <veladraw/platform/files.h>
#include <veladraw/platform/form_user.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>
#include <vector>

#include "tests/support/panel_fixture.h"

namespace vela::test {

struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// For the C library and for streams alike. Few machines have the locale, so it is made.
class ScopedCommaLocale {
public:
    ScopedCommaLocale() {
        const CString command = "localedef -i de_DE -f ISO-8859-1 '" + folder_.Path() + "comma'";
        EXPECT_EQ(std::system(command), 0) << "needs Debian's locales package";
        setenv("LOCPATH", folder_.Path(), 1);
        // Not by name: the C library leaks a few bytes when it looks one up for C++ with LOCPATH set.
        std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
        EXPECT_TRUE(std::setlocale(LC_ALL, "comma"));
    }
    ~ScopedCommaLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

private:
    TemporaryFolder folder_;
};

// What every typed field of the next dialog shows; the dialog is then confirmed, which reads them back.
inline void AddNextDialog(PanelRig& rig, std::vector<std::string>& texts) {
    rig.host.GetDesktop().ScriptForm([&](FormUser& user) {
        for (const FormPage& page : user.GetForm().Pages())
            for (const FormColumn& column : page.columns)
                for (const FormSection& section : column)
                    for (const Field* field : section.fields)
                        if (const auto* typed = dynamic_cast<const TypedField*>(field))
                            texts.push_back(typed->Text().Std());
    });
}

}  // namespace vela::test
