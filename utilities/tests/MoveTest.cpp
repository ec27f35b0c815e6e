// Moving the records of a view into an archive: which records go where, the refusals, a cancelled
// exchange and a changed source cutting the archive back, and the procedure file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/fs/FileInUse.h"
#include "testing/WriteProtected.h"
#include "utilities/MoveClass.h"
#include "utilities/SourceStamp.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/HeldFile.h"
#include "utilities/tests/LockIgnoringWriter.h"
#include "utilities/tests/RecordByRecordCopy.h"

namespace jxutil::testing {
namespace {

constexpr const char* kSameArchive = "Archive Template cannot be the same as Source Template.";

class MoveTest : public ExportFixture {
protected:
    void TearDown() override {
        SetBeforeExchangeHookForTesting({});
        ExportFixture::TearDown();
    }

    // Records 1..5 with Width = i (record 4 older than record 2 when asked); records 2 and 4 are picked by
    // the view "PICKED"; record 3 is deleted.
    std::string Build(bool olderFourth = false) {
        std::vector<Row> rows;
        for (int i = 1; i <= 5; ++i)
            rows.push_back({"2004-03-01",
                            i == 4 && olderFourth ? "08:11:30" : "08:1" + std::to_string(i) + ":00",
                            {vb::Variant(static_cast<double>(i)), vb::Variant::Null(),
                             vb::Variant(std::string(i % 2 ? "N" : "Y"))}});
        const std::string tpl = CreateApplication(
            "Press1", {{"Width", "N", 8, 2}, {"Twice", "C", 8, 2, "V3*2"}, {"Pick", "T", 1}}, rows);
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(tpl));
        a.GetRecord(vb::Variant(int32_t{3}));
        a.setDeleted(true);
        a.PutRecord(vb::Variant(int32_t{3}));
        a.CloseFile();
        // The view "ALL" with a filter on Pick.
        std::string view = Read(Path("Press1.V1"));
        const size_t options = view.find("[OPTIONS]");
        view.insert(options, "[FILTERING]\r\n   WHERE        = \"AND\",\"\",5,\"=\",\"Y\",\"\"\r\n\r\n");
        files::WriteAllBytes(Path("Press1.V2"), view);
        files::WriteAllBytes(
            Path("Press1.yvm"),
            "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1,ALL\r\n   VIEW         = 2,PICKED\r\n");
        return tpl;
    }

    static std::vector<double> Widths(const std::string& tpl) {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(tpl));
        std::vector<double> widths;
        for (int32_t i = 1; i <= a.RecordCount(); ++i) {
            a.GetRecord(vb::Variant(i));
            widths.push_back(vb::CDbl(a.Value(vb::Variant(int16_t{3}))));
            EXPECT_EQ(vb::CDbl(a.Value(vb::Variant(int16_t{4}))), 2 * widths.back()) << "recalculated";
        }
        return widths;
    }

    static std::vector<std::string> Times(const std::string& tpl) {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(tpl));
        std::vector<std::string> times;
        for (int32_t i = 1; i <= a.RecordCount(); ++i) {
            a.GetRecord(vb::Variant(i));
            times.push_back(vb::CStr(a.Value(vb::Variant(int16_t{2}))));
        }
        return times;
    }

    int Messages(const std::string& prompt) const {
        int count = 0;
        for (const ui::Shown& shown : ui::headless::Log()) count += shown.prompt == prompt;
        return count;
    }

    MoveClass& Move(bool keepSelected, int32_t action = 0, bool olderFourth = false) {
        move.Template = Build(olderFourth);
        move.View = "PICKED";
        move.Archive = Path("Archive.jxt");
        move.KeepSelected = keepSelected;
        move.Action = action;
        move.Execute();
        return move;
    }

    MoveClass move;
};

TEST_F(MoveTest, SplitsTheRecordsByTheView) {
    struct Case {
        bool keepSelected;
        std::vector<double> source, archive;
    };
    for (const Case& c : {Case{true, {2, 4}, {1, 5}}, Case{false, {1, 5}, {2, 4}}}) {
        SCOPED_TRACE(c.keepSelected);
        ui::headless::Clear();
        Move(c.keepSelected, 0, true);
        EXPECT_EQ(move.RecordsMoved(), 2);
        EXPECT_EQ(move.RecordsKept(), 2);
        EXPECT_EQ(Widths(move.Template), c.source);
        EXPECT_EQ(Widths(move.Archive), c.archive);
        // Kept records keep their stamps; the archive's date check gives an older record the stamp
        // of the one before it.
        if (c.keepSelected) {
            EXPECT_EQ(Times(move.Template), (std::vector<std::string>{"08:12:00", "08:11:30"}));
        } else {
            EXPECT_EQ(Times(move.Archive), (std::vector<std::string>{"08:12:00", "08:12:00"}));
        }
        EXPECT_TRUE(ui::headless::Log().empty());
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            EXPECT_EQ(entry.path().filename().string().find("$TEMP$"), std::string::npos);
        move.ClearView();
    }
}

TEST_F(MoveTest, TheFilesAreThoseOfTheRecordByRecordCopy) {
    // Enough records that both copies write their blocks more than once; every third record is
    // picked, every seventh deleted, and stamps go back now and then so the archive's date check acts.
    // The first and last records have the earliest and latest stamps, so the view's range takes all.
    // The calculation looks back at the records written before it.
    constexpr int32_t kRecords = 90000;
    std::vector<Row> rows;
    for (int32_t i = 1; i <= kRecords; ++i)
        rows.push_back({"2004-03-" + std::string(i < 90000 ? "0" : "") + std::to_string(1 + i / 10000),
                        i == 1          ? "08:00:00"
                        : i == kRecords ? "09:00:00"
                                        : "08:" + std::to_string(10 + i % 50) + ":00",
                        {vb::Variant(static_cast<double>(i)), vb::Variant::Null(),
                         vb::Variant(std::string(i % 3 ? "N" : "Y"))}});
    const std::string tpl = CreateApplication(
        "Big", {{"Width", "N", 8, 2}, {"Twice", "C", 8, 2, "V3*2+@MAVG[V3,3]"}, {"Pick", "T", 1}}, rows);
    std::set<int32_t> picked, other;
    {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(tpl));
        for (int32_t i = 1; i <= kRecords; ++i) {
            if (i % 7 == 0) {
                a.GetRecord(vb::Variant(i));
                a.setDeleted(true);
                a.PutRecord(vb::Variant(i));
            } else {
                (i % 3 ? other : picked).insert(i);
            }
        }
    }
    std::string view = Read(Path("Big.V1"));
    view.insert(view.find("[OPTIONS]"),
                "[FILTERING]\r\n   WHERE        = \"AND\",\"\",5,\"=\",\"Y\",\"\"\r\n\r\n");
    files::WriteAllBytes(Path("Big.V2"), view);
    files::WriteAllBytes(
        Path("Big.yvm"),
        "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1,ALL\r\n   VIEW         = 2,PICKED\r\n");
    const auto kept = RecordByRecordCopy(tpl, Path("KeptReference"), false, picked);
    const auto archived = RecordByRecordCopy(tpl, Path("ArchiveReference"), true, other);
    ASSERT_GT(kept.at(".jxd").size(), size_t{1} << 20);

    move.Template = tpl;
    move.View = "PICKED";
    move.Archive = Path("BigArchive.jxt");
    move.Execute();
    EXPECT_EQ(move.RecordsKept(), static_cast<int32_t>(picked.size()));
    EXPECT_EQ(move.RecordsMoved(), static_cast<int32_t>(other.size()));
    for (const char* extension : {".jxd", ".jxi"}) {
        SCOPED_TRACE(extension);
        EXPECT_TRUE(Read(Path("Big") + extension) == kept.at(extension));
        EXPECT_TRUE(Read(Path("BigArchive") + extension) == archived.at(extension));
    }
}

TEST_F(MoveTest, CreateNewEmptiesTheArchiveAppendAddsToIt) {
    Move(true, 1);  // no archive yet: created
    EXPECT_EQ(Widths(move.Archive), (std::vector<double>{1, 5}));
    move.ClearView();
    Move(true, 1);
    EXPECT_EQ(Widths(move.Archive), (std::vector<double>{1, 5, 1, 5}));
    move.ClearView();
    Move(true, 0);
    EXPECT_EQ(Widths(move.Archive), (std::vector<double>{1, 5}));
}

TEST_F(MoveTest, SecondRunWithoutViewSelectsOnTheCurrentFile) {
    Move(true);
    move.View.clear();
    move.Execute();
    EXPECT_EQ(move.RecordsMoved(), 0);
    EXPECT_EQ(move.RecordsKept(), 2);
    EXPECT_EQ(Widths(move.Template), (std::vector<double>{2, 4}));
}

TEST_F(MoveTest, ArchiveThatIsTheSourceIsRefused) {
    const std::string tpl = Build();
    std::filesystem::create_symlink(tpl, Path("Link.jxt"));
    // An archive of its own template whose data file is the source's under another name.
    std::filesystem::copy_file(tpl, Path("Twin.jxt"));
    std::filesystem::create_hard_link(Path("Press1.jxd"), Path("Twin.jxd"));
    for (const std::string& archive :
         {Path("PRESS1.JXT"), Path("Press1.jxd"), Path("Link.jxt"), Path("Twin.jxt")}) {
        SCOPED_TRACE(archive);
        ui::headless::Clear();
        const std::string before = Read(Path("Press1.jxd"));
        move.Template = tpl;
        move.View = "PICKED";
        move.Archive = archive;
        move.Execute();
        EXPECT_EQ(Messages(kSameArchive), 1);
        EXPECT_EQ(move.RecordsMoved(), 0);
        EXPECT_EQ(move.RecordsKept(), 0);
        EXPECT_EQ(Read(Path("Press1.jxd")), before);
    }
}

TEST_F(MoveTest, AProgramHoldingTheSourceIsALock) {
    const std::string tpl = Build();
    const std::string data = Read(Path("Press1.jxd"));
    const HeldFile held(Path("Press1.jxd"));
    move.Template = tpl;
    move.View = "PICKED";
    move.Archive = Path("Archive.jxt");
    move.Execute();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    // The warning names the program that kept the source open.
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Template seems to be locked ... Try again later.\r\n\r\n" +
                                                 Path("Press1.jxd") + ": the application is held open by " +
                                                 files::ProcessLabel(held.Process()));
    EXPECT_EQ(move.RecordsMoved(), 0);
    EXPECT_EQ(move.RecordsKept(), 0);
    EXPECT_EQ(Read(Path("Press1.jxd")), data);
    EXPECT_FALSE(files::exists(Path("Archive.jxt")));
}

// The source's folder and the archive's are written: one that cannot be is named, and is no lock.
TEST_F(MoveTest, AFolderThatCannotBeWrittenIsNamedAndIsNoLock) {
    for (const std::string folder : {"source", "archive"}) std::filesystem::create_directory(temp / folder);
    const std::string tpl = CreateApplication("source/Press1", {{"Width", "N", 8, 2}},
                                              {{"2004-03-01", "08:00:00", {vb::Variant(1.0)}}});
    const std::string data = Read(Path("source/Press1.jxd"));
    for (const std::string folder : {"source", "archive"}) {
        SCOPED_TRACE(folder);
        ui::headless::Clear();
        const jxtest::WriteProtected readOnly((temp / folder).string());
        if (!readOnly.Protects()) GTEST_SKIP() << "this file system cannot protect a folder from this user";
        move.Template = tpl;
        move.View = "ALL";
        move.Archive = Path("archive/Archive.jxt");
        move.KeepSelected = false;
        move.Execute();
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt,
                  "Folder '" + (temp / folder).string() + "' cannot be written ... Nothing was changed.");
        EXPECT_EQ(move.RecordsMoved(), 0);
        EXPECT_EQ(move.RecordsKept(), 0);
        EXPECT_EQ(Read(Path("source/Press1.jxd")), data);
        EXPECT_FALSE(files::exists(Path("archive/Archive.jxt")));
    }
}

TEST_F(MoveTest, SourceNotReplacedCutsTheArchiveBack) {
    struct Case {
        const char* name;
        bool cancelExchange;  // else a writer that ignores the lock appends before the exchange
        const char* warning;
    };
    for (const Case& c : {Case{"cancelled exchange", true, "Original template has been restored."},
                          Case{"source changed by a writer that ignores the lock", false,
                               "Template has been changed by another program ... Try again later."}}) {
        SCOPED_TRACE(c.name);
        ui::headless::Clear();
        Move(true, 1);  // an archive holding 1 and 5
        move.ClearView();
        const std::string archive = Read(Path("Archive.jxd"));
        const std::string source = Read(Path("Press1.jxd"));
        std::unique_ptr<HeldFile> held;
        if (c.cancelExchange) {
            SetBeforeExchangeHookForTesting([&] { held = std::make_unique<HeldFile>(Path("Press1.jxt")); });
            ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
        } else {
            SetBeforeExchangeHookForTesting([&] { AppendIgnoringTheLock(Path("Press1")); });
        }
        move.Template = Path("Press1.jxt");
        move.Execute();
        held.reset();
        SetBeforeExchangeHookForTesting({});
        EXPECT_EQ(Messages(c.warning), 1);
        EXPECT_EQ(move.RecordsMoved(), 0);
        EXPECT_EQ(move.RecordsKept(), 2);  // N: the source's records, as selected
        EXPECT_EQ(Read(Path("Archive.jxd")), archive);
        if (c.cancelExchange) {
            EXPECT_EQ(Read(Path("Press1.jxd")), source);
        }
        move.ClearView();
    }
}

TEST_F(MoveTest, ProcedureFile) {
    move.INIfilename = Path("a.MOV");
    move.Template = "C:\\Data\\Press1.jxt";
    move.View = "";
    move.Archive = "C:\\Data\\Arch.jxt";
    move.KeepSelected = false;
    move.Action = 1;
    move.SaveINIfile();
    EXPECT_EQ(Read(Path("a.MOV")),
              "[JXMOVE]\r\n   Template     = C:\\Data\\Press1.jxt\r\n   View         =\r\n"
              "   Archive      = C:\\Data\\Arch.jxt\r\n   KeepSelected = False\r\n   Action       = 1\r\n");
    MoveClass loaded;
    loaded.INIfilename = Path("a.MOV");
    loaded.LoadINIfile();
    EXPECT_EQ(loaded.Archive, "C:\\Data\\Arch.jxt");
    EXPECT_FALSE(loaded.KeepSelected);
    EXPECT_EQ(loaded.Action, 1);
    files::WriteAllBytes(Path("b.MOV"), "[JXMOVE]\r\n   keepselected = true\r\n");
    loaded.KeepSelected = false;
    loaded.INIfilename = Path("b.MOV");
    loaded.LoadINIfile();
    EXPECT_TRUE(loaded.KeepSelected);
    files::WriteAllBytes(Path("c.MOV"), "[JXMOVE]\r\n   Action = 1\r\n");
    loaded.KeepSelected = false;
    loaded.INIfilename = Path("c.MOV");
    loaded.LoadINIfile();
    EXPECT_TRUE(loaded.KeepSelected) << "missing: True";
}

}  // namespace
}  // namespace jxutil::testing
