/*
 * Sends popups through real files and checks that nothing in their answers is lost on the way. A
 * popup is saved, reopened, exported to a workbook and imported from it, and the text dumps are
 * compared after both popups have been saved and loaded again. Other tests save a popup imported
 * from memory and try file choices that lead to no import. All files go into the fixture's
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/ui/Ui.h"
#include "popup/ExcelExport.h"
#include "popup/ExcelImport.h"
#include "popup/WorkbookFile.h"
#include "popup/tests/PopupFixtures.h"
#include "popup/tests/RecordingEditor.h"
#include "testing/TempFolder.h"

namespace {

using popuptest::Build;
using popuptest::RecordingEditor;
using popuptest::Save;

// Field lengths are left out because an import measures them from the data, so they need not equal
// the lengths the popup was built with.
std::string ExcelRoundTripDump(popup::PopupClass& popup) {
    popuptest::DescribeOptions options;
    options.title = true;
    options.fieldLengths = false;
    return popuptest::Describe(popup, options);
}

// Walks depth first, with an item ahead of its children. It appends to the list without clearing
// it, so the caller must start with an empty one.
void Identities(popup::PopupItems& items, std::vector<uint64_t>& out) {
    for (const auto& item : items) {
        out.push_back(item->IdentityNumber());
        Identities(*item->Children(), out);
    }
}

class RoundTrip : public popuptest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Points the data directory into the test's own folder so the user's real one is not used.
        // The final 1 replaces a value that is already set.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variable is removed before a later
        // test can pick up this folder's path.
        unsetenv("XDG_DATA_HOME");
        HeadlessTest::TearDown();
    }
    // Saves the popup as NAME in the folder and answers it as loaded from there.
    std::string SavedAndLoaded(popup::PopupClass& popup, const std::string& name) {
        // This changes the path and data source of the popup passed in.
        popup.setPopupPath(folder.path().string());
        popup.setDataSource(name);
        Save(popup);
        // Loading into a separate object makes the text come from the file rather than from
        // memory.
        popup::PopupClass loaded;
        loaded.setPopupPath(folder.path().string());
        loaded.setDataSource(name);
        loaded.OpenPopup();
        return ExcelRoundTripDump(loaded);
    }
    jxtest::TempFolder folder;
    RecordingEditor editor;
};

// The data includes commas in names and texts, an empty code and gaps in the keys such as 010210
// and 010220, so splitting at commas or renumbering would show in the comparison.
TEST_F(RoundTrip, AnExportedPopupImportsBackToTheSameAnswersAndSavesAndLoads) {
    popup::PopupClass original;
    Build(original, "Defects", {"Area", "Class", "Defect"}, {{"Description", 30}, {"Code, short", 10}},
          {{"01", {"Body", " "}},
           {"0101", {"Paint, top", " "}},
           {"010101", {"Scratch, deep", "S1"}},
           {"010102", {"Run", ""}},
           {"0102", {"Weld", " "}},
           {"010210", {"Crack", "W1"}},
           {"010220", {"Spatter", "W2"}},
           {"02", {"Trim", " "}},
           {"0201", {"Seat", " "}},
           {"020101", {"Tear", "T1"}},
           {"020102", {"Stain", "T2"}}});
    // Has to run before the popup is reopened, because it also writes the DEFECTS files read
    // there.
    const std::string expected = SavedAndLoaded(original, "DEFECTS");

    popup::PopupClass reopened;
    reopened.setPopupPath(folder.path().string());
    reopened.setDataSource("DEFECTS");
    reopened.OpenPopup();
    // The numbers are taken from the reopened items, since those are the ones exported.
    Identities(*reopened.Items(), editor.identities);
    popup::WorkbookFileWriter writer;
    const std::string book = (folder / "DEFECTS.xlsx").string();
    ui::headless::QueueAnswer(ui::Answer::Text(book));
    ASSERT_TRUE(popup::ExportPopup(editor, reopened, writer));

    popup::PopupClass imported;
    ui::headless::QueueAnswer(ui::Answer::Text(book));
    ASSERT_TRUE(popup::ImportFromExcel(editor, imported));
    // The title is part of the dump, so it is set by hand on the imported popup.
    imported.setTitle("Defects");
    EXPECT_EQ(SavedAndLoaded(imported, "AGAIN"), expected);
    const auto& asked = ui::headless::Log();
    ASSERT_FALSE(asked.empty());
    // The file choice being the last entry proves that the import needed no level count and raised
    // no message.
    EXPECT_EQ(asked.back().kind, "OpenFile");
    EXPECT_EQ(asked.back().prompt, "");
}

// "Fruit and vegetables" has 20 characters and the longest leaf only 5. The first field holds the
// texts of upper items too, so its length must cover them or the text would not fit when saved.
TEST_F(RoundTrip, AnUpperTextLongerThanEveryLeafFitsTheFirstField) {
    popup::PopupClass imported;
    ui::headless::QueueAnswer(ui::Answer::Text("2"));
    popup::MemorySheetSource source([] {
        xlsx::Sheet sheet;
        sheet.cells = {{vb::Variant("KEY"), vb::Variant("Group"), vb::Variant("Item|Name")},
                       {vb::Variant(), vb::Variant("Fruit and vegetables"), vb::Variant("Apple")},
                       {vb::Variant(), vb::Variant("Nuts"), vb::Variant("Pecan")}};
        // The sheet is put together by hand here, so its extent has to be set to match the cells.
        sheet.lastRow = 3;
        sheet.lastColumn = 3;
        return sheet;
    }());
    ASSERT_TRUE(popup::ImportCommand(editor, imported, source));
    EXPECT_EQ(imported.Fields()->Item(vb::Variant(2))->FieldLength(), 20);
    imported.setTitle("Food");
    EXPECT_EQ(
        SavedAndLoaded(imported, "FOOD"),
        "Food L2:Group;Item; F:Popup Code;Name; '  10'1[Fruit and vegetables] '1010'2[Apple] '  20'1[Nuts] "
        "'2010'2[Pecan]");
}

TEST_F(RoundTrip, AWorkbookFileThatIsNoWorkbookOrACancelledChoice) {
    popup::PopupClass popup;
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(popup::ImportFromExcel(editor, popup));
    // The one entry is the file choice itself. Cancelling there does not even reach the column
    // fitting that follows a cancelled level count.
    EXPECT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_TRUE(editor.calls.empty());

    folder.Write("note.xlsx", "plain text");
    ui::headless::QueueAnswer(ui::Answer::Text((folder / "note.xlsx").string()));
    EXPECT_FALSE(popup::ImportFromExcel(editor, popup));
    const auto& shown = ui::headless::Log();
    // The log was not cleared: two file choices come first, then the two boxes for a file that
    // cannot be read as a workbook, hence the indexes 2 and 3.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2].prompt,
              "JXPopup could not detect an open Excel Workbook.  Please load a Workbook before continuing.");
    EXPECT_EQ(shown[3].prompt.rfind("JXPopup Failed to connect", 0), 0u);
}

}  // namespace
