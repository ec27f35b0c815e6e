/*
 * Checks the popup export from the item tree down to the cells handed to a writer. Build fills a
 * popup; Run then lists its items for the editor, queues the answer to the file dialog and calls
 * ExportPopup, and MemoryWriter keeps the cells so that Row can turn them into text for
 * comparison. Dialogs, messages and the opening of the workbook are read back from the headless
 * log in the order they happened. The last test uses WorkbookFileWriter instead and reads the
 * workbook back from a temporary folder.
 */
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "popup/ExcelExport.h"
#include "popup/tests/PopupFixtures.h"
#include "popup/tests/RecordingEditor.h"

namespace {

using popuptest::Build;
using popuptest::RecordingEditor;

// Takes the place of the file layer. A failing write throws before either result is assigned, so
// written stays empty or keeps the cells of the last successful export.
class MemoryWriter : public popup::WorkbookWriter {
public:
    void Write(const std::string& path, const popup::ExportArray& cells) override {
        if (fail) throw vb::Error(vb::err::PermissionDenied);
        // Rethrowing the stored pointer keeps the exception's own type, so one member can deliver
        // a vb::Error, a filesystem_error or a runtime_error. A null pointer means no failure.
        if (failure) std::rethrow_exception(failure);
        written = cells;
        writtenPath = path;
    }
    bool fail = false;
    std::exception_ptr failure;
    popup::ExportArray written;
    std::string writtenPath;
};

// Every item in tree order, as the Data View lists them.
void ExportIdentities(popup::PopupItems& items, std::vector<uint64_t>& out) {
    for (const auto& item : items) {
        // The parent goes in before its children, which gives 01, 0101, 0102, 02 for a tree with
        // two children under the first item.
        out.push_back(item->IdentityNumber());
        ExportIdentities(*item->Children(), out);
    }
}

std::string Row(const popup::ExportArray& cells, size_t row) {
    // Columns count from 1, so column 0 is skipped. No comma follows the last cell; the comma that
    // ends the expected texts below therefore shows that each row has one more, empty cell on its
    // right.
    std::string text;
    for (size_t c = 1; c < cells[row].size(); ++c)
        text += cells[row][c] + (c + 1 < cells[row].size() ? "," : "");
    return text;
}

class Export : public popuptest::HeadlessTest {
protected:
    bool Run(popup::PopupClass& popup) {
        // The list is rebuilt on each call, so a test that exports several times does not pile up
        // identities from earlier rounds.
        editor.identities.clear();
        ExportIdentities(*popup.Items(), editor.identities);
        ui::headless::QueueAnswer(ui::Answer::Text("/out/book.xlsx"));
        return popup::ExportPopup(editor, popup, writer);
    }
    RecordingEditor editor;
    MemoryWriter writer;
};

TEST_F(Export, HeaderAndRowsInheritTheirAncestors) {
    popup::PopupClass popup;
    popup.setDataSource("COLOURS");
    Build(popup, "Colours", {"Colour", "Shade"}, {{"Name", 10}, {"Code", 4}},
          {{"01", {"Red", " "}}, {"0101", {"Dark", "D"}}, {"0102", {"Light", "L"}}, {"02", {"Blue", " "}}});
    // Position 2 among the top items is Blue. It is selected before the export so that the test
    // can check that the selection is still the same afterwards.
    const auto selected = popup.Items()->Item(vb::Variant(int32_t{2}));
    popup.SetSelectedItemObject(selected);
    ASSERT_TRUE(Run(popup));
    EXPECT_EQ(writer.writtenPath, "/out/book.xlsx");
    const auto& cells = writer.written;
    ASSERT_EQ(cells.size(), 7u);  // rows 1 to items + 2
    EXPECT_EQ(Row(cells, 1), "KEY,Colour,Shade|Name,Code,");
    // Red comes from the parent 01, while Dark and D are the item's own values. The parent gets no
    // row for itself, as its text is repeated in the rows of its children.
    EXPECT_EQ(Row(cells, 2), "0101,Red,Dark,D,");
    EXPECT_EQ(Row(cells, 3), "0102,Red,Light,L,");
    // A childless upper item leaves only its text in the next row.
    EXPECT_EQ(Row(cells, 4), ",Blue,,,");
    // The array is sized by all four items, but just three of them fill a row, so the rows after
    // Blue stay blank.
    EXPECT_EQ(Row(cells, 5), ",,,,");
    EXPECT_EQ(popup.SelectedItem(), selected);
    const auto& asked = ui::headless::Log();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, "SaveFile");
    // The written workbook is opened for the user.
    EXPECT_EQ(asked[1].kind, "ShellOpen");
    EXPECT_EQ(asked[1].prompt, "/out/book.xlsx");
    EXPECT_EQ(asked[1].title, "open");
}

TEST_F(Export, AParentsValueFillsABlankOnlyWhenEveryChildLeavesItBlank) {
    popup::PopupClass popup;
    Build(popup, "U", {"Kind", "Item"}, {{"Name", 10}, {"Unit", 4}},
          {{"01", {"Metal", "Kg"}},
           {"0101", {"Iron", " "}},
           {"0102", {"Tin", ""}},
           {"02", {"Cloth", "m"}},
           {"0201", {"Silk", " "}},
           {"0202", {"Wool", "yd"}}});
    ASSERT_TRUE(Run(popup));
    // A single blank and an empty text both count as blank: Iron has " " and Tin has "", so Kg
    // from Metal fills both rows.
    EXPECT_EQ(Row(writer.written, 2), "0101,Metal,Iron,Kg,");
    EXPECT_EQ(Row(writer.written, 3), "0102,Metal,Tin,Kg,");
    // Wool has its own yd, so Silk does not receive the m of Cloth; its blank comes out as an
    // empty cell.
    EXPECT_EQ(Row(writer.written, 4), "0201,Cloth,Silk,,");
    EXPECT_EQ(Row(writer.written, 5), "0202,Cloth,Wool,yd,");
}

// With one level the top items are themselves the answers, so they keep their keys, unlike the
// childless upper item of a popup with two levels.
TEST_F(Export, OneLevelPopupInheritsNothing) {
    popup::PopupClass popup;
    Build(popup, "One", {"Answer"}, {{"Text", 10}}, {{"01", {"Yes"}}, {"02", {"No"}}});
    ASSERT_TRUE(Run(popup));
    EXPECT_EQ(Row(writer.written, 1), "KEY,Answer|Text,");
    EXPECT_EQ(Row(writer.written, 2), "01,Yes,");
    EXPECT_EQ(Row(writer.written, 3), "02,No,");
}

TEST_F(Export, MissingLevelsOrFieldsAndAFailedWriteAreReported) {
    popup::PopupClass noLevels;
    // This popup lacks fields too, yet the message is about the level: levels are checked before
    // fields.
    EXPECT_FALSE(popup::ExportPopup(editor, noLevels, writer));
    popup::PopupClass noFields;
    // One level without a field passes the first check and reaches the second.
    noFields.LevelList()->Add(vb::Variant("Q"), 1);
    EXPECT_FALSE(popup::ExportPopup(editor, noFields, writer));
    popup::PopupClass popup;
    Build(popup, "One", {"Answer"}, {{"Text", 10}}, {{"01", {"Yes"}}});
    writer.fail = true;
    EXPECT_FALSE(Run(popup));
    const auto& shown = ui::headless::Log();
    // The two refusals log one message each and no file dialog. The failed write logs two entries,
    // the dialog and then the error, which is why the error is at index 3.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].prompt,
              "Source Popup for exprt must contain at least one Question Level in order to export");
    EXPECT_EQ(shown[0].title, "Error Missing Question");
    EXPECT_EQ(shown[1].prompt, "Source Popup for exprt must contain at least one Field in order to export");
    EXPECT_EQ(shown[1].title, "Error Missing Fields");
    EXPECT_EQ(shown[3].title, "Error");
    EXPECT_NE(shown[3].prompt.find("/out/book.xlsx"), std::string::npos);
}

// Whatever the writer fails with (the file layer, a rename the system refuses, anything else), the
// export shows the file and the reason and answers false; nothing is opened as written.
TEST_F(Export, EveryFailureOfTheWriterIsShownWithItsReason) {
    const struct Case {
        std::exception_ptr failure;
        std::string reason;
    } cases[] = {
        {std::make_exception_ptr(vb::Error(vb::err::DiskFull)), "Disk full"},
        {std::make_exception_ptr(
             std::filesystem::filesystem_error("rename", "/out/.jxbook", "/out/book.xlsx",
                                               std::make_error_code(std::errc::operation_not_permitted))),
         "Operation not permitted"},
        {std::make_exception_ptr(std::runtime_error("no room for the sheet")), "no room for the sheet"},
    };
    popup::PopupClass popup;
    Build(popup, "One", {"Answer"}, {{"Text", 10}}, {{"01", {"Yes"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The log is emptied for each case, so the count of two below covers one export: the file
        // dialog and the message.
        ui::headless::Clear();
        writer.failure = c.failure;
        EXPECT_FALSE(Run(popup));
        const auto& shown = ui::headless::Log();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].kind, "MsgBox");
        // The whole prompt is compared. For the filesystem_error the reason is just the text of
        // its error code, without the operation and the two paths that what() may add.
        EXPECT_EQ(shown[1].prompt, "The workbook /out/book.xlsx could not be written: " + c.reason);
    }
}

TEST_F(Export, CancelledFileChoiceOrFailedDesignCheckWritesNothing) {
    popup::PopupClass popup;
    Build(popup, "One", {"Answer"}, {{"Text", 10}}, {{"01", {"Yes"}}});
    // An answer without a text stands for a cancelled dialog.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(popup::ExportPopup(editor, popup, writer));
    editor.designView = true;
    editor.valid = false;
    EXPECT_FALSE(popup::ExportPopup(editor, popup, writer));
    // The total after both exports is one validation. The failed check ends the second export
    // before anything is saved or written.
    EXPECT_EQ(editor.validations, 1);
    EXPECT_EQ(editor.saves, 0);
    EXPECT_TRUE(writer.written.empty());
}

}  // namespace

#include "platform/vb/Conversions.h"
#include "platform/xlsx/Workbook.h"
#include "popup/WorkbookFile.h"
#include "testing/TempFolder.h"

namespace {

TEST(ExportFile, TheWorkbookHoldsKeysAsTextAndAFailedWriteLeavesTheOldOne) {
    jxtest::TempFolder folder;
    // This test has no fixture, so it sets the quiet mode itself and has to restore it at the end
    // for the tests that follow.
    ui::headless::SetQuiet(true);
    popup::PopupClass popup;
    Build(popup, "Colours", {"Colour", "Shade"}, {{"Name", 10}, {"Code", 4}},
          {{"01", {"Red", " "}}, {"0101", {"Dark", "D"}}});
    RecordingEditor editor;
    ExportIdentities(*popup.Items(), editor.identities);
    popup::WorkbookFileWriter writer;
    const std::string path = (folder / "COLOURS.xlsx").string();
    ui::headless::QueueAnswer(ui::Answer::Text(path));
    ASSERT_TRUE(popup::ExportPopup(editor, popup, writer));
    const auto book = xlsx::ReadWorkbook(path);
    const auto& cells = book.sheets[0].cells;
    // The sheet read back counts from 0, so row 2, column 1 of the export is cells[1][0]. The key
    // must be a string, since as a number 0101 would lose its leading zero.
    EXPECT_TRUE(cells[1][0].IsString());
    EXPECT_EQ(vb::CStr(cells[1][0]), "0101");
    EXPECT_EQ(vb::CStr(cells[0][2]), "Shade|Name");
    EXPECT_EQ(vb::CStr(cells[1][1]), "Red");

    const std::string before = popuptest::ReadBytes(path);
    // The folder "gone" was never created, so this export fails. The workbook written before must
    // still have the same bytes.
    ui::headless::QueueAnswer(ui::Answer::Text((folder / "gone/COLOURS.xlsx").string()));
    EXPECT_FALSE(popup::ExportPopup(editor, popup, writer));
    EXPECT_EQ(popuptest::ReadBytes(path), before);
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

}  // namespace
