/*
 * Writes a small popup to a temporary folder, as a template and a dBase table under one base path,
 * and checks lookups on it directly and then through a Recalculator. LookupValue returns a whole
 * record as text, from which LookupCompData cuts a data item at the template's positions. In the
 * recalculating tests a P variable completes the entered key and an L variable follows the field
 * its Lookup names; the outcome is read from the buffers without storing the record.
 */
#include <gtest/gtest.h>

#include "engine/formula/PopupLookup.h"
#include "engine/formula/Recalculator.h"
#include "engine/formula/tests/FakeApplication.h"
#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace formula {
namespace {

// A popup of two levels (4-character keys) with the data items Name (width 10) and Code (width 5).
class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        // "5,10" and "15,5" are start and length in the record text, where character 0 is the
        // deletion mark, the key takes 1 to 4, Name 5 to 14 and Code 15 to 19. They must agree
        // with the column widths of the table below.
        folder.Write(
            "MATL.ypt",
            "\"Material\"\r\n2\r\n2,\"Group\"\r\n2,\"Kind\"\r\n2\r\n5,10,\"Name\"\r\n15,5,\"Code\"\r\n");
        dbase::Table table({{"Popup_Code", 'C', 4}, {"Field2", 'C', 10}, {"Field3", 'C', 5}});
        table.AddRow({"  01", "Metals", "M"});
        table.AddRow({"0101", "Steel", "12.5"});
        table.AddRow({"0102", "Aluminium", "7"});
        // This row carries the deleted mark: its key is in the table but must not be found.
        table.AppendRow(dbase::Row{true, {"0103", "Copper    ", "     "}});
        table.AddRow({"0199", "Other", ""});
        dbase::WriteTable((folder / "MATL.ypd").string(), table);
        popup = (folder / "MATL").string();
    }
    jxtest::TempFolder folder;
    std::string popup;
};

TEST_F(PopupTest, KeysFindTheirWholeLiveRecord) {
    EXPECT_EQ(LookupValue(popup, "0102"), " 0102Aluminium 7    ");
    EXPECT_EQ(LookupValue(popup, "  01"),
              " "
              "  01"
              "Metals    M    ");
    // A key must match at its full width of four: "  01" finds the group, "01" does not.
    EXPECT_EQ(LookupValue(popup, "102"), "");
    EXPECT_EQ(LookupValue(popup, "01"), "");
    EXPECT_EQ(LookupValue(popup, "0103"), "");  // deleted
    EXPECT_EQ(LookupValue(popup, "0104"), "");
    EXPECT_EQ(LookupValue(popup + "X", "0101"), "");
}

TEST_F(PopupTest, DataItemsAreCutAtTheTemplatePositions) {
    const std::string record = LookupValue(popup, "0101");
    EXPECT_EQ(LookupCompData(popup, record, 1), "Steel     ");
    EXPECT_EQ(LookupCompData(popup, record, 2), "12.5 ");
    EXPECT_EQ(LookupCompData(popup, record, 3), "");  // no such line
    EXPECT_EQ(LookupCompData(popup, record, 0), "");  // the count line has no start and length
    EXPECT_EQ(LookupCompData(popup + "X", record, 1), "");
    EXPECT_EQ(GetPopupKeyLength(popup), 4);
    EXPECT_EQ(GetPopupKeyLength(popup + "X"), 0);
}

TEST_F(PopupTest, AnEmptyTableFindsNothing) {
    folder.Write("MATL.ypd", "");
    EXPECT_EQ(LookupValue(popup, "0101"), "");
}

TEST_F(PopupTest, RecalculationFillsPopupAndLookupVariables) {
    testing::FakeApplication app;
    VariableFacts kind = testing::Text("P");
    kind.Popup = popup;
    kind.KeyID = 2;
    kind.CompData = 1;
    const int p = app.AddVariable(kind);
    VariableFacts code = testing::Text("L");
    code.Popup = popup;
    code.KeyID = 2;
    // Lookup takes the popup variable's field number, so that variable has to be added first.
    code.Lookup = p;
    code.CompData = 2;
    const int l = app.AddVariable(code);
    VariableFacts group = kind;
    group.KeyID = 1;  // a key of fewer levels is fitted to the popup's key length
    const int g = app.AddVariable(group);
    // The first four characters serve as the key: "0101-old" finds Steel and has its tail
    // replaced. "0199 typed" stays as entered, yet the lookup still finds its record and returns
    // the blank Code at full width. For a deleted or unknown key the entry stays and the lookup is
    // empty.
    struct {
        std::string entered, popupText, lookupText;
    } cases[] = {{"0102", "0102-Aluminium ", "7    "},
                 {"0101-old", "0101-Steel     ", "12.5 "},
                 {"0199 typed", "0199 typed", "     "},
                 {"0103", "0103", ""},
                 {"    ", "    ", ""},
                 {"0909", "0909", ""}};
    for (auto& c : cases) {
        app.records.clear();
        app.AddRecord({c.entered, "", "01"});
        Recalculator r(app);
        app.GetRecord(1);
        r.SetupReCalc(1);
        r.ReCalcRecord(1);
        EXPECT_EQ(app.buffer.texts[static_cast<size_t>(p)], c.popupText) << c.entered;
        EXPECT_EQ(app.buffer.texts[static_cast<size_t>(l)], c.lookupText) << c.entered;
        EXPECT_EQ(app.buffer.texts[static_cast<size_t>(g)], "  01-Metals    ") << c.entered;
    }
}

// The record holds what the entry grid showed: the answer in capitals for an upper-case variable;
// a lookup of it keeps the table's own spelling.
TEST_F(PopupTest, AnUpperCasePopupVariableIsStoredInCapitals) {
    testing::FakeApplication app;
    VariableFacts kind = testing::Text("P");
    kind.Popup = popup;
    kind.KeyID = 2;
    kind.CompData = 1;
    kind.UpperCase = true;
    const int p = app.AddVariable(kind);
    VariableFacts name = kind;
    name.Type = "L";
    name.Lookup = p;
    // The copy above brought UpperCase along, so it is reset here to let the table's spelling
    // through.
    name.UpperCase = false;
    const int l = app.AddVariable(name);
    app.AddRecord({"0102-aluminium", ""});
    Recalculator r(app);
    app.GetRecord(1);
    r.SetupReCalc(1);
    r.ReCalcRecord(1);
    EXPECT_EQ(app.buffer.texts[static_cast<size_t>(p)], "0102-ALUMINIUM ");
    EXPECT_EQ(app.buffer.texts[static_cast<size_t>(l)], "Aluminium ");
}

TEST_F(PopupTest, LookupOfANumericItemGoesIntoTheBufferAsANumber) {
    testing::FakeApplication app;
    VariableFacts kind = testing::Text("P");
    kind.Popup = popup;
    kind.KeyID = 2;
    kind.CompData = 1;
    const int p = app.AddVariable(kind);
    VariableFacts code = kind;
    code.Type = "L";
    code.Lookup = p;
    code.CompData = 2;
    const int l = app.AddVariable(code);
    app.AddRecord({"0101", ""});
    Recalculator r(app);
    app.GetRecord(1);
    r.SetupReCalc(1);
    r.ReCalcRecord(1);
    // The item "12.5 " arrives as a number, while the popup's own text, a key with a name, is none
    // and leaves kMissing.
    EXPECT_EQ(r.Buffer().At(r.CurrentRow(), l), 12.5);
    EXPECT_EQ(r.Buffer().At(r.CurrentRow(), p), kMissing);
}

}  // namespace
}  // namespace formula
