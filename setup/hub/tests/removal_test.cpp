/*
 * Checks that the hub's deletions warn with the right text, take exactly the files of the chosen
 * kind and move them to the trash instead of erasing them. The fixture builds one application and
 * one popup in a temporary folder, with the trash redirected beneath it. A test lists the folder,
 * runs a removal and compares the listings, looking in the trash for what went. Locks come from a
 * fake and rename failures from a hook, which lets the tests show that a removal happens as a
 * whole or not at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/RecycleBin.h"
#include "platform/ini/tests/TraceCapture.h"
#include "platform/vb/Error.h"
#include "setup/hub/FileRemoval.h"
#include "setup/hub/tests/HubTestSupport.h"

namespace {

using jxsetup::Removal;

class RemovalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The desktop trash lies under XDG_DATA_HOME, so this keeps the recycled files inside the
        // temporary folder, where InTrash looks for them.
        setenv("XDG_DATA_HOME", (temp_.path() / "xdg").string().c_str(), 1);
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        line1_ = hubtest::WriteApplication(temp_, "LINE1", "Line 1", 42);
        // The view numbers have a gap, so a removal that counted up from 1 and stopped at the
        // first missing number would leave V3 behind.
        hubtest::WriteViews(temp_, "LINE1", {1, 3});
        for (const char* ext : {"JXI", "JXN", "JXA", "JXX"}) temp_.Write(std::string("LINE1.") + ext, "x");
        popup_ = temp_.Write("CODES.YPT", "Codes\r\n").string();
        // CODES.INF is here to be left over: no removal of the popup takes it.
        for (const char* ext : {"YPD", "YPI", "INF"}) temp_.Write(std::string("CODES.") + ext, "x");
        services_.locks = &locks_;
    }
    void TearDown() override {
        // The hook, the quiet mode and the environment variable belong to the process, not to the
        // fixture, and would otherwise reach into later tests.
        files::SetFileStepHookForTesting({});
        ui::headless::SetQuiet(false);
        unsetenv("XDG_DATA_HOME");
    }
    bool InTrash(const std::string& name) const {
        return std::filesystem::exists(temp_ / "xdg/Trash/files" / name);
    }
    // The files of the folder that went since `before`, each of them found in the trash.
    std::vector<std::string> Recycled(const std::vector<std::string>& before) const {
        // The result keeps the order of the earlier listing, not the order in which the files were
        // removed. Expected lists must therefore be written in listing order.
        std::vector<std::string> gone;
        const std::vector<std::string> now = hubtest::Listing(temp_);
        for (const std::string& name : before)
            if (std::find(now.begin(), now.end(), name) == now.end()) {
                gone.push_back(name);
                EXPECT_TRUE(InTrash(name)) << name;
            }
        return gone;
    }

    jxtest::TempFolder temp_;
    std::string line1_, popup_;
    hubtest::FakeLocks locks_;
    jxsetup::RemovalServices services_;
};

TEST_F(RemovalTest, WarningTextsOfTheFourCases) {
    struct Case {
        Removal removal;
        std::string headline, question;
    };
    // The 42 comes from SetUp. The popup counts 0 records although CODES.YPD exists, since that
    // file holds only an "x".
    const std::vector<Case> cases = {
        {Removal::ApplicationData, "Warning!\r\nAll Data will be Lost!",
         "You are about to delete 42 data records associated with the Line 1 Application. Do you wish to "
         "continue?"},
        {Removal::Application, "Warning!\r\nApplication And All Associated Data Will Be Lost!",
         "You are about to delete the Line 1 Application with all 42 data records and the script associated "
         "with "
         "it. Do you wish to continue?"},
        {Removal::PopupData, "Warning!\r\nAll Data Will Be Lost!",
         "You are about to delete 0 data records associated with the Codes Popup. Do you wish to continue?"},
        {Removal::Popup, "Warning!\r\nPopup And All Associated Data Will Be Lost!",
         "You are about to delete the Codes Popup with all 0 data records associated with it. Do you wish to "
         "continue?"},
    };
    for (const Case& c : cases) {
        // Application cases need the path of the .JXT file and popup cases that of the .YPT file,
        // so the path is picked by the kind of removal.
        const bool application = c.removal == Removal::ApplicationData || c.removal == Removal::Application;
        const jxsetup::WarningTexts texts = jxsetup::PrepareWarning(c.removal, application ? line1_ : popup_);
        EXPECT_EQ(texts.headline, c.headline);
        EXPECT_EQ(texts.question, c.question);
    }
    EXPECT_EQ(jxsetup::RemovalFor(true, true), Removal::ApplicationData);
    EXPECT_EQ(jxsetup::RemovalFor(false, false), Removal::Popup);
}

TEST_F(RemovalTest, EachCaseRemovesItsFilesInOrderIntoTheTrash) {
    struct Case {
        Removal removal;
        std::vector<std::string> removed;
    };
    // The cases share one folder and build on each other. ApplicationData takes three files first,
    // so Application finds only the other six; likewise Popup finds only CODES.YPT after
    // PopupData. Changing the order changes the expected lists, and a file that is already gone
    // does not make a removal fail.
    const std::vector<Case> cases = {
        {Removal::ApplicationData, {"LINE1.JXD", "LINE1.JXI", "LINE1.JXN"}},
        {Removal::Application, {"LINE1.JXA", "LINE1.JXT", "LINE1.JXX", "LINE1.V1", "LINE1.V3", "LINE1.YVM"}},
        {Removal::PopupData, {"CODES.YPD", "CODES.YPI"}},
        {Removal::Popup, {"CODES.YPT"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> before = hubtest::Listing(temp_);
        const bool application = c.removal == Removal::ApplicationData || c.removal == Removal::Application;
        // Stops the test on failure, because the following cases count on this one's files being
        // gone.
        ASSERT_TRUE(jxsetup::RemoveFileSet(c.removal, application ? line1_ : popup_, services_));
        EXPECT_EQ(Recycled(before), c.removed);
    }
    for (const char* name : {"LINE1.V1", "LINE1.JXT", "LINE1.JXD", "CODES.YPT"})
        EXPECT_TRUE(InTrash(name)) << name;
    EXPECT_TRUE(files::exists(hubtest::Folder(temp_) + "CODES.INF"));
    EXPECT_TRUE(hubtest::Messages().empty());
}

TEST_F(RemovalTest, DeleteOfTheWholeApplicationInOneGo) {
    schedtest::TraceCapture traces(temp_.path());
    const std::vector<std::string> before = hubtest::Listing(temp_);
    ASSERT_TRUE(jxsetup::RemoveFileSet(Removal::Application, line1_, services_));
    // With no data removal before it, the same call takes nine files: the three data files as well
    // as the six of the definition and its views.
    EXPECT_EQ(Recycled(before),
              (std::vector<std::string>{"LINE1.JXA", "LINE1.JXD", "LINE1.JXI", "LINE1.JXN", "LINE1.JXT",
                                        "LINE1.JXX", "LINE1.V1", "LINE1.V3", "LINE1.YVM"}));
    EXPECT_TRUE(traces.Contains("File Delete Initiated for: " + line1_));
}

TEST_F(RemovalTest, AFileHeldOpenStopsTheRemovalBeforeAnything) {
    // The fake holds resolved paths, so the name goes through files::resolve before it is
    // inserted.
    locks_.held.insert(files::resolve(hubtest::Folder(temp_) + "LINE1.JXN"));
    const std::vector<std::string> before = hubtest::Listing(temp_);
    EXPECT_FALSE(jxsetup::RemoveFileSet(Removal::ApplicationData, line1_, services_));
    // LINE1.JXD and LINE1.JXI are free, but one held file of the set is enough to keep them in
    // place too.
    EXPECT_EQ(hubtest::Listing(temp_), before);
    ASSERT_EQ(hubtest::Messages().size(), 1u);
    EXPECT_NE(hubtest::Messages()[0].find("LINE1.JXN"), std::string::npos);
    EXPECT_TRUE(files::exists(hubtest::Folder(temp_) + "LINE1.JXD"));
}

// A file that cannot be set aside puts back every file set aside before it: nothing is removed.
TEST_F(RemovalTest, AFileThatCannotBeSetAsidePutsEveryFileBack) {
    for (const Removal removal : {Removal::ApplicationData, Removal::Application}) {
        // The hook returns an errno value: 0 lets the step go on, EACCES makes it fail. Only the
        // rename of LINE1.JXI is refused, so the other files of the set can still be moved.
        files::SetFileStepHookForTesting([](files::FileStep step, const std::string& path) {
            return step == files::FileStep::Rename && files::FileNameOf(path) == "LINE1.JXI" ? EACCES : 0;
        });
        const std::vector<std::string> before = hubtest::Listing(temp_);
        ui::headless::Clear();
        EXPECT_FALSE(jxsetup::RemoveFileSet(removal, line1_, services_));
        // The hook goes before the checks, so it cannot affect them. Since the folder is whole
        // again, the second kind of removal starts from the same files.
        files::SetFileStepHookForTesting({});
        EXPECT_EQ(hubtest::Listing(temp_), before);
        // An unchanged listing alone would not show a copy left in the trash, so the trash is
        // checked as well.
        EXPECT_FALSE(InTrash("LINE1.JXD"));
        ASSERT_EQ(hubtest::Messages().size(), 1u);
        EXPECT_NE(hubtest::Messages()[0].find("LINE1.JXI"), std::string::npos) << hubtest::Messages()[0];
    }
}

TEST_F(RemovalTest, AnApplicationWithoutViewsDirectoryLosesNoViewFile) {
    // LINE1.YVM is what leads the removal to the view files. Without it the removal still succeeds
    // and takes the data, but LINE1.V1 stays where it is.
    std::filesystem::remove(temp_ / "LINE1.YVM");
    ASSERT_TRUE(jxsetup::RemoveFileSet(Removal::Application, line1_, services_));
    EXPECT_TRUE(InTrash("LINE1.JXD"));
    EXPECT_TRUE(files::exists(hubtest::Folder(temp_) + "LINE1.V1"));
}

}  // namespace
