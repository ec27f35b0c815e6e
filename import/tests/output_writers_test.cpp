// Every program's writer of a file named by a user, a script, a procedure, a template or a settings
// file (the census in engine/MemberTargets.h), through the rule it takes: none of them writes into
// a file of an application, through a link to one, into the settings store, a FIFO or a folder, and
// none makes an application under a name of another application's temporary set.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Leftovers.h"
#include "engine/MemberTargets.h"
#include "engine/TransactionPath.h"
#include "liveserver/ValueFile.h"
#include "liveserver/jxCOMsrvClass.h"
#include "platform/fs/File.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"
#include "popup/ExcelExport.h"
#include "scheduler/LogFileTarget.h"
#include "testing/FileStepFaults.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"
#include "viewer/shell/OutputFile.h"

namespace outputwriterstest {
namespace {

using Rule = std::function<void(const std::string& path, const std::string& ownBase)>;

struct Writer {
    const char* name;
    Rule rule;
};

Rule OutputFileRule(const char* key) {
    return [key](const std::string& path, const std::string&) { jxaccess::RefuseOutputFile(key, path); };
}

// A writer's own check, where it has one: the row follows what the writer calls.
Rule CheckOf(void (*check)(const std::string& path)) {
    return [check](const std::string& path, const std::string&) { check(path); };
}

// A file a program empties or appends to by its name alone: no link either.
Rule UnlinkedOutputFileRule(const char* key) {
    return
        [key](const std::string& path, const std::string&) { jxaccess::RefuseUnlinkedOutputFile(key, path); };
}

// One row for each writer of the census, with the rule it calls.
const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = {
        {"JXAdd, the entry control: LOGFILE",
         [](const std::string& path, const std::string& own) {
             jxaccess::RefuseTransactionFileTarget(path, own);
         }},
        {"JXAdd, the entry control, scripts: OUTPUT",
         [](const std::string& path, const std::string& own) { jxcom::RefuseValueFileTarget(path, own); }},
        {"exports: DATABASE=",
         [](const std::string& path, const std::string& own) {
             jxaccess::RefuseWriteTarget(jxaccess::kExportTargetKey, path, nullptr, own);
         }},
        {"exports appending transaction lines: DATABASE=",
         [](const std::string& path, const std::string& own) {
             jxaccess::RefuseWriteTarget(jxaccess::kExportTargetKey, path, jxaccess::IsTransactionText, own);
         }},
        {"the utilities' procedure files", OutputFileRule("Procedure file")},
        {"the viewer's print, reports, CSV and pictures", CheckOf(viewer::RefuseOutputFileName)},
        {"every other print (the print road's rule)", OutputFileRule("Output file")},
        {"the report control's CSV", OutputFileRule("Report file")},
        {"the scheduler's log", CheckOf(sched::RefuseLogFile)},
        {"the merge file", OutputFileRule("Merge file")},
        {"the popup editor's workbook export", CheckOf(popup::RefuseWorkbookTarget)},
        {"the capture settings file", OutputFileRule("Settings file")},
        {"the capture sample files", UnlinkedOutputFileRule("Sample file")},
        {"the sync's activity log", UnlinkedOutputFileRule("Log file")},
        {"scripts' logs", OutputFileRule("Log file")},
        {"scripts' pages and web archives", OutputFileRule("Page file")},
        {"keyword files", OutputFileRule("Keyword file")},
        {"the version report", OutputFileRule("Version report")},
        {"packages", OutputFileRule("Package file")},
    };
    return writers;
}

class OutputWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        jxtest::WriteEveryMember(temp, "app/Line1");
        std::filesystem::create_symlink("Line1.jxd", temp / "app/link.log");
        store = registry::StoreFile();
        temp.Write(std::filesystem::relative(store, temp.path()).string(), "[HKEY_CURRENT_USER]\r\n");
        ASSERT_EQ(mkfifo(Path("app/pipe").c_str(), 0600), 0);
        std::filesystem::create_directory(temp / "app/folder");
    }
    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    jxtest::TempFolder temp;
    std::string store;
};

TEST_F(OutputWritersTest, NoWriterTakesAMemberALinkToOneTheStoreAFifoOrAFolder) {
    const std::string own = Path("app/Line1");
    const std::vector<std::string> refused = {Path("app/Line1.jxd"), Path("app/LINE1.JXT"),
                                              Path("app/link.log"),  store,
                                              Path("app/pipe"),      Path("app/folder")};
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        for (const std::string& path : refused) {
            SCOPED_TRACE(path);
            const auto before = jxtest::FilesBelow(temp.path());
            try {
                writer.rule(path, own);
                ADD_FAILURE() << "not refused";
            } catch (const vb::Error& e) {
                EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
                EXPECT_NE(e.Description().find(path), std::string::npos) << e.Description();
            }
            EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp.path())),
                      std::vector<std::string>{});
        }
        // A new file of the writer's own is no member.
        EXPECT_NO_THROW(writer.rule(Path("app/new.out"), own));
    }
}

// A file named as a member of an application whose template is not beside it (a killed rename, a
// moved template) still holds that application's records, whatever they read as; a new one a
// writer made would pass for one.
TEST_F(OutputWritersTest, AFileNamedAsAMemberIsNoTargetNewOrExistingWhateverItHolds) {
    temp.Write("victim/Lone.jxd", "\"2024-01-01\",\"08:00:00\",\"Lone\",\"A\"\r\n");
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        for (const char* name : {"victim/Lone.jxd", "victim/New.jxd", "victim/New.V3"})
            EXPECT_THROW(writer.rule(Path(name), Path("app/Line1")), vb::Error) << name;
    }
}

// The makers of an application by a user's name: the editor's Save As, the importer, an export's
// Create New, the move's archive, a view saved as an application and the merge's target.
TEST_F(OutputWritersTest, NoApplicationTakesTheNameOfAnotherOnesTemporarySet) {
    const struct Name {
        const char* base;
        const char* owner;  // empty: a name an application may take
    } names[] = {
        {"$Line1", "Line1"},
        {"$TEMP$Line1", "Line1"},
        {"$temp$Line1", "Line1"},
        {"$JXE$Line1", "Line1"},
        {"$JXM$Line1", "Line1"},
        {"$ARCHIVE$Old", "Old"},
        {"$sort$Line1", "Line1"},
        {"$$Line1", "$Line1"},
        {"$", ""},
        {"Line1", ""},
        {"Line$1", ""},
        {"TEMP$Line1", ""},
    };
    for (const Name& name : names) {
        SCOPED_TRACE(name.base);
        const std::string base = Path("app/") + name.base;
        EXPECT_EQ(jxaccess::TemporarySetOwnerOfName(base), name.owner);
        const auto before = jxtest::FilesBelow(temp.path());
        try {
            jxaccess::RefuseTemporarySetName(base, "test");
            EXPECT_EQ(std::string(name.owner), "");
        } catch (const vb::Error& e) {
            EXPECT_NE(std::string(name.owner), "");
            EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
            EXPECT_EQ(e.Description(), std::string("The name ") + name.base +
                                           " is that of a temporary set of the application " + name.owner +
                                           " and no name for an application: nothing is written to it");
        }
        EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp.path())), std::vector<std::string>{});
    }
}

// A value file whose write fails (a full disk) keeps the value it held, and the failure is told.
TEST_F(OutputWritersTest, AValueThatCannotBeWrittenLeavesTheFileAsItWas) {
    const std::string value = Path("app/value.txt");
    temp.Write("app/value.txt", "\"1.5\",\"2024-01-01\",\"08:00:00\"\r\n\x1A");
    const std::string before = temp.Read("app/value.txt");
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        const jxtest::ChildEnd end = jxtest::RunWithStepFault(step, jxtest::StepFault::Fail, ENOSPC, [&] {
            jxcom::jxCOMsrvClass server;
            server.setSilent(true);
            std::string v = "2.5";
            server.WriteOutputFile(value, v);
            return server.Success() ? 0 : 1;
        });
        if (!end.reached) break;
        EXPECT_EQ(end.result, 1);
        EXPECT_EQ(temp.Read("app/value.txt"), before);
        EXPECT_EQ(jxtest::FilesBelow(temp / "app").count("value.txt"), 1u);
    }
    // A new value file on a full disk is not left empty.
    const jxtest::ChildEnd fresh = jxtest::RunWithStepFault(1, jxtest::StepFault::Fail, ENOSPC, [&] {
        jxcom::jxCOMsrvClass server;
        server.setSilent(true);
        std::string v = "2.5";
        server.WriteOutputFile(Path("app/fresh.txt"), v);
        return server.Success() ? 0 : 1;
    });
    EXPECT_TRUE(fresh.reached);
    EXPECT_EQ(fresh.result, 1);
    EXPECT_FALSE(std::filesystem::exists(temp / "app/fresh.txt"));
}

}  // namespace
}  // namespace outputwriterstest
