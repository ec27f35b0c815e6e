// A script of the add program that keeps the template's title current (JXfile.UpdateJXT in its
// JXADD_BeforeUpdate hook, before the add takes its lock) while another program changes the
// application: the editor's save that changes the record layout, an export Create New into it, the
// hub's rename and removal. The rewrite never puts the template it read over the other program's
// files, never brings an application back, and says why it wrote nothing; every program that
// reports success has its records in place once.
#include <gtest/gtest.h>

#include "setup/hub/FileRemoval.h"
#include "setup/hub/FileRename.h"
#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

constexpr const char* kRefusedRewrite = "the template was rewritten by another program";
constexpr const char* kGone = "the application was renamed or removed";

class ScriptTemplateRewriteTest : public WritersFixture {
protected:
    // The add program's script for `name`: the tag from the first parameter; then it tells the test
    // it is in its hook, waits to be let go, and rewrites the template with a new title.
    void WriteRewritingScript(const std::string& name) const {
        files::WriteAllBytes(Path(name + ".jxx"),
                             "Function JXADD_BeforeUpdate(a)\r\n"
                             "  JXfile.Value(3) = CLng(Parms(1).Value)\r\n"
                             "  Dim io, t\r\n"
                             "  Set io = CreateObject(\"jxCOMsrv.jxCOMsrvClass\")\r\n"
                             "  io.WriteOutputFile \"" +
                                 Path("hook.ready") +
                                 "\", \"ready\"\r\n"
                                 "  t = Timer\r\n"
                                 "  Do While io.ReadInputFile(\"" +
                                 Path("hook.go") +
                                 "\") = \"\" And Timer - t < 60\r\n"
                                 "  Loop\r\n"
                                 "  JXfile.Title = \"Kept current\"\r\n"
                                 "  JXfile.UpdateJXT\r\n"
                                 "End Function\r\n");
    }
    // The add program adding `tag` to `name`, held in its hook until LetGo.
    AddRun StartHeldAdd(const std::string& name, int tag) const {
        std::filesystem::remove(Path("hook.ready"));
        std::filesystem::remove(Path("hook.go"));
        WriteRewritingScript(name);
        return Add(name, tag);
    }
    static void LetGo(const std::string& go) { files::WriteAllBytes(go, "go"); }
    std::string Title(const std::string& name) const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path(name)));
        return a.Title();
    }
    // The expected tags: `tags`, and `added` when the add program said it added it.
    static TagCounts WithAdd(const std::vector<int>& tags, int added, int addEnd) {
        return Each(addEnd == 0 ? Joined(tags, {added}) : tags);
    }
};

// The add program opens the application while the editor's save is at its commit, past its look
// for programs that hold the files: the script's rewrite comes while the commit runs (it waits for
// the save's lock), or once the save has ended.
TEST_F(ScriptTemplateRewriteTest, BesideTheEditorsSaveThatChangesTheLayout) {
    int round = 0;
    for (const bool during : {true, false}) {
        SCOPED_TRACE(during ? "during the commit" : "after the save");
        const std::string name = "Line" + std::to_string(++round);
        const std::vector<int> tags = Range(1, 5);
        CreateTagged(name, tags);
        const int tag = 100 + round;
        std::filesystem::remove(Path("hook.ready"));
        const std::string reached = Path(name + ".reached"), ready = Path("hook.ready");
        // At the first step of its journal the save waits for the add to be in its hook.
        const AddRun save = StartSaveHeldAtItsJournal(name, reached, ready);
        ASSERT_TRUE(WaitForFile(reached)) << Said(save);
        const AddRun add = StartHeldAdd(name, tag);
        ASSERT_TRUE(WaitForFile(ready)) << Said(add);
        if (during) LetGo(Path("hook.go"));
        const int saveEnd = WaitFor(save);
        if (!during) LetGo(Path("hook.go"));
        const int addEnd = WaitFor(add);
        EXPECT_EQ(saveEnd, 0) << Said(save);
        EXPECT_NE(Said(add).find(kRefusedRewrite), std::string::npos) << Said(add);
        // The editor's template stays, over records of its layout.
        EXPECT_EQ(Variables(name), (std::vector<std::string>{"Date", "Time", "Tag", "Width"}));
        EXPECT_EQ(Title(name), name);
        EXPECT_EQ(Tags(name), WithAdd(tags, tag, addEnd)) << Said(add);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
}

TEST_F(ScriptTemplateRewriteTest, BesideAnExportCreateNewIntoTheApplication) {
    // Feed: one variable more than Out, so its records are longer.
    const std::vector<int> feedTags = Range(50, 3);
    CreateApplication("Feed", {{"Tag", "N", 8}, {"Width", "N", 6}}, {});
    files::WriteAllBytes(Path("Feed.jxx"), "");
    Append("Feed", feedTags);
    CreateTagged("Out", Range(1, 4));
    const AddRun add = StartHeldAdd("Out", 200);
    ASSERT_TRUE(WaitForFile(Path("hook.ready"))) << Said(add);
    const int exportEnd = WaitFor(StartExport("Feed", "Out", kCreateNew, "export"));
    LetGo(Path("hook.go"));
    const int addEnd = WaitFor(add);
    ASSERT_EQ(exportEnd, 0);
    EXPECT_NE(Said(add).find(kRefusedRewrite), std::string::npos) << Said(add);
    EXPECT_EQ(Variables("Out"), (std::vector<std::string>{"Date", "Time", "Tag", "Width"}));
    EXPECT_EQ(Tags("Out"), WithAdd(feedTags, 200, addEnd)) << Said(add);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// The hub renames or removes the application while the script is in its hook: the rewrite makes
// nothing under the old name and says the application went.
TEST_F(ScriptTemplateRewriteTest, AfterTheHubRenamedOrRemovedTheApplication) {
    struct Case {
        const char* what;
        std::function<bool(const std::string& name)> hub;
        const char* to;  // the name the records are under afterwards; "" for none
    };
    const std::vector<Case> cases = {
        {"renamed",
         [&](const std::string& name) {
             return jxsetup::ConfirmRename(temp.path().string() + "/", name + ".JXT", name + "N",
                                           jxsetup::DefaultRenameServices(nullptr));
         },
         "N"},
        {"removed",
         [&](const std::string& name) {
             return jxsetup::RemoveFileSet(jxsetup::Removal::Application, Path(name + ".JXT"),
                                           jxsetup::DefaultRemovalServices(nullptr));
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = std::string("Gone") + c.what;
        const std::vector<int> tags = Range(1, 3);
        CreateTagged(name, tags);
        const AddRun add = StartHeldAdd(name, 300);
        ASSERT_TRUE(WaitForFile(Path("hook.ready"))) << Said(add);
        ASSERT_TRUE(c.hub(name));
        LetGo(Path("hook.go"));
        const int addEnd = WaitFor(add);
        EXPECT_NE(addEnd, 0);
        EXPECT_NE(Said(add).find(kGone), std::string::npos) << Said(add);
        for (const char* extension : {".jxt", ".jxd", ".jxi", ".jxk", ".jxp"})
            EXPECT_FALSE(files::exists(Path(name + extension))) << extension << ": " << Said(add);
        if (*c.to) {
            EXPECT_EQ(Tags(name + c.to), Each(tags));
            EXPECT_EQ(Title(name + c.to), name);
        }
    }
}

// Within the add, its lock held: the rewrite nests in it, and the add ends with its record and its
// transaction line.
TEST_F(ScriptTemplateRewriteTest, WithinTheAddTheRewriteNestsInItsLock) {
    CreateTagged("Line", Range(1, 2));
    files::WriteAllBytes(
        Path("Line.jxx"),
        "Function JXADD_BeforeUpdate(a)\r\n  JXfile.Value(3) = CLng(Parms(1).Value)\r\nEnd Function\r\n"
        "Function JXADD_DuringUpdate(a)\r\n  JXfile.Title = \"During the add\"\r\n"
        "  JXfile.UpdateJXT\r\nEnd Function\r\n");
    const AddRun add = Add("Line", 9);
    EXPECT_EQ(WaitFor(add), 0) << Said(add);
    EXPECT_EQ(Title("Line"), "During the add");
    EXPECT_EQ(Tags("Line"), Each({1, 2, 9}));
    EXPECT_EQ(AuditTags("Line"), Each({9}));
    EXPECT_FALSE(files::exists(Path("Line.jxp")));
}

}  // namespace
}  // namespace jxutil::testing
