#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "engine/DataFileLock.h"
#include "engine/RewriteLocks.h"
#include "platform/dbase/Index.h"
#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Progress.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"
#include "popup/tests/PopupFixtures.h"
#include "testing/TempFolder.h"

namespace {

using popuptest::Build;
using popuptest::ErrorOf;
using popuptest::ReadBytes;
using popuptest::Save;

const char* const kSetFiles[] = {"DEFECTS.YPT", "DEFECTS.YPD", "DEFECTS.YPI", "DEFECTS.INF"};
const char* const kWorkingFiles[] = {"DEFECTS.bpt", "DEFECTS.bpd", "DEFECTS.BPI", "DEFECTS.BNF"};

// A folder for one popup set, with the desktop trash inside it.
class PopupFolder {
public:
    PopupFolder() { setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1); }
    ~PopupFolder() { unsetenv("XDG_DATA_HOME"); }

    void Name(popup::PopupClass& popup, const std::string& name = "DEFECTS") const {
        popup.setPopupPath(folder.path().string());
        popup.setDataSource(name);
    }
    void BuildDefects(popup::PopupClass& popup, const std::string& title = "Defects") const {
        Name(popup);
        Build(popup, title, {"Class", "Defect"}, {{"Description", 30}, {"Code", 10}},
              {{"01", {"Paint", " "}},
               {"0101", {"Scratch, deep", "S1"}},
               {"0102", {"Run", "R"}},
               {"02", {"Weld", "W"}}});
    }
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path());
        }
        return files;
    }
    std::vector<std::string> Trashed() const {
        std::vector<std::string> names;
        if (!std::filesystem::exists(folder / "data/Trash/files")) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "data/Trash/files")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    jxtest::TempFolder folder;
};

// Keeps what the loader did with the progress window.
class RecordingPacifier : public ui::Progress {
public:
    void Show() override {
        ++shows;
        Progress::Show();
    }
    void Unload() override {
        ++unloads;
        Progress::Unload();
    }
    int shows = 0;
    int unloads = 0;
};

std::string ValuesOf(popup::PopupItem& item) {
    std::string text;
    for (const auto& v : *item.Values()) text += "[" + v->Value() + "]";
    return text;
}

// Every item as "key=values" in tree order, with its level.
std::string Dump(popup::PopupItems& items) {
    std::string text;
    for (const auto& item : items) {
        text += "'" + item->PopupKey() + "'" + std::to_string(item->Level()) + "=" + ValuesOf(*item) + ";";
        text += Dump(*item->Children());
    }
    return text;
}

uint16_t Word(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

TEST(PopupSave, WritesTheSetByteForByteAndRecyclesTheOldOne) {
    PopupFolder f;
    for (const char* name : kSetFiles) f.folder.Write(name, std::string("old ") + name);
    popup::PopupClass popup;
    f.BuildDefects(popup);
    popup.Fields()->Item(vb::Variant(int32_t{2}))->setStartCharPos(1);
    Save(popup);

    EXPECT_EQ(
        f.folder.Read("DEFECTS.YPT"),
        "\"Defects\"\r\n2\r\n2,\"Class\"\r\n2,\"Defect\"\r\n2\r\n5,30,\"Description\"\r\n35,10,\"Code\"\r\n");
    const std::string table = f.folder.Read("DEFECTS.YPD");
    ASSERT_GT(table.size(), 100u);
    EXPECT_EQ(table[0], 3);
    EXPECT_EQ(Word(table, 10), 45);
    EXPECT_EQ(static_cast<uint8_t>(table[32 + 16]), 4);
    EXPECT_EQ(static_cast<uint8_t>(table[64 + 16]), 30);
    const size_t header = Word(table, 8);
    EXPECT_EQ(table.size(), header + 45 * 4 + 1);
    EXPECT_EQ(table.substr(header, 5), "   01");
    EXPECT_EQ(table.substr(header + 45, 5), " 0101");
    EXPECT_EQ(table.substr(header + 45 * 3, 5), "   02");
    EXPECT_EQ(f.folder.Read("DEFECTS.YPI"),
              dbase::IndexBytes(dbase::ReadTable((f.folder / "DEFECTS.YPD").string()), 0));
    EXPECT_EQ(f.folder.Read("DEFECTS.INF"), "[dBase III]\r\n\r\nNDX1=DEFECTS.YPI\r\n");
    for (const char* name : kWorkingFiles) EXPECT_FALSE(std::filesystem::exists(f.folder / name)) << name;
    EXPECT_EQ(f.Trashed(),
              (std::vector<std::string>{"DEFECTS.INF", "DEFECTS.YPD", "DEFECTS.YPI", "DEFECTS.YPT"}));
    EXPECT_EQ(ReadBytes(f.folder / "data/Trash/files/DEFECTS.YPT"), "old DEFECTS.YPT");
    EXPECT_TRUE(std::filesystem::exists(f.folder / "data/Trash/info/DEFECTS.YPT.trashinfo"));
}

TEST(PopupSave, OldFilesKeepTheirOwnSpelling) {
    PopupFolder f;
    for (const char* name : {"defects.ypt", "Defects.Ypd", "defects.ypi", "defects.inf"})
        f.folder.Write(name, "old");
    popup::PopupClass popup;
    f.BuildDefects(popup);
    Save(popup);
    const auto files = f.Snapshot();
    EXPECT_EQ(files.size(), 4u);
    EXPECT_TRUE(files.count("Defects.Ypd"));
    EXPECT_NE(files.at("defects.ypt"), "old");
}

TEST(PopupSave, SaveThenLoadGivesTheSameModel) {
    PopupFolder f;
    popup::PopupClass saved;
    f.Name(saved);
    Build(saved, "Plant, north", {"Line, A", "Cell", "Part"}, {{"Text", 20}, {"Note", 8}},
          {{"01", {"L1, main", "x"}},
           {"0101", {"C1", " "}},
           {"010101", {"P,1", "n"}},
           {"010102", {"P2", "m"}},
           {"02", {"L2", "y"}}});
    Save(saved);

    RecordingPacifier* pacifier = nullptr;
    auto installed = std::make_shared<RecordingPacifier>();
    pacifier = installed.get();
    ui::InstallProgress(installed);
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    ui::InstallProgress(nullptr);

    EXPECT_EQ(loaded.Title(), "Plant, north");
    EXPECT_EQ(loaded.Levels(), 3);
    EXPECT_EQ(loaded.LevelList()->Item(vb::Variant(int32_t{1}))->QuestionText(), "Line, A");
    EXPECT_EQ(loaded.Fields()->Count(), 3);
    EXPECT_EQ(loaded.Fields()->Item(vb::Variant(int32_t{3}))->StartCharPos(), 27);
    EXPECT_EQ(Dump(*loaded.Items()), Dump(*saved.Items()));
    EXPECT_EQ(loaded.Items()->Question(), "Line, A");
    const auto cell =
        loaded.Items()->Item(vb::Variant(int32_t{1}))->Children()->Item(vb::Variant(int32_t{1}));
    EXPECT_EQ(loaded.Items()->Item(vb::Variant(int32_t{1}))->Children()->Question(), "Cell");
    EXPECT_EQ(cell->Values()->Item(vb::Variant(int32_t{2}))->Value(), " ");
    EXPECT_EQ(cell->Parent(), loaded.Items()->Item(vb::Variant(int32_t{1})));
    EXPECT_EQ(loaded.KeyField(), "Popup_Code");
    EXPECT_EQ(loaded.RecordCount(), 5);
    EXPECT_EQ(pacifier->Value(), 5);
    EXPECT_EQ(pacifier->Maximum(), 5);
    EXPECT_EQ(pacifier->Caption(), "Reading Popup Data.. this may take a few minutes");
    EXPECT_EQ(pacifier->shows, 1);
    EXPECT_EQ(pacifier->unloads, 1);
}

// A hand-made table of the DEFECTS set (its template written by a save of `model`).
void WriteTable(const PopupFolder& f, const std::vector<dbase::Column>& columns,
                const std::vector<dbase::Row>& rows) {
    dbase::Table table(columns);
    for (const auto& row : rows) table.AppendRow(row);
    dbase::WriteTable((f.folder / "DEFECTS.YPD").string(), table);
}

dbase::Row Live(std::vector<std::string> values) {
    return dbase::Row{false, std::move(values)};
}

TEST(PopupLoad, OrphanAndDeletedRowsAreNotLoadedAndGoWithTheNextSave) {
    PopupFolder f;
    popup::PopupClass model;
    f.BuildDefects(model);
    Save(model);
    WriteTable(
        f, {{"Popup_Code", 'C', 4, 0}, {"Field2", 'C', 30, 0}, {"Field3", 'C', 10, 0}},
        {Live({"  02", "Weld", "W"}), Live({"0901", "Orphan", "O"}), dbase::Row{true, {"  03", "Gone", "G"}},
         Live({"  01", "Paint", ""}), Live({"0201", "Crack", "C"})});
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    EXPECT_EQ(Dump(*loaded.Items()), "'  01'1=[Paint][ ];'  02'1=[Weld][W];'0201'2=[Crack][C];");
    Save(loaded);
    EXPECT_EQ(dbase::CountLiveRows(dbase::ReadTable((f.folder / "DEFECTS.YPD").string())), 3u);
    EXPECT_EQ(dbase::ReadTable((f.folder / "DEFECTS.YPD").string()).Rows().size(), 3u);
}

// A damaged table: a key written on the wrong side of its field matches its own children's pattern,
// and a key deeper than the set's levels has no place; loading must end and take neither.
TEST(PopupLoad, KeysOutOfPlaceAreNotLoadedBelowThemselvesOrBelowTheLastLevel) {
    PopupFolder f;
    popup::PopupClass model;
    f.BuildDefects(model);
    Save(model);
    WriteTable(f, {{"Popup_Code", 'C', 6, 0}, {"Field2", 'C', 30, 0}, {"Field3", 'C', 10, 0}},
               {Live({"  02", "Weld", "W"}), Live({"02  ", "Damaged", "D"}), Live({"0201", "Crack", "C"}),
                Live({"020101", "Too deep", "T"})});
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    EXPECT_EQ(Dump(*loaded.Items()), "'  02'1=[Weld][W];'0201'2=[Crack][C];");
}

TEST(PopupLoad, TwoRowsWithOneKeyUnderOneParentGive457) {
    PopupFolder f;
    popup::PopupClass model;
    f.BuildDefects(model);
    Save(model);
    WriteTable(f, {{"Popup_Code", 'C', 4, 0}, {"Field2", 'C', 30, 0}},
               {Live({"  01", "A"}), Live({"0101", "x"}), Live({"0101", "y"})});
    popup::PopupClass loaded;
    f.Name(loaded);
    EXPECT_EQ(ErrorOf([&] { loaded.OpenPopup(); }), 457);
    EXPECT_FALSE(ui::CurrentProgress().Shown());
}

TEST(PopupLoad, MoreColumnsThanFieldsGiveOneValuePerColumn) {
    PopupFolder f;
    popup::PopupClass model;
    f.BuildDefects(model);
    Save(model);
    WriteTable(
        f, {{"Popup_Code", 'C', 4, 0}, {"Field2", 'C', 5, 0}, {"Field3", 'C', 5, 0}, {"Field4", 'C', 5, 0}},
        {Live({"  01", "A", "b", "c"})});
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    EXPECT_EQ(Dump(*loaded.Items()), "'  01'1=[A][b][c];");
}

TEST(PopupLoad, EmptyTableShowsAndRemovesTheProgressAndLeavesNoQuestion) {
    PopupFolder f;
    popup::PopupClass model;
    f.Name(model);
    Build(model, "Empty", {"Q"}, {{"Text", 5}}, {});
    Save(model);
    auto pacifier = std::make_shared<RecordingPacifier>();
    ui::InstallProgress(pacifier);
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    ui::InstallProgress(nullptr);
    EXPECT_EQ(pacifier->shows, 1);
    EXPECT_EQ(pacifier->unloads, 1);
    EXPECT_EQ(loaded.Items()->Count(), 0);
    EXPECT_EQ(loaded.Items()->Question(), "");
}

TEST(PopupLoad, SetWithoutTableOpensWithItsTemplateAndSourceReplacesOnlyTheTable) {
    PopupFolder f;
    popup::PopupClass model;
    f.BuildDefects(model);
    Save(model);
    std::filesystem::rename(f.folder / "DEFECTS.YPD", f.folder / "OTHER.YPD");
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    EXPECT_EQ(loaded.Title(), "Defects");
    EXPECT_EQ(loaded.Items()->Count(), 0);
    loaded.OpenPopup("OTHER.YPD");
    EXPECT_EQ(loaded.TableFile(), "OTHER.YPD");
    EXPECT_EQ(loaded.TemplateFile(), "DEFECTS.YPT");
    EXPECT_EQ(loaded.Items()->Count(), 2);
}

TEST(PopupSave, SaveCloseWithoutSavePopupChangesNoFile) {
    PopupFolder f;
    popup::PopupClass model;
    f.BuildDefects(model);
    Save(model);
    const auto before = f.Snapshot();
    popup::PopupClass other;
    f.BuildDefects(other, "Other");
    other.SaveClose();
    EXPECT_EQ(f.Snapshot(), before);
}

// Two programs saving one popup would write the same working files: from its first working file
// until its exchange has ended a save holds the popup's name, which another program's save waits
// for; a save that fails on the way lets it go as well.
TEST(PopupSave, ASaveHoldsThePopupsNameUntilItsExchangeHasEnded) {
    PopupFolder f;
    const std::string name = (f.folder / "DEFECTS").string();
    // Tried in another process, with a handle of its own, as another program's save takes it.
    const auto heldSeenByAnother = [&name] {
        const pid_t child = fork();
        if (child == 0) {
            jxaccess::DataFileLock lock;
            const bool taken = jxaccess::TryTakeMakingLock(name, lock);
            if (taken) jxaccess::ReleaseMakingLock(lock);
            _exit(taken ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    };
    popup::PopupClass model;
    f.BuildDefects(model);
    EXPECT_FALSE(heldSeenByAnother());
    model.WriteTemplate();
    EXPECT_TRUE(heldSeenByAnother());
    model.SavePopup();
    popuptest::WriteTree(model, *model.Items());
    model.MakeIndex();
    EXPECT_TRUE(heldSeenByAnother());
    model.SaveClose();
    EXPECT_FALSE(heldSeenByAnother());
    EXPECT_EQ(f.Snapshot().count("DEFECTS.jxk"), 0u);

    model.WriteTemplate();
    model.SavePopup();
    for (const char* working : kWorkingFiles) std::filesystem::remove(f.folder / working);
    EXPECT_NE(ErrorOf([&] { model.SaveClose(); }), 0);
    EXPECT_FALSE(heldSeenByAnother());
}

TEST(PopupSave, RefusingTrashLeadsToDeletionAndACompletedSave) {
    PopupFolder f;
    for (const char* name : kSetFiles) f.folder.Write(name, "old");
    f.folder.Write("data", "a file where the trash folder would go");
    popup::PopupClass popup;
    f.BuildDefects(popup);
    Save(popup);
    const auto files = f.Snapshot();
    EXPECT_EQ(files.size(), 5u);  // the set and the blocking file
    EXPECT_NE(files.at("DEFECTS.YPT"), "old");
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    EXPECT_EQ(loaded.Items()->Count(), 2);
}

TEST(PopupSave, TraceLinesInOrder) {
    PopupFolder f;
    const std::string tracePath = (f.folder / "trace.txt").string();
    setenv("JX_TRACE", tracePath.c_str(), 1);
    trace::ResetForTesting();
    {
        popup::PopupClass popup;
        f.BuildDefects(popup);
        Save(popup);
        popup::PopupClass loaded;
        f.Name(loaded);
        loaded.OpenPopup();
    }
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    std::string lines;
    for (const std::string& line : files::ReadLines(tracePath)) {
        const size_t module = line.find("\tPopupClass\t");
        if (module != std::string::npos) lines += line.substr(module + 12) + "\n";
    }
    EXPECT_EQ(
        lines,
        "Let DataSource\tDatasource set to: DEFECTS\n"
        "WriteTemplate\tStart\nWriteTemplate\tFinish\n"
        "SavePopup\tStart\nSavePopup\tOpen DB \n"
        "SavePopup\tSQL Statement Executed: CREATE TABLE [DEFECTS.bpd] (Popup_Code TEXT (4),Field2 TEXT "
        "(30),Field3 TEXT (10));\n"
        "MakeIndex\tStart\nWriteINF\tStart\nWriteINF\tFinish\nMakeIndex\tEnd\n"
        "SaveClose\tStart\n"
        "Let DataSource\tDatasource set to: DEFECTS\n"
        "OpenPopup\tStart\nLoad_Template\tStart\nLoad_Template\tFinish\n"
        "OpenPopup\tPopupFound- Opening DB\nLoadTopLevel\tStart\n"
        "Class_Terminate\tPopup Class Terminated\nClass_Terminate\tPopup Class Terminated\n");
}

TEST(PopupSave, ThreeLevelStatement) {
    PopupFolder f;
    popup::PopupClass popup;
    f.Name(popup, "NAME");
    Build(popup, "T", {"A", "B", "C"}, {{"X", 30}, {"Y", 10}}, {});
    const std::string tracePath = (f.folder / "trace.txt").string();
    setenv("JX_TRACE", tracePath.c_str(), 1);
    trace::ResetForTesting();
    popup.SavePopup();
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    EXPECT_NE(ReadBytes(tracePath).find(
                  "SQL Statement Executed: CREATE TABLE [NAME.bpd] (Popup_Code TEXT (6),Field2 "
                  "TEXT (30),Field3 TEXT (10));"),
              std::string::npos);
}

TEST(PopupSave, RecordThatDoesNotFitRaisesAndAddsNothing) {
    PopupFolder f;
    popup::PopupClass popup;
    f.BuildDefects(popup);
    popup.WriteTemplate();
    popup.SavePopup();
    auto& item = *popup.Items()->Item(vb::Variant(int32_t{1}));
    item.Values()->Add("one too many");
    EXPECT_EQ(ErrorOf([&] { popup.WritePopupRecord(item); }), 5);
    auto wide = popup::PopupItem();
    wide.setPopupKey("  03");
    wide.Values()->Add(std::string(31, 'w'));
    EXPECT_EQ(ErrorOf([&] { popup.WritePopupRecord(wide); }), 5);
    popup.MakeIndex();
    EXPECT_EQ(dbase::ReadTable((f.folder / "DEFECTS.bpd").string()).Rows().size(), 0u);
}

// Saves an edited model over a saved set with a fault; the old set must stay whole and loadable.
class FailedSave : public ::testing::Test {
protected:
    void SetUp() override {
        popup::PopupClass old;
        f.BuildDefects(old);
        Save(old);
        before = f.Snapshot();
        edited.emplace();
        f.BuildDefects(*edited, "Edited");
        edited->Items()
            ->Item(vb::Variant(int32_t{1}))
            ->Values()
            ->Item(vb::Variant(int32_t{1}))
            ->setValue("Changed");
    }
    void ExpectOldSetWhole() {
        auto after = f.Snapshot();
        for (const char* name : kSetFiles) EXPECT_EQ(after[name], before[name]) << name;
        popup::PopupClass loaded;
        f.Name(loaded);
        loaded.OpenPopup();
        EXPECT_EQ(loaded.Title(), "Defects");
        EXPECT_EQ(loaded.Items()->Count(), 2);
    }

    PopupFolder f;
    std::map<std::string, std::string> before;
    std::optional<popup::PopupClass> edited;
};

TEST_F(FailedSave, DiskFullWhileTheTableIsWritten) {
    edited->WriteTemplate();
    edited->SavePopup();
    popuptest::WriteTree(*edited, *edited->Items());
    files::SetWriteFaultForTesting(ENOSPC);
    const int error = ErrorOf([&] { edited->MakeIndex(); });
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(error, 61);
    ExpectOldSetWhole();
}

TEST_F(FailedSave, OneFailingWriteOfTheTemplate) {
    files::FailOneWriteForTesting(ENOSPC);
    EXPECT_EQ(ErrorOf([&] { Save(*edited); }), 61);
    ExpectOldSetWhole();
}

TEST_F(FailedSave, FolderThatIsGone) {
    edited->setPopupPath((f.folder / "missing").string());
    EXPECT_NE(ErrorOf([&] { Save(*edited); }), 0);
    ExpectOldSetWhole();
}

TEST_F(FailedSave, MissingWorkingFileStopsBeforeTheOldSetIsTouched) {
    edited->WriteTemplate();
    edited->SavePopup();
    popuptest::WriteTree(*edited, *edited->Items());
    edited->MakeIndex();
    std::filesystem::remove(f.folder / "DEFECTS.BNF");
    EXPECT_EQ(ErrorOf([&] { edited->SaveClose(); }), 53);
    ExpectOldSetWhole();
}

TEST_F(FailedSave, FaultInEachFileStepOfSaveClose) {
    int failed = 0;
    for (int step = 1; step <= 60; ++step) {
        SCOPED_TRACE(step);
        edited.emplace();
        f.BuildDefects(*edited, "Edited");
        edited->WriteTemplate();
        edited->SavePopup();
        popuptest::WriteTree(*edited, *edited->Items());
        edited->MakeIndex();
        int done = 0;
        files::SetFileStepHookForTesting(
            [&](files::FileStep, const std::string&) { return ++done == step ? EIO : 0; });
        const int error = ErrorOf([&] { edited->SaveClose(); });
        files::SetFileStepHookForTesting({});
        if (error == 0) break;
        ++failed;
        EXPECT_EQ(error, 75);
        ExpectOldSetWhole();
    }
    EXPECT_GE(failed, 8);  // four flushes, the journal, and the renames of the set
    popup::PopupClass loaded;
    f.Name(loaded);
    loaded.OpenPopup();
    EXPECT_EQ(loaded.Title(), "Edited");
}

}  // namespace
