/*
 * Checks that renaming an application, popup or directory list moves its whole set of files or
 * none of them. The tests go through ConfirmRename and compare folder listings from before and
 * after, together with the titles and texts of the boxes shown. Refusals come from the name
 * itself, from files already at the new name or from a held file, and leave the listing as it was.
 * Failures in the middle of the moves are forced by a hook on the rename step, which must be taken
 * off again before recovery or later file work is tested. One test goes on to open the
 * application, because that is where an unfinished roll back is completed.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "setup/hub/FileRename.h"
#include "setup/hub/tests/HubTestSupport.h"

namespace {

class RenameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        hubtest::WriteApplication(temp_, "LINE1", "Line 1");
        temp_.Write("line1.jxd", "records");
        hubtest::WriteViews(temp_, "LINE1", {1, 3});
        for (const char* ext : {"jxn", "JXI", "jxx", "JXA"}) temp_.Write(std::string("LINE1.") + ext, "x");
        // The services get a pointer to locks_, which is declared before services_ and so outlives
        // it. A test can add held files after this point and they still count.
        services_ = jxsetup::DefaultRenameServices(&locks_);
    }
    void TearDown() override {
        // Also covers a test that ended early at an ASSERT with its hook still set.
        files::SetFileStepHookForTesting({});
        ui::headless::SetQuiet(false);
    }
    std::string Folder() const { return hubtest::Folder(temp_); }
    // The result says whether the rename dialog may close, not whether files moved: an invalid
    // name gives true with nothing renamed, a name already in use gives false.
    bool Confirm(const std::string& file, const std::string& name) {
        return jxsetup::ConfirmRename(Folder(), file, name, services_);
    }
    // The titles tell the kinds of refusal apart: "Invalid Filename!" for a name in use, "File
    // Locked!" for a move that was prevented or failed.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const ui::Shown& shown : ui::headless::Log()) titles.push_back(shown.title);
        return titles;
    }

    jxtest::TempFolder temp_;
    hubtest::FakeLocks locks_;
    jxsetup::RenameServices services_;
};

TEST_F(RenameTest, ApplicationWithViewsGetsTheNewNameEverywhere) {
    // Read before the move, to show below that the views directory arrives byte for byte
    // unchanged.
    const std::string yvm = files::ReadAllBytes(Folder() + "LINE1.YVM");
    EXPECT_TRUE(Confirm("LINE1.JXT", "NEW"));
    // The new names get lower-case extensions whatever the old spelling was, except the view
    // files, which keep .V1 and .V3.
    EXPECT_EQ(hubtest::Listing(temp_),
              (std::vector<std::string>{"NEW.jxa", "NEW.jxd", "NEW.jxi", "NEW.jxn", "NEW.jxt", "NEW.jxx",
                                        "NEW.V1", "NEW.V3", "NEW.yvm"}));
    EXPECT_EQ(files::ReadAllBytes(Folder() + "NEW.yvm"), yvm);
    EXPECT_NE(files::ReadAllBytes(Folder() + "NEW.jxt").find("TITLE = Line 1"), std::string::npos);
    EXPECT_TRUE(hubtest::Messages().empty());
}

TEST_F(RenameTest, RefusedNamesMoveNothing) {
    struct Case {
        std::string name;
        // The expected result of Confirm.
        bool closes;
        std::string message;
    };
    // "line1" collides with LINE1 because case is ignored. In the names with a dollar sign the
    // whole prefix is cut off to find the owner: "$temp$line1" belongs to line1, not to
    // temp$line1. "$LINE2" is refused although the folder has no application LINE2.
    const std::vector<Case> cases = {
        {"line1", false, "File Already Exist. Rename Operation has been canceled"},
        {"a;b", true, "Invalid Filename"},
        {"a!b", true, "Invalid Filename"},
        {"", true, "Invalid Filename"},
        {"   ", true, "Invalid Filename"},
        {"..", true, "Invalid Filename"},
        {"x/y", true, "Invalid Filename"},
        // The name of another application's temporary set, which that one's writers remove.
        {"$LINE2", false,
         "The name $LINE2 is that of a temporary set of the application LINE2 and no name "
         "for an application: nothing is written to it"},
        {"$temp$line1", false,
         "The name $temp$line1 is that of a temporary set of the application line1 and "
         "no name for an application: nothing is written to it"},
        {"$JXE$x", false,
         "The name $JXE$x is that of a temporary set of the application x and no name for "
         "an application: nothing is written to it"},
    };
    const std::vector<std::string> before = hubtest::Listing(temp_);
    for (const Case& c : cases) {
        // Drops the message of the case before, since the check below expects exactly one.
        ui::headless::Clear();
        EXPECT_EQ(Confirm("LINE1.JXT", c.name), c.closes) << c.name;
        EXPECT_EQ(hubtest::Messages(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(hubtest::Listing(temp_), before) << c.name;
    }
}

TEST_F(RenameTest, AStrayFileOfTheNewNameRefusesBeforeAnyMove) {
    // There is no NEW.jxt, so no application of that name exists; a single file with one of the
    // set's extensions is enough to refuse.
    temp_.Write("NEW.jxi", "stray");
    const std::vector<std::string> before = hubtest::Listing(temp_);
    EXPECT_FALSE(Confirm("LINE1.JXT", "NEW"));
    EXPECT_EQ(hubtest::Messages(),
              std::vector<std::string>{"File Already Exist. Rename Operation has been canceled"});
    EXPECT_EQ(Titles(), std::vector<std::string>{"Invalid Filename!"});
    EXPECT_EQ(hubtest::Listing(temp_), before);
}

// Fails every rename of a file whose name is one of `names`.
void FailRenamesOf(const std::vector<std::string>& names) {
    // The names are captured by value because the hook runs after this function has returned. The
    // path is the one being renamed from and is compared with exact case: "LINE1.JXI" stops a move
    // forward, "NEW.jxx" a move back.
    files::SetFileStepHookForTesting([names](files::FileStep step, const std::string& path) {
        if (step != files::FileStep::Rename) return 0;
        for (const std::string& name : names)
            if (files::FileNameOf(path) == name) return EACCES;
        return 0;
    });
}

TEST_F(RenameTest, AFailedMoveIsRolledBack) {
    FailRenamesOf({"LINE1.JXI"});
    const std::vector<std::string> before = hubtest::Listing(temp_);
    EXPECT_FALSE(Confirm("LINE1.JXT", "NEW"));
    files::SetFileStepHookForTesting({});
    // Files moved before the failing one must have their old names again, each in its old
    // spelling.
    EXPECT_EQ(hubtest::Listing(temp_), before);
    EXPECT_EQ(Titles(), std::vector<std::string>{"File Locked!"});
    EXPECT_NE(hubtest::Messages().at(0).find("The Application files are locked by another process."),
              std::string::npos);
}

// A file that cannot be given back its old name stays with the journal beside both names: the next
// program to open the application under either of them puts every file back.
TEST_F(RenameTest, AFailedRollBackIsFinishedByTheNextOpenOfEitherName) {
    for (const char* opened : {"LINE1", "NEW"}) {
        // Taken anew in each round. The second round works only because the open at the end of the
        // first has restored the folder.
        const std::vector<std::string> before = hubtest::Listing(temp_);
        ui::headless::Clear();
        // The first name stops the rename midway and the second stops the roll back. This needs
        // the .jxx file to be moved before the .JXI file; otherwise NEW.jxx would not exist yet
        // and nothing would be left to repair.
        FailRenamesOf({"LINE1.JXI", "NEW.jxx"});
        EXPECT_FALSE(Confirm("LINE1.JXT", "NEW"));
        files::SetFileStepHookForTesting({});
        // The first message reports the failed rename, the second the failed roll back. The count
        // is asserted because the next line indexes the second.
        ASSERT_EQ(hubtest::Messages().size(), 2u) << opened;
        EXPECT_NE(hubtest::Messages()[1].find("the next program to open the application"), std::string::npos)
            << hubtest::Messages()[1];
        EXPECT_TRUE(files::exists(Folder() + "NEW.jxx")) << opened;
        jxaccess::JXaccess reader;
        // Opening is what triggers the repair, so the hook has to be gone by now. The equal
        // listing below also shows that the journal is removed afterwards.
        reader.OpenFile(vb::Variant(Folder() + opened));
        reader.CloseFile();
        EXPECT_EQ(hubtest::Listing(temp_), before) << opened;
    }
}

TEST_F(RenameTest, AFileHeldOpenMovesNothing) {
    // The file on disk is line1.jxd; the lock is registered through files::resolve under the
    // upper-case name.
    locks_.held.insert(files::resolve(Folder() + "LINE1.JXD"));
    const std::vector<std::string> before = hubtest::Listing(temp_);
    EXPECT_FALSE(Confirm("LINE1.JXT", "NEW"));
    EXPECT_EQ(hubtest::Listing(temp_), before);
    EXPECT_EQ(Titles(), std::vector<std::string>{"File Locked!"});
}

TEST_F(RenameTest, AQuestionMarkFailsAtTheFirstMove) {
    const std::vector<std::string> before = hubtest::Listing(temp_);
    // Unlike ";" and "!", a question mark is not turned down as an invalid name. The attempt ends
    // under the title of a failed move, and Confirm returns false.
    EXPECT_FALSE(Confirm("LINE1.JXT", "a?b"));
    EXPECT_EQ(hubtest::Listing(temp_), before);
    EXPECT_EQ(Titles(), std::vector<std::string>{"File Locked!"});
}

TEST_F(RenameTest, PopupWithoutIndexAndDirectoryList) {
    // There is no codes.YPI: a popup lacking a file of its set can still be renamed.
    temp_.Write("codes.ypt", "Codes\r\n");
    temp_.Write("codes.YPD", "x");
    temp_.Write("codes.inf", "x");
    temp_.Write("plant.dir", "[DIRECTORY]\r\n");
    EXPECT_TRUE(Confirm("codes.ypt", "Defects"));
    // Every file of the popup, its settings file too, each extension spelled as it was.
    std::vector<std::string> popup;
    for (const std::string& name : hubtest::Listing(temp_))
        if (name.starts_with("Defects.") || name.starts_with("codes.")) popup.push_back(name);
    EXPECT_EQ(popup, (std::vector<std::string>{"Defects.inf", "Defects.YPD", "Defects.ypt"}));
    EXPECT_TRUE(Confirm("plant.dir", "Site"));
    // A directory list gets the extension .DIR in upper case, whereas the popup's files kept
    // theirs.
    EXPECT_TRUE(files::exists(Folder() + "Site.DIR"));
    // A change of case alone counts as a name in use and is refused.
    EXPECT_FALSE(Confirm("Site.DIR", "site"));
    EXPECT_EQ(hubtest::Messages(),
              std::vector<std::string>{"File Already Exist. Rename Operation has been canceled"});
}

// The hub's removal of a popup leaves its settings file: alone at the new name, it names no popup
// and makes way, to the trash, for the settings file of the popup renamed there; beside any other
// file of a popup it refuses the rename as that file does.
TEST_F(RenameTest, ASettingsFileLeftAloneAtTheNewNameMakesWayForThePopupsOwn) {
    setenv("XDG_DATA_HOME", (temp_.path() / "xdg").c_str(), 1);
    struct Case {
        std::vector<std::string> left;  // files of the new name before the rename
        bool renamed;
    };
    const std::vector<Case> cases = {{{"DEFECTS.INF"}, true}, {{"DEFECTS.INF", "DEFECTS.YPD"}, false}};
    for (const Case& c : cases) {
        ui::headless::Clear();
        // Clears what the previous case left under both names. Otherwise the DEFECTS files of the
        // successful rename would make the second case refuse for the wrong reason.
        for (const std::string& name : hubtest::Listing(temp_))
            if (name.starts_with("DEFECTS.") || name.starts_with("CODES."))
                files::deleteFile(Folder() + name);
        // The contents differ, "left" against "codes settings", so the check after the rename can
        // tell which settings file ended up at the new name.
        for (const std::string& name : c.left) temp_.Write(name, "left");
        for (const char* ext : {"YPT", "YPD", "YPI"}) temp_.Write(std::string("CODES.") + ext, "codes");
        temp_.Write("CODES.INF", "codes settings");
        EXPECT_EQ(Confirm("CODES.YPT", "DEFECTS"), c.renamed) << c.left.size();
        std::vector<std::string> defects, codes;
        for (const std::string& name : hubtest::Listing(temp_)) {
            if (name.starts_with("DEFECTS.")) defects.push_back(name);
            if (name.starts_with("CODES.")) codes.push_back(name);
        }
        if (c.renamed) {
            EXPECT_EQ(defects,
                      (std::vector<std::string>{"DEFECTS.INF", "DEFECTS.YPD", "DEFECTS.YPI", "DEFECTS.YPT"}));
            EXPECT_EQ(codes, std::vector<std::string>{});
            EXPECT_EQ(files::ReadAllBytes(Folder() + "DEFECTS.INF"), "codes settings");
            // The settings file that made way must be recoverable, not overwritten by the one that
            // took its name.
            EXPECT_TRUE(std::filesystem::exists(temp_.path() / "xdg/Trash/files/DEFECTS.INF"));
            EXPECT_EQ(hubtest::Messages(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(defects, c.left);
            EXPECT_EQ(codes, (std::vector<std::string>{"CODES.INF", "CODES.YPD", "CODES.YPI", "CODES.YPT"}));
            EXPECT_EQ(hubtest::Messages(),
                      std::vector<std::string>{"File Already Exist. Rename Operation has been canceled"});
        }
    }
    unsetenv("XDG_DATA_HOME");
}

TEST(RenameTexts, CaptionsPromptsAndKinds) {
    EXPECT_EQ(jxsetup::KindOfFile("line1.jxt"), jxsetup::RenameKind::Application);
    EXPECT_EQ(jxsetup::KindOfFile("A.YPT"), jxsetup::RenameKind::Popup);
    EXPECT_EQ(jxsetup::KindOfFile("A.dir"), jxsetup::RenameKind::Dir);
    EXPECT_EQ(jxsetup::TextsFor(jxsetup::RenameKind::Popup).caption, "Rename Popup");
    EXPECT_EQ(jxsetup::TextsFor(jxsetup::RenameKind::Dir).prompt,
              "Please Enter New DIR Filename Without an Extension:");
    // A space within a name is accepted, while a name of spaces only is refused in
    // RefusedNamesMoveNothing.
    EXPECT_TRUE(jxsetup::Check_Filename("with space"));
}

}  // namespace
