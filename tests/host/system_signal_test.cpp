/*
 * Checks that DescribeNotice masks the password in a chart signal's packet.
 */
#include <veladraw/messages.h>
#include <veladraw/system_signal.h>

#include <gmock/gmock.h>

#include <string>

#include "host/notices.h"

namespace vela::host {
namespace {

TEST(SystemSignals, AreListedWithoutThePassword) {
    // The eight characters after the twelve-digit account must come out as asterisks, with the
    // trailing blanks gone.
    const std::string packet = std::string(128, ' ') + "123456789012" + "hunter22" + "0Buy" + std::string(60, ' ');
    const auto listed = DescribeNotice(WM_CHART_SIGNAL, reinterpret_cast<WPARAM>(packet.c_str()), 0);
    EXPECT_THAT(listed.value().GetString(), testing::EndsWith("123456789012 ******** 0Buy"));
}

}  // namespace
}  // namespace vela::host
