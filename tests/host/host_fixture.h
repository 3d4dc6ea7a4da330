/*
 * Gives host tests a fixed English setting, a temporary current folder that doubles as the module
 * folder, and helpers to write files there and to match an InputError by part of its message.
 */
#pragma once

#include <veladraw/platform/files.h>
#include <veladraw/velalib/paths.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/error.h"
#include "tests/support/current_folder.h"
#include "tests/support/scoped_language.h"

namespace vela::host {

// In English, with a folder of its own for the user's files and the test's.
class HostTest : public testing::Test {
protected:
    // Set in the constructor's body, once folder_ exists, and cleared in the destructor's before
    // folder_ goes.
    HostTest() { SetModuleDir(folder_.Path()); }
    ~HostTest() override { SetModuleDir(""); }

    std::string PathOf(const char* name) const { return (folder_.Path() + name).Std(); }
    std::string Write(const char* name, std::string_view content) const {
        EXPECT_TRUE(WriteWholeFile(PathOf(name), content));
        return PathOf(name);
    }

private:
    ScopedLanguage language_{kEnglish};
    TemporaryCurrentFolder folder_;
};

inline auto Refuses(const std::string& message) {
    return testing::ThrowsMessage<InputError>(testing::HasSubstr(message));
}

}  // namespace vela::host
