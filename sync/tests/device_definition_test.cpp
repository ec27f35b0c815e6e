/*
 * Checks the text that BuildDeviceDefinition makes for the device from a template and one of its
 * views, and the entry it leaves in the template list of SyncState. SetUp writes a real template,
 * a list of views and an input file. A test saves a view with SaveView, which then drops the view
 * state held in memory, so the build has to read everything from disk. The last test covers
 * ReadInitialValue, which takes a field's starting value from a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/JXaccess.h"
#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "select/JXselect.h"
#include "select/ViewCollections.h"
#include "select/ViewState.h"
#include "sync/DeviceDateTime.h"
#include "sync/DeviceDefinition.h"
#include "sync/InitialValue.h"
#include "sync/SyncState.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

using jxaccess::JXaccess;

// The slash, colon and apostrophe cannot stay in the device's file name. They are dropped there,
// giving line1[ShiftA Joes], while the VIEW line and the entry's Viewname keep the name as it is.
constexpr const char* kView = "Shift/A: Joe's";
constexpr const char* kTemplatesDir = "\\Program Files\\PocketJX\\Templates";

class DeviceDefinitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        SyncState& state = SyncState::Instance();
        state.TemplatesDir = kTemplatesDir;
        // A fresh list for each test, so the count of 0 after failed builds does not depend on
        // what ran before.
        state.DeviceInfo = std::make_shared<PPCINFO>();
        std::filesystem::create_directories(temp / "app");
        // Fields are numbered from 1 in the order they are added, so V3 in the calculation is
        // Width. The same numbers come back as raw in Column and as VARNO in the text.
        JXaccess a;
        a.setTitle("Line 3");
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        a.Fields()->Add("Width", "N", 8, 2);
        a.Fields()->Add("Shift", "P", 4);
        a.Fields()->Add("Twice", "C", 8, 2)->setCalculation("V3*2");
        // Opening in create mode and closing again is what puts the template on disk. The path is
        // given without an extension, and the file is then found under .jxt.
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Base()));
        a.CloseFile();
        // Lists the two views that the tests save and build from. "Nowhere" is not among them,
        // which the error test depends on.
        files::WriteAllBytes(Base() + ".YVM",
                             std::string("[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1,") + kView +
                                 "\r\n   VIEW         = 2,Popups\r\n");
        files::WriteAllBytes(Input(), "\"Lot 7\",3,4\r\nnext\r\n");
    }
    void TearDown() override {
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
    }

    std::string Base() const { return (temp / "app" / "line1").string(); }
    std::string TemplatePath() const { return Base() + ".jxt"; }
    std::string Input() const { return (temp / "app" / "lot.txt").string(); }

    struct Column {
        int16_t raw;
        std::string name, type;
        int16_t length = 8, decimals = 0;
    };
    // Saves a view whose columns carry the definitions the device is to get.
    template <class Adjust>
    void SaveView(const std::string& name, const std::vector<Column>& columns, Adjust adjust) {
        auto select = jxselect::JXselect::Create();
        select->setFilename(TemplatePath());
        select->Initialize(false);
        // Removes whatever columns Initialize set up, so the saved view holds exactly those passed
        // in.
        select->ResultField()->Clear();
        for (const Column& c : columns) {
            auto& field = *select->ResultField()->Add(0, c.raw, 0, c.name)->JXfield();
            field.setFieldType(c.type);
            field.setLength(c.length);
            field.setDecimals(c.decimals);
        }
        // Runs when all columns are in place and before the save, so Item(n) is valid and the
        // changes end up in the file.
        adjust(*select->ResultField());
        select->SaveView(name);
        // The selection is released before the shared view state is reset, so nothing of it is
        // left for the build to pick up.
        select.reset();
        jxselect::ResetViewStateForTesting();
    }

    // Read from the file at the time of the call, so it has to be called after the last write to
    // the template.
    std::string DateTime() const { return FormatDeviceDateTime(files::lastWriteTime(TemplatePath())); }

    jxtest::TempFolder temp;
};

TEST_F(DeviceDefinitionTest, TheDefinitionOfAViewWithTextLookupNumberAndCalculatedColumns) {
    // Item counts the view's columns from 1, not the template's fields: Width is field 3 but
    // column 4. Date reads and writes the same file, so it rolls over and starts with "Lot 7", the
    // first value in that file. Time only writes to it, so it gets an empty value and no rollover.
    SaveView(kView,
             {{1, "Date", "T"},
              {2, "Time", "T"},
              {4, "Look", "L"},
              {3, "Width", "N", 8, 2},
              {5, "Twice", "C", 8, 2}},
             [&](jxselect::ResultFieldTypes& columns) {
                 auto& date = *columns.Item(1)->JXfield();
                 date.setUpperCase("Y");
                 date.setInputFile(Input());
                 // The same file in another letter case, with a blank: still the rolled-over file.
                 date.setOutputFile(vb::UCase(Input()) + " ");
                 columns.Item(2)->JXfield()->setOutputFile(Input());
                 auto& width = *columns.Item(4)->JXfield();
                 width.setRequired("Y");
                 width.setUSLflag("F");
                 width.setUSL(12.5);
                 width.setUCLflag("C");
                 width.setUCL(11);
                 width.setTGTflag("F");
                 width.setTGT(10);
                 width.setLSLflag("B");
                 width.setMaximum(250.5);
                 width.setMinimum(-0.25);
             });
    const std::string text = BuildDeviceDefinition(TemplatePath(), kView);

    // FIELDS counts all five columns of the view, yet only three sections follow: the lookup and
    // the calculated column get none. For the limits, the flag decides what is printed. With F the
    // number appears, as in USL 12.5; with C or B the letter stands in its place, so the UCL of 11
    // is not shown. UWL, LWL and LCL were never set and come out as C.
    const std::string golden =
        "[GENERAL]\r\n"
        "  TITLE        = Line 3\r\n"
        "  DATETIME     = " +
        DateTime() +
        "\r\n"
        "  PATH         = " +
        TemplatePath() +
        "\r\n"
        "  VIEW         = Shift/A: Joe's\r\n"
        "  FIELDS       = 5\r\n"
        "\r\n[FIELD]\r\n"
        "  NAME         = Date\r\n"
        "  VARNO        = 1\r\n"
        "  TYPE         = T\r\n"
        "  LENGTH       = 8\r\n"
        "  UCASE        = Y\r\n"
        "  REQUIRED     = N\r\n"
        "  VALUE        = Lot 7\r\n"
        "  ROLLOVER     = Y\r\n"
        "\r\n[FIELD]\r\n"
        "  NAME         = Time\r\n"
        "  VARNO        = 2\r\n"
        "  TYPE         = T\r\n"
        "  LENGTH       = 8\r\n"
        "  UCASE        = N\r\n"
        "  REQUIRED     = N\r\n"
        "  VALUE        = \r\n"
        "  ROLLOVER     = N\r\n"
        "\r\n[FIELD]\r\n"
        "  NAME         = Width\r\n"
        "  VARNO        = 3\r\n"
        "  TYPE         = N\r\n"
        "  LENGTH       = 8\r\n"
        "  DECIMALS     = 2\r\n"
        "  REQUIRED     = Y\r\n"
        "  MAX          = 250.5\r\n"
        "  USL          = 12.5\r\n"
        "  UCL          = C\r\n"
        "  UWL          = C\r\n"
        "  TGT          = 10\r\n"
        "  LWL          = C\r\n"
        "  LCL          = C\r\n"
        "  LSL          = B\r\n"
        "  MIN          = -0.25\r\n"
        "  VALUE        = \r\n"
        "  ROLLOVER     = N\r\n";
    EXPECT_EQ(text, golden);

    const SyncState& state = SyncState::Instance();
    EXPECT_EQ(state.DefinitionFileName, "line1[ShiftA Joes].JXT");
    EXPECT_EQ(state.CurrentTemplateKey, "T - line1[ShiftA Joes]");
    // Looked up in another letter case on purpose: keys are matched without regard to case, but
    // the entry keeps the spelling it was stored with.
    const auto entry = state.DeviceInfo->Templates().Item(std::string("t - LINE1[shifta joes]"));
    EXPECT_EQ(entry->Key, "T - line1[ShiftA Joes]");
    EXPECT_EQ(entry->Viewname, kView);
    EXPECT_EQ(entry->Title, "Line 3");
    EXPECT_EQ(entry->DateTime, DateTime());
    // On the device a template sits in a folder of its own name, so the name occurs twice in the
    // path.
    EXPECT_EQ(entry->PPCPath, std::string(kTemplatesDir) + "\\line1[ShiftA Joes]\\line1[ShiftA Joes].JXT");
    EXPECT_EQ(entry->PPCName, "line1[ShiftA Joes]");
    EXPECT_EQ(entry->RecordCount, 0);
    EXPECT_EQ(entry->Path, TemplatePath());
    EXPECT_EQ(entry->Records().Count(), 0);
}

TEST_F(DeviceDefinitionTest, APopupColumnCarriesItsTableFromBesideTheTemplate) {
    // The rows are added with 02 before 01 and come out sorted by code. CODE is three wide, so its
    // padding blank stays in front of the dash, as in "01 -Early".
    dbase::Table table({{"CODE", 'C', 3, 0}, {"TEXT1", 'C', 5, 0}});
    table.AppendRow({false, {"02 ", "Night"}});
    table.AppendRow({false, {"01 ", "Early"}});
    dbase::WriteTable((temp / "app" / "shifts.ypd").string(), table);
    // The popup is given by its bare name; the table is found as shifts.ypd in the template's
    // folder.
    SaveView("Popups", {{4, "Shift", "P", 4}},
             [](jxselect::ResultFieldTypes& columns) { columns.Item(1)->JXfield()->setPopup("shifts"); });
    const std::string text = BuildDeviceDefinition(TemplatePath(), "Popups");
    const std::string sections =
        "  FIELDS       = 1\r\n"
        "\r\n[FIELD]\r\n"
        "  NAME         = Shift\r\n"
        "  VARNO        = 4\r\n"
        "  TYPE         = P\r\n"
        "  LENGTH       = 4\r\n"
        "  UCASE        = N\r\n"
        "  REQUIRED     = N\r\n"
        "  POPUP        = 01 -Early\r\n"
        "  POPUP        = 02 -Night\r\n"
        "  VALUE        = \r\n"
        "  ROLLOVER     = N\r\n";
    // Only the end of the text is compared, which leaves out the time and path in the header. The
    // sizes are unsigned, so a text that is too short must stop the test here before the
    // subtraction wraps round.
    ASSERT_GE(text.size(), sections.size());
    EXPECT_EQ(text.substr(text.size() - sections.size()), sections);
}

TEST_F(DeviceDefinitionTest, OpeningAndViewErrorsReachTheCallerAndListNothing) {
    // Turns the outcome into text that can be compared. Only vb::Error is caught, so an exception
    // of another type fails the test by itself.
    auto errorOf = [](auto call) {
        try {
            call();
        } catch (const vb::Error& e) {
            return e.Description();
        }
        return std::string("no error");
    };
    EXPECT_EQ(errorOf([&] { BuildDeviceDefinition(Base() + "-gone.jxt", kView); }),
              "The Jexline Application specified does not exist");
    EXPECT_EQ(errorOf([&] { BuildDeviceDefinition(TemplatePath(), "Nowhere"); }),
              "Error - View 'Nowhere' not found!");
    EXPECT_EQ(SyncState::Instance().DeviceInfo->Templates().Count(), 0);
}

TEST_F(DeviceDefinitionTest, ReadInitialValueTakesTheFirstValueOfTheFirstLine) {
    // The line is cut at the first comma before quotes are looked at, so "a,b" in quotes yields a
    // lone opening quote and the a. Quotes are stripped only when they enclose the whole value.
    // The byte 0x1A ends the text even in mid-line, giving 12.5. That literal is written in two
    // pieces because \x takes as many hex digits as follow and would swallow the 99.
    struct Case {
        const char* contents;
        const char* value;
    } cases[] = {
        {"\"Lot 7\",3,4\r\nnext", "Lot 7"},
        {"\"\"\r\n", ""},
        {"\"a,b\",c", "\"a"},
        {"12.5\x1a"
         "99\r\n",
         "12.5"},
        {"plain", "plain"},
        {"\"x\"", "x"},
    };
    for (const Case& c : cases) {
        files::WriteAllBytes(Input(), c.contents);
        EXPECT_EQ(ReadInitialValue(Input()), c.value) << c.contents;
    }
    // What cannot be read as a file gives an empty value and no error: a missing file, a text that
    // is no file path, and a folder.
    EXPECT_EQ(ReadInitialValue((temp / "app" / "missing.txt").string()), "");
    EXPECT_EQ(ReadInitialValue("LINE1|PLC!Width"), "");
    EXPECT_EQ(ReadInitialValue((temp / "app").string()), "");
}

}  // namespace
}  // namespace jxsync
