/*
 * Checks that stored names show up in the next read, and that the login name stands in while no
 * user name is stored.
 */
#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "support/ReportSettings.h"
#include "testing/TempFolder.h"

namespace {

TEST(ReportSettings, StoredNamesElseTheLoginName) {
    jxtest::TempFolder temp;
    auto defaults = support::ReadReportPeople();
    EXPECT_EQ(defaults.user, support::LoginName());
    EXPECT_EQ(defaults.company, "");

    auto key = registry::CreateKey(support::kVersionListerKey);
    key.SetString("CompanyName", "Acme");
    EXPECT_EQ(support::ReadReportPeople().company, "Acme");
    // Storing the company alone leaves the fallback for the user in force.
    EXPECT_EQ(support::ReadReportPeople().user, support::LoginName());
    key.SetString("username", "Quality Lab");
    EXPECT_EQ(support::ReadReportPeople().user, "Quality Lab");
}

}  // namespace
