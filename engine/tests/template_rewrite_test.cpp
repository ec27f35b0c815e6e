// A script's rewrite of the template (UpdateJXT) writes only over the template the object read, of
// an application that is still there, under the application's write lock.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/RewriteLocks.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

class TemplateRewriteTest : public RecordTest {
protected:
    void SetUp() override {
        Open(a, FileUpdate, LineTemplate());
        Append(a, "20240301", "08:00:00", "L1");
    }
    // The members of app/ by name, with their bytes.
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(temp / "app"))
            files[entry.path().filename().string()] = files::ReadAllBytes(entry.path().string());
        return files;
    }
    static std::string Refused(JXaccess& access) {
        try {
            access.UpdateJXT();
        } catch (const vb::Error& e) {
            return std::to_string(e.Number()) + ": " + e.Description();
        }
        return "written";
    }
    JXaccess a;
};

}  // namespace

// Another program's change of the application meanwhile: the rewrite refuses, names why, and
// leaves every file as that program left it; the application is made again by nobody.
TEST_F(TemplateRewriteTest, ARewriteOverAnotherProgramsChangeRefusesAndWritesNothing) {
    struct Case {
        std::string what;
        std::function<void()> meanwhile;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"template rewritten with another layout",
         [&] { temp.Write("app/line.jxt", LineTemplate({"LOGFILE=other.log"})); },
         "the template was rewritten by another program"},
        {"renamed",
         [&] {
             for (const char* ext : {".jxt", ".jxd", ".jxi"})
                 std::filesystem::rename(temp / "app" / ("line" + std::string(ext)),
                                         temp / "app" / ("moved" + std::string(ext)));
         },
         "the application was renamed or removed"},
        {"removed",
         [&] {
             for (const char* ext : {".jxt", ".jxd", ".jxi"})
                 std::filesystem::remove(temp / "app" / ("line" + std::string(ext)));
         },
         "the application was renamed or removed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(temp / "app");
        Open(a, FileUpdate, LineTemplate());
        Append(a, "20240301", "08:00:00", "L1");
        a.setTitle("Kept current by a script");
        c.meanwhile();
        const auto before = Folder();
        const std::string said = Refused(a);
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(Folder(), before);
    }
}

TEST_F(TemplateRewriteTest, ARewriteOverTheTemplateReadWritesAndOpensAgain) {
    a.setTitle("Shift 2");
    a.UpdateJXT();
    EXPECT_EQ(a.Title(), "Shift 2");
    EXPECT_EQ(a.RecordCount(), 1);
    // A second rewrite goes over the one this object wrote.
    a.setTitle("Shift 3");
    a.UpdateJXT();
    JXaccess reader;
    reader.OpenFile(vb::Variant(Path("app/line")));
    EXPECT_EQ(reader.Title(), "Shift 3");
    EXPECT_FALSE(a.HoldsWriteLock());

    // An object that opened it read-only takes a lock of its own.
    JXaccess readOnly;
    readOnly.OpenFile(vb::Variant(Path("app/line")));
    readOnly.setTitle("Shift 4");
    readOnly.UpdateJXT();
    JXaccess again;
    again.OpenFile(vb::Variant(Path("app/line")));
    EXPECT_EQ(again.Title(), "Shift 4");
    EXPECT_FALSE(std::filesystem::exists(temp / "app/line.jxk"));
}

// Within an add the lock nests: the template is written, the add keeps its record and ends.
TEST_F(TemplateRewriteTest, ARewriteWithinAnAddKeepsTheAdd) {
    a.BeginRecordAdd("");
    a.InitRecord();
    a.setValue(vb::Variant(1), vb::Variant(std::string("2024-03-02")));
    a.setValue(vb::Variant(2), vb::Variant(std::string("09:00:00")));
    a.PutRecord(vb::Variant(0));
    a.setTitle("During the add");
    a.UpdateJXT();
    EXPECT_TRUE(a.HoldsWriteLock());
    EXPECT_TRUE(a.CommitRecordAdd({}));
    EXPECT_FALSE(a.HoldsWriteLock());
    JXaccess reader;
    reader.OpenFile(vb::Variant(Path("app/line")));
    EXPECT_EQ(reader.Title(), "During the add");
    EXPECT_EQ(reader.RecordCount(), 2);
    // The add's later writes compare with the template it wrote, not the one before.
    a.setTitle("After the add");
    a.UpdateJXT();
    reader.OpenFile(vb::Variant(Path("app/line")));
    EXPECT_EQ(reader.Title(), "After the add");
}

// Under the lock another object of this program holds (the editor's save carrying an application's
// views, a script of the program holding it): the change is part of that operation and goes
// through at once.
TEST_F(TemplateRewriteTest, UnderTheLockThisProgramHoldsTheChangeGoesThrough) {
    RewriteLocks held;
    held.Hold(Path("app/line"));
    a.setTitle("Within the program's operation");
    a.UpdateJXT();
    a.ChangeViewsDirectory([&] {
        a.Views()->Add("Daily", 1);
        return true;
    });
    held.ReleaseAll();
    JXaccess reader;
    reader.OpenFile(vb::Variant(Path("app/line")));
    EXPECT_EQ(reader.Title(), "Within the program's operation");
    reader.LoadViewsDirectory();
    ASSERT_EQ(reader.Views()->Count(), 1);
    EXPECT_EQ(reader.Views()->Item(vb::Variant(1))->Name(), "Daily");
}
