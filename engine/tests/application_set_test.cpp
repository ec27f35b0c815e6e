// Which files of an application each operation takes: the one list of an application set's members.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ApplicationSet.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace {

using jxaccess::MemberScope;
using jxaccess::ViewFiles;

// Fixture that lays an application set out on disk. Write returns the path without extension that
// FindMembers, ExistingMembers and DeleteMembers start from, and Names turns their answer into
// comparable text. gtest builds a new fixture object for each test, so tests do not see each
// other's files, but within one test files stay between calls of Write.
class ApplicationSetTest : public ::testing::Test {
protected:
    // The set "line" with the members `names` (the template always), beside a set whose name only
    // begins alike and a file that is no member.
    std::string Write(const std::vector<std::string>& names) {
        temp.Write("app/line.jxt", enginetest::LineTemplate());
        for (const std::string& name : names) {
            // The directory lists views 1, 3 and 5, while the full set below has V1, V3 and V7 on
            // disk: one view is listed but absent, one present but unlisted. This is what
            // separates ViewFiles::Listed from ViewFiles::OnDisk.
            if (name == "line.yvm")
                temp.Write("app/" + name,
                           enginetest::CrLf({"[VIEWS]", "DEFAULT=1", "VIEW=1,a", "VIEW=3,b", "VIEW=5,c"}));
            else if (name.ends_with('/'))
                std::filesystem::create_directories(temp / "app" / name);
            else
                temp.Write("app/" + name, "x");
        }
        temp.Write("app/lines.jxd", "x");
        temp.Write("app/line.bak", "x");
        return (temp / "app" / "line").string();
    }
    // Pairs the file name as spelled on disk with the extension the engine reports, so
    // "line.JXI|.jxi" pins that a file found in another case keeps its own path but gets the
    // member's usual extension.
    static std::vector<std::string> Names(const std::vector<jxaccess::MemberFile>& members) {
        std::vector<std::string> names;
        for (const jxaccess::MemberFile& m : members)
            names.push_back(files::FileNameOf(m.path) + "|" + m.extension);
        return names;
    }

    jxtest::TempFolder temp;
};

TEST_F(ApplicationSetTest, EachOperationTakesItsMembersWithTheOptionalOnesAbsent) {
    const std::vector<std::string> full = {"line.jxd", "line.JXI", "line.jxn", "line.yvm",
                                           "line.V1",  "line.V3",  "line.V7"};
    struct Case {
        std::string operation;
        std::vector<std::string> onDisk;
        MemberScope scope;
        ViewFiles views;
        std::vector<std::string> taken;
    };
    // Whole vectors are compared, so `taken` fixes the order too: view files, their directory,
    // data, index, counter, then the template. DeleteMembers depends on that order when a file
    // cannot be deleted.
    const std::vector<Case> cases = {
        {"copy of the records, no attribute file",
         full,
         MemberScope::RecordFiles,
         ViewFiles::OnDisk,
         {"line.jxd|.jxd", "line.JXI|.jxi", "line.jxt|.jxt"}},
        {"clearing the records keeps the template and views",
         full,
         MemberScope::DataFiles,
         ViewFiles::Listed,
         {"line.jxd|.jxd", "line.JXI|.jxi", "line.jxn|.jxn"}},
        {"clearing without counter or index",
         {"line.jxd", "line.jxa"},
         MemberScope::DataFiles,
         ViewFiles::Listed,
         {"line.jxd|.jxd"}},
        {"rename or removal: the listed views that exist first",
         full,
         MemberScope::Whole,
         ViewFiles::Listed,
         {"line.V1|.V1", "line.V3|.V3", "line.yvm|.yvm", "line.jxd|.jxd", "line.JXI|.jxi", "line.jxn|.jxn",
          "line.jxt|.jxt"}},
        {"a set the program wrote: every view file on disk",
         full,
         MemberScope::Whole,
         ViewFiles::OnDisk,
         {"line.V1|.V1", "line.V3|.V3", "line.V7|.V7", "line.yvm|.yvm", "line.jxd|.jxd", "line.JXI|.jxi",
          "line.jxn|.jxn", "line.jxt|.jxt"}},
        {"without a views directory no view file is listed",
         {"line.V1", "line.jxa", "line.jxx"},
         MemberScope::Whole,
         ViewFiles::Listed,
         {"line.jxa|.jxa", "line.jxt|.jxt", "line.jxx|.jxx"}},
        {"the template alone", {}, MemberScope::Whole, ViewFiles::OnDisk, {"line.jxt|.jxt"}},
        {"two spellings of a member: the one the engine opens",
         {"LINE.JXD", "line.jxd"},
         MemberScope::RecordFiles,
         ViewFiles::OnDisk,
         {"line.jxd|.jxd", "line.jxt|.jxt"}},
        {"a folder under a member's name is none",
         {"line.jxi/"},
         MemberScope::Whole,
         ViewFiles::OnDisk,
         {"line.jxt|.jxt"}},
    };
    for (const Case& c : cases) {
        // Write adds files and removes none, so without this a member of the previous case would
        // turn up in the next one.
        std::filesystem::remove_all(temp / "app");
        const std::string base = Write(c.onDisk);
        EXPECT_EQ(Names(jxaccess::FindMembers(base, c.scope, c.views)), c.taken) << c.operation;
        std::vector<std::string> paths;
        for (const jxaccess::MemberFile& m : jxaccess::FindMembers(base, c.scope, c.views))
            paths.push_back(m.path);
        // ExistingMembers must give the same paths in the same order as FindMembers.
        EXPECT_EQ(jxaccess::ExistingMembers(base, c.scope, c.views), paths) << c.operation;
    }
}

TEST_F(ApplicationSetTest, TheBaseAnyMemberPathStandsFor) {
    const struct {
        std::string path, base;
    } cases[] = {
        {"/d/LINE.JXT", "/d/LINE"},
        {"/d/line.jxd", "/d/line"},
        {"/d/line.Jxa", "/d/line"},
        {"/d/line", "/d/line"},
        {"/d/line.jxn", "/d/line.jxn"},
        {"/d/line.jxt.old", "/d/line"},
        {"/d/old.jxt/line.jxd", "/d/old.jxt/line"},
    };
    // The member extension is matched in any case and cut off together with what follows it, so
    // "line.jxt.old" gives "line". A counter file's .jxn is not cut, and a folder named old.jxt
    // stays whole because the file name alone is looked at.
    for (const auto& c : cases) EXPECT_EQ(jxaccess::ApplicationBaseOf(c.path), c.base) << c.path;
}

TEST_F(ApplicationSetTest, ADeleteThatMustSucceedRaisesWhereAFileStays) {
    const std::string base = Write({"line.jxd", "line.jxn"});
    // RecordFiles includes the template, so it goes too, while the counter and the similarly named
    // lines.jxd must survive.
    jxaccess::DeleteMembers(base, MemberScope::RecordFiles, jxaccess::IfNotDeleted::Raises);
    EXPECT_FALSE(std::filesystem::exists(temp / "app/line.jxt"));
    EXPECT_FALSE(std::filesystem::exists(temp / "app/line.jxd"));
    EXPECT_TRUE(std::filesystem::exists(temp / "app/line.jxn"));
    EXPECT_TRUE(std::filesystem::exists(temp / "app/lines.jxd"));

    // The index cannot be deleted: the template after it in the list stays too, and the raise names it.
    Write({"line.jxd", "line.jxi"});
    // The hook answers with an errno value for a step that is to fail and 0 for one that may go
    // on. Here the deletion of the index fails with EACCES and other steps run normally.
    files::SetFileStepHookForTesting([](files::FileStep step, const std::string& path) {
        return step == files::FileStep::Delete && path.ends_with("line.jxi") ? EACCES : 0;
    });
    EXPECT_THROW(jxaccess::DeleteMembers(base, MemberScope::RecordFiles, jxaccess::IfNotDeleted::Raises),
                 vb::Error);
    EXPECT_TRUE(std::filesystem::exists(temp / "app/line.jxt"));
    // Without the third argument a failed deletion does not stop the run: the index stays, but the
    // template after it is now deleted.
    EXPECT_NO_THROW(jxaccess::DeleteMembers(base, MemberScope::RecordFiles));
    // An empty hook ends the simulated failure. The checks above are EXPECT, not ASSERT, so this
    // line is reached even when one of them fails.
    files::SetFileStepHookForTesting({});
    EXPECT_FALSE(std::filesystem::exists(temp / "app/line.jxt"));
    EXPECT_TRUE(std::filesystem::exists(temp / "app/line.jxi"));
}

}  // namespace
