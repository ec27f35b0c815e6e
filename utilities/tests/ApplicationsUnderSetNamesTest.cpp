// Applications of their own under the names of another application's temporary sets ("$TEMP$Line1",
// "$JXE$Line1", "$ARCHIVE$Line1", "$JXM$Line1": made before such names were refused, or by hand) stay
// whole beside Line1 through every writer of Line1: an add, a reorganise, an export's Create New onto
// it. A writer that would write its own set there is refused, naming it; no file of either changes.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/vb/Error.h"
#include "testing/MemberFiles.h"
#include "utilities/ReorgClass.h"
#include "utilities/tests/AddProgram.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

constexpr const char* kSetNames[] = {"$TEMP$Line1", "$JXE$Line1", "$ARCHIVE$Line1", "$JXM$Line1"};

class ApplicationsUnderSetNamesTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        line1 = CreateApplication("Line1", {{"Width", "N", 6, 2}},
                                  {{"2004-03-01", "08:15:00", {vb::Variant(10.25)}},
                                   {"2004-03-01", "08:16:00", {vb::Variant(11.5)}}});
        press = CreateApplication("Press", {{"Width", "N", 6, 2}},
                                  {{"2004-03-01", "09:00:00", {vb::Variant(3.0)}}});
        for (const char* name : kSetNames)
            for (const char* extension : {".jxt", ".jxd", ".jxi"})
                std::filesystem::copy_file(temp / ("Line1" + std::string(extension)),
                                           temp / (name + std::string(extension)));
    }
    // The files of the applications under the sets' names.
    std::map<std::string, std::string> Theirs() const {
        std::map<std::string, std::string> files;
        for (const auto& [name, bytes] : jxtest::FilesBelow(temp.path()))
            if (name.starts_with("$")) files[name] = bytes;
        return files;
    }

    std::string line1, press;
};

TEST_F(ApplicationsUnderSetNamesTest, AnAddToTheApplicationLeavesThemWhole) {
    const auto before = Theirs();
    const AddRun add = StartAdd(Path("Line1.jxt"), Path("add.txt"));
    EXPECT_EQ(WaitFor(add), 0) << files::ReadAllBytes(Path("add.txt"));
    EXPECT_EQ(Theirs(), before);
}

TEST_F(ApplicationsUnderSetNamesTest, AReorganiseIsRefusedAndChangesNothing) {
    const auto before = jxtest::FilesBelow(temp.path());
    ReorgClass reorg;
    reorg.Template = line1;
    try {
        reorg.Execute();
        ADD_FAILURE() << "reorganised";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Description(), Path("$TEMP$Line1") +
                                       " is an application of its own under the name of a temporary set of " +
                                       Path("Line1") + ": nothing is written over it");
    }
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp.path())), std::vector<std::string>{});
}

// The export program, as a scheduler runs a procedure file: Create New onto Line1 would write its
// new application as "$JXE$Line1".
TEST_F(ApplicationsUnderSetNamesTest, AnExportCreatingTheApplicationIsRefusedAndChangesNothing) {
    exporter.Template = press;
    exporter.View = "ALL";
    exporter.DBtype = kTargetApplication;
    exporter.Database = line1;
    exporter.Action = 0;
    exporter.INIfilename = Path("x.EXP");
    exporter.SaveINIfile();
    const auto before = jxtest::FilesBelow(temp.path());
    const std::string errors = Path("errors.txt");
    const int status = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 '" +
                                    std::string(JX_UTILITIES_PROGRAM) + "' EXPORT '" + Path("x.EXP") +
                                    "' 2>'" + errors + "' </dev/null")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string said = files::ReadAllBytes(errors);
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(said.find(Path("$JXE$Line1") + " is an application of its own"), std::string::npos) << said;
    auto after = jxtest::FilesBelow(temp.path());
    after.erase("errors.txt");
    EXPECT_EQ(jxtest::ChangedFiles(before, after), std::vector<std::string>{});
}

}  // namespace
}  // namespace jxutil::testing
