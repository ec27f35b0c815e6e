/*
 * Runs the import command on sheets held in memory and checks what a user would notice: the
 * dialogs shown, the popup that results and the calls made on the editor. A test queues its dialog
 * answers first, then starts the command, then reads the log of dialogs and a one-line text dump
 * of the popup. Answer queue and log live outside the fixture, so a test that counts entries over
 * several runs clears the log in between. The last tests call the column naming and used range
 * helpers directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/fs/Folders.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "popup/ExcelImport.h"
#include "popup/LevelCount.h"
#include "popup/tests/PopupFixtures.h"
#include "popup/tests/RecordingEditor.h"

namespace {

using popuptest::Build;
using popuptest::RecordingEditor;

// The leading space lets it be appended straight after a message's full stop. The missing
// companion column message spells out its own ending instead, and the identical rows message
// offers no help.
const char* const kHelpSuffix = " Please refer to JXPopup Excel Import Rules in Help.";
// Expected as a second box, after the specific one, when the source yields no worksheet or one
// with fewer than two rows.
const char* const kFailedToConnect =
    "JXPopup Failed to connect to the Active Excel Spreadsheet. Please make sure the Data you wish to import "
    "is "
    "open in Microsoft Excel and is the Selected Sheet.";
// vbOKOnly is 0, so the help flag alone tells this style from a plain OK box.
const int kHelp = ui::vbOKOnly | ui::vbMsgBoxHelpButton;

// Row numbers in hiddenRows count from 1 and include the header: {1, 4} hides the first and the
// fourth row of the list.
xlsx::Sheet SheetOf(const std::vector<std::vector<std::string>>& rows,
                    const std::vector<int>& hiddenRows = {}) {
    return popup::SheetOfTexts(rows, hiddenRows);
}

// Gives level count and level texts, then the fields as name/length, then the items in tree order
// as a key padded on the left and one bracket per field after the code. For example, '
// 10'[Fruit][ ] is a top item with a single space in its second bracket. The item's level digit is
// left out because the key already shows the depth.
std::string ExcelImportDump(popup::PopupClass& popup) {
    popuptest::DescribeOptions options;
    options.itemLevels = false;
    return popuptest::Describe(popup, options);
}

class Import : public popuptest::HeadlessTest {
protected:
    // Answers must be queued before the command starts, since its dialogs take them, in order,
    // while it runs. The import goes into the fixture's popup, so a second Run in one test starts
    // from what the first one left behind.
    bool Run(const xlsx::Sheet& sheet, std::vector<ui::Answer> answers = {},
             popup::SourceState state = popup::SourceState::Ready) {
        for (auto& answer : answers) ui::headless::QueueAnswer(std::move(answer));
        popup::MemorySheetSource source(sheet, state);
        return popup::ImportCommand(editor, popup, source);
    }
    // The message boxes shown, in order.
    static std::vector<ui::Shown> Messages() {
        // The log also holds input boxes, so filtering by kind lets a test count message boxes
        // without the level count prompt. The entries are copied and stay valid after the log is
        // cleared.
        std::vector<ui::Shown> shown;
        for (const auto& entry : ui::headless::Log())
            if (entry.kind == "MsgBox") shown.push_back(entry);
        return shown;
    }
    RecordingEditor editor;
    popup::PopupClass popup;
};

// The blank keys make the command ask for the level count. With 2 levels, Kind and Item are levels
// and the third column also supplies the field Name, because its header is split at the bar. The
// two Fruit rows are deliberately not adjacent, so a correct tree has to gather Apple and Pear
// under one parent.
const xlsx::Sheet kFruit = SheetOf({{"KEY", "Kind", "Item|Name", "Unit"},
                                    {"", "Fruit", "Apple", "Kg"},
                                    {"", "Veg", "Carrot", "Kg"},
                                    {"", "Fruit", "Pear", "Pc"}});

// One broken rule with the exact text, title and style of the box it must produce. Texts are
// compared character by character, double spaces included.
struct MessageCase {
    const char* name;
    xlsx::Sheet sheet;
    std::vector<std::string> typed;  // level counts typed into frmLevels
    // Any state but Ready stops the command before the cells matter, which is why those cases
    // carry an empty sheet.
    popup::SourceState state;
    std::string prompt;
    std::string title;
    int style;
    // True where no usable sheet was obtained, false where the content of the rows breaks a rule.
    bool thenFailedToConnect;
};

TEST_F(Import, EveryRuleTheSheetBreaksShowsItsMessage) {
    const std::string help(kHelpSuffix);
    const auto ready = popup::SourceState::Ready;
    // Row numbers in the prompts count the header as row 1, and column letters count the key
    // column as A, so the blank third cell of the fifth row is "Row: 5 Col: C". A cell with only a
    // space is blank, and "Red" equals "red " when rows are compared. Only the last three cases
    // type a level count; the others fail before it is asked for or have keys that settle it. With
    // four columns a count of 3 passes the companion column rule, while 4 breaks it.
    const MessageCase cases[] = {
        {"no Excel",
         {},
         {},
         popup::SourceState::NoApplication,
         "JXPopup could not detect a loaded copy of Microsoft Excel. Please load Microsoft Excel before "
         "continuing.",
         "",
         ui::vbOKOnly,
         true},
        {"no workbook",
         {},
         {},
         popup::SourceState::NoWorkbook,
         "JXPopup could not detect an open Excel Workbook.  Please load a Workbook before continuing.",
         "",
         ui::vbOKOnly,
         true},
        {"chart sheet",
         {},
         {},
         popup::SourceState::NoWorksheet,
         "JXPopup could not detect an open Excel Worksheet.  Please load a Worksheet before continuing.",
         "",
         ui::vbOKOnly,
         true},
        {"header only",
         SheetOf({{"KEY", "A"}}),
         {},
         ready,
         "JXPopup requires an Excel Worksheet with at least 2 rows of data.",
         "",
         ui::vbOKOnly,
         true},
        {"empty sheet",
         SheetOf({}),
         {},
         ready,
         "JXPopup requires an Excel Worksheet with at least 2 rows of data.",
         "",
         ui::vbOKOnly,
         true},
        {"second row blank",
         SheetOf({{"KEY", "A", "B"}, {"", "", "x"}, {"", "a", "b"}}),
         {},
         ready,
         "Excel Source must contain at least 2 rows of data." + help,
         "Invalid Excel Data",
         kHelp,
         false},
        {"a key in an unkeyed sheet",
         SheetOf({{"KEY", "A", "B"}, {"", "a", "b"}, {"0101", "a", "c"}}),
         {},
         ready,
         "Inconsistent Key Values. Keys must either all be numeric, of the same length or all blank." + help,
         "Invalid Key Data",
         kHelp,
         false},
        {"first key not numeric",
         SheetOf({{"KEY", "A", "B"}, {"01A1", "a", "b"}}),
         {},
         ready,
         "First Key not numeric. A non numerical character was found in the first key cell." + help,
         "Key Not Numeric",
         kHelp,
         false},
        {"first key odd",
         SheetOf({{"KEY", "A", "B"}, {"101", "a", "b"}}),
         {},
         ready,
         "The First Key does not conform to JXPopup Key Standards. The Keys must be an even number lenght "
         "and "
         "numeric." +
             help,
         "Invalid Key Length",
         kHelp,
         false},
        {"later key not numeric",
         SheetOf({{"KEY", "A", "B"}, {"0101", "a", "b"}, {"01x2", "a", "c"}}),
         {},
         ready,
         "Key Not Numeric. A non numerical character was found in the key on row 3." + help,
         "Key Not Numeric",
         kHelp,
         false},
        {"later key longer",
         SheetOf({{"KEY", "A", "B"}, {"0101", "a", "b"}, {"010101", "a", "c"}}),
         {},
         ready,
         "Invalid Key Length found. The Key in Row 3 is not the same lenght as your first key. Please ensure "
         "the "
         "keys are all the same length." +
             help,
         "Invalid Key Length",
         kHelp,
         false},
        {"blank level in a keyed row",
         SheetOf({{"KEY", "A", "B"}, {"0101", "a", "b"}, {"0102", " ", "c"}}),
         {},
         ready,
         "Blank Level Data Found. PLease make sure that all Level columns contain data." + help,
         "Invalid Key Length",
         kHelp,
         false},
        {"duplicate key",
         SheetOf({{"KEY", "A", "B"}, {"0101", "a", "b"}, {"0102", "a", "c"}, {"0102", "a", "d"}}),
         {},
         ready,
         "The Excel Row: 4 contains a Key that is already assigned. Please ensure that the keys are unique." +
             help,
         "Duplicate Key found",
         kHelp,
         false},
        {"level count as large as the columns",
         SheetOf({{"KEY", "A", "B", "C"}, {"", "a", "b", "c"}}),
         {"4"},
         ready,
         "Missing Companion Data Column. JXPopup needs at least 1 companion Data Column after the Level "
         "Columns.  "
         "Please refer to JXPopup Excel Import Rules in Help.  ",
         "Missing Data Column",
         kHelp,
         false},
        {"blank level cell",
         SheetOf({{"KEY", "A", "B", "C|N"},
                  {"", "a", "b", "c"},
                  {"", "a", "b", "d"},
                  {"", "a", "b", "e"},
                  {"", "a", " ", "f"}}),
         {"3"},
         ready,
         "The Excel Row: 5 Col: C contains blank Level Data . Please ensure that all level columns contain "
         "data." +
             help,
         "Invalid Key Length",
         kHelp,
         false},
        {"identical rows",
         SheetOf({{"KEY", "A", "B"}, {"", "Red", "Red"}, {"", "red ", "red "}, {"", "x", "y"}}),
         {"2"},
         ready,
         "The Excel Rows: 2 and 3 contain identical data.  Please ensure each record contains unique data.",
         "Identical Data Found",
         ui::vbOKOnly,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the boxes of earlier cases would be counted in this one.
        ui::headless::Clear();
        // A new popup for each case keeps the two zero counts at the end meaningful: whatever they
        // find was put there by this case's import. Run is not used because it imports into the
        // fixture's popup.
        popup::PopupClass fresh;
        std::vector<ui::Answer> answers;
        for (const auto& typed : c.typed) answers.push_back(ui::Answer::Text(typed));
        for (auto& answer : answers) ui::headless::QueueAnswer(std::move(answer));
        popup::MemorySheetSource source(c.sheet, c.state);
        EXPECT_FALSE(popup::ImportCommand(editor, fresh, source));
        const auto shown = Messages();
        // An assertion rather than an expectation, since the lines below index the list. A wrong
        // count therefore ends the whole test and the remaining cases do not run.
        ASSERT_EQ(shown.size(), c.thenFailedToConnect ? 2u : 1u);
        EXPECT_EQ(shown[0].prompt, c.prompt);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].style, c.style);
        if (c.thenFailedToConnect) {
            EXPECT_EQ(shown[1].prompt, kFailedToConnect);
            EXPECT_EQ(shown[1].title, "");
        }
        // A refused sheet must leave neither items nor levels behind, even when the rule is found
        // broken only in a late row.
        EXPECT_EQ(fresh.Items()->Count(), 0);
        EXPECT_EQ(fresh.LevelList()->Count(), 0);
    }
}

// The hook stands in for the message box so that the help request passed along with it can be
// inspected. The chosen sheet has a blank second row, a rule that fails before the level count is
// asked for, so no answers are needed.
TEST_F(Import, ARulesHelpButtonShowsTheImportRulesHelpFile) {
    std::vector<ui::HelpRequest> helps;
    ui::Hooks hooks;
    hooks.msgBox = [&](const std::string&, int, const std::string&, const ui::HelpRequest* help) {
        // The pointer is null for a box without help. The request is copied because it is read
        // only after the command has returned.
        if (help) helps.push_back(*help);
        return ui::vbOK;
    };
    ui::InstallHooks(hooks);
    EXPECT_FALSE(Run(SheetOf({{"KEY", "A", "B"}, {"", "", "x"}, {"", "a", "b"}})));
    // Must come before the assertions below: a failing ASSERT leaves the test at once, and the
    // hook would then still refer to the local list.
    ui::RemoveHooks();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, files::ProgramDirectory() + "/jxPOpup2Excel.hlp");
    EXPECT_EQ(helps[0].command, ui::HelpCommand::context);
    EXPECT_EQ(helps[0].context, 1);
}

// Keys are made up here: the first item under a parent gets 10, the second 20, so Pear, second
// under Fruit (10), becomes 1020. The field lengths are measured from the data: 4 for the code,
// two digits for each of two levels, 6 for "Carrot" and 2 for "Kg".
TEST_F(Import, AnUnkeyedSheetBuildsItsStructureAndGroupedTree) {
    ASSERT_TRUE(Run(kFruit, {ui::Answer::Text("2")}));
    EXPECT_EQ(ExcelImportDump(popup),
              "L2:Kind;Item; F:Popup Code/4;Name/6;Unit/2;"
              " '  10'[Fruit][ ] '1010'[Apple][Kg] '1020'[Pear][Pc] '  20'[Veg][Kg] '2010'[Carrot][Kg]");
    const auto& asked = ui::headless::Log();
    // The full log is counted, so this also proves that no message box appeared.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, "InputBox");
    EXPECT_EQ(asked[0].prompt, "Please enter the Level Count of the data in the Excel Sheet");
    EXPECT_EQ(asked[0].title, "Input Level Count");
    // The order matters: lists and mode come before the tree, and the columns are fitted last.
    // Outside design view the mode calls are "DataMode True" and "LoadDataMode"; the keyed test
    // below has the design view counterpart.
    EXPECT_EQ(editor.calls,
              (std::vector<std::string>{"LoadDesignLists", "DataMode True", "LoadDataMode", "LoadDataTree",
                                        "DataChanged True", "FitFieldGridColumns"}));
    EXPECT_FALSE(ui::CurrentProgress().Shown());
}

// A key of four digits means two levels, two digits each, so no level count is asked for. Row 0103
// says "Other", but 01 was already named "Paint" by the first row, so that text is dropped and
// Drip joins Paint. The tree follows the keys, not the sheet: 0103 comes before 02 although its
// row is last.
TEST_F(Import, AKeyedSheetKeepsItsKeysAndTheFirstRowNamesTheAncestor) {
    editor.designView = true;
    ASSERT_TRUE(Run(SheetOf({{"KEY", "Class", "Defect|Description", "Code"},
                             {"0101", "Paint", "Scratch", "S1"},
                             {"0102", "Paint", "Run", "R"},
                             {"0201", "Weld", "Crack", "W"},
                             {"0103", "Other", "Drip", "D"}})));
    EXPECT_EQ(ExcelImportDump(popup),
              "L2:Class;Defect; F:Popup Code/4;Description/7;Code/2;"
              " '  01'[Paint][] '0101'[Scratch][S1] '0102'[Run][R] '0103'[Drip][D] '  02'[Weld][W] "
              "'0201'[Crack][W]");
    EXPECT_EQ(editor.calls,
              (std::vector<std::string>{"LoadDesignLists", "DataMode False", "LoadDesignMode", "LoadDataTree",
                                        "DataChanged True", "FitFieldGridColumns"}));
    // An empty log shows that a keyed sheet imports without a single dialog.
    EXPECT_TRUE(ui::headless::Log().empty());
}

// The two equal rows are the third and fifth of the sheet, but the second and third visible ones,
// and the message must use the visible numbers.
TEST_F(Import, HiddenRowsAreLeftOutAndLaterRowsAreCountedAmongTheVisible) {
    // The hidden header is left out, so the first visible row is the header.
    const auto sheet = SheetOf(
        {{"hidden", "x", "y"}, {"KEY", "A", "B"}, {"", "a", "b"}, {"", "hidden", "row"}, {"", "a", "b"}},
        {1, 4});
    EXPECT_FALSE(Run(sheet, {ui::Answer::Text("2")}));
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        shown[0].prompt,
        "The Excel Rows: 2 and 3 contain identical data.  Please ensure each record contains unique data.");
    // SheetData counts from 1 in both directions, and the import state can still be read after a
    // refused import. Its first row is the visible header, not the hidden one.
    EXPECT_EQ(vb::CStr(popup::CurrentImportState().SheetData[1][1]), "KEY");
}

// The sentinel in the U cell imports as empty, hence the length 0 and the empty bracket. In the
// next row it fills both key and level, which ends the data: neither the "x" beside it nor the
// complete "late" row after it is imported.
TEST_F(Import, TheSentinelIsAnEmptyCellAlsoAtTheEndOfData) {
    const std::string sentinel(popup::kImportSentinel);
    ASSERT_TRUE(
        Run(SheetOf({{"KEY", "A|N", "U"}, {"", "a", sentinel}, {sentinel, sentinel, "x"}, {"", "late", "y"}}),
            {ui::Answer::Text("1")}));
    EXPECT_EQ(ExcelImportDump(popup), "L1:A; F:Popup Code/2;N/1;U/0; '10'[a][]");
}

// The old popup has 3 levels and 1 field, the sheet 2 levels and the 2 companion fields Name and
// Unit. The code field is not part of these totals.
TEST_F(Import, ADifferentStructureIsAskedAboutWithEachAnswer) {
    const auto existing = [](popup::PopupClass& p) {
        Build(p, "Old", {"Q1", "Q2", "Q3"}, {{"F1", 20}}, {{"01", {"keep"}}});
    };
    const std::string question =
        "The Data structure found in JXPopup is different from the Data structure in the active Excel "
        "Sheet.\r\n\r\n"
        "*****LEVEL DETAIL*****\r\nJXPopup Levels: 3\r\nExcel Levels:   2\r\n\r\n"
        "*****COMPANION DATA DETAIL*****\r\nJXPopup Companion Data Fields: 1\r\nExcel Companion Data Fields: "
        "  2\r\n\r\n"
        "Do you wish JXPopup to use its structure and override the Excel structure?\r\n"
        "Answering NO will force JXPopup to recreate it's structure using the Excel structure";
    // The reference dump comes from a second popup built the same way, so the one under test is
    // not touched before the import.
    const std::string before = [&] {
        popup::PopupClass p;
        existing(p);
        return ExcelImportDump(p);
    }();

    existing(popup);
    // Cancel gives up the import and must leave the old popup exactly as it was. The next run
    // relies on this, since the question is asked again only while the structures still differ.
    EXPECT_FALSE(Run(kFruit, {ui::Answer::Text("2"), ui::Answer::Button(ui::vbCancel)}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].prompt, question);
    EXPECT_EQ(Messages()[0].title, "Data Structure Differences Detected");
    EXPECT_EQ(Messages()[0].style, ui::vbYesNoCancel);
    EXPECT_EQ(ExcelImportDump(popup), before);

    ui::headless::Clear();
    ASSERT_TRUE(Run(kFruit, {ui::Answer::Text("2"), ui::Answer::Button(ui::vbNo)}));
    EXPECT_EQ(popup.Levels(), 2);
    // Three because Fields also counts the code field, which precedes Name and Unit.
    EXPECT_EQ(popup.Fields()->Count(), 3);

    ui::headless::Clear();
    // The fixture's popup has the sheet's structure by now and would no longer differ, so the Yes
    // answer needs another popup with the old one.
    popup::PopupClass kept;
    existing(kept);
    ui::headless::QueueAnswer(ui::Answer::Text("2"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    popup::MemorySheetSource source(kFruit);
    ASSERT_TRUE(popup::ImportCommand(editor, kept, source));
    // The popup's three levels and one field stay; the sheet's rows fill what they can.
    EXPECT_EQ(ExcelImportDump(kept),
              "L3:Q1;Q2;Q3; F:Popup Code/0;F1/20; '    10'[Fruit] '10  10'[Apple] '101010'[Kg] '10  20'[Pear]"
              " '102010'[Pc] '    20'[Veg] '20  10'[Carrot] '201010'[Kg]");
}

// Both sides have two companion fields, so only the depth differs. Answering Yes keeps three
// levels, which need keys of six digits, but the sheet has "0101" with four. The first box is the
// structure question and the second the refusal, after which the popup must be unchanged.
TEST_F(Import, AKeyedSheetOfAnotherDepthThanTheKeptLevelsIsRefused) {
    Build(popup, "Old", {"Q1", "Q2", "Q3"}, {{"F1", 20}, {"F2", 3}}, {{"01", {"keep", " "}}});
    const std::string before = ExcelImportDump(popup);
    EXPECT_FALSE(
        Run(SheetOf({{"KEY", "A", "B|N", "U"}, {"0101", "a", "b", "c"}}), {ui::Answer::Button(ui::vbYes)}));
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].prompt,
              "Invalid Key! Please check that your keys conform to Jexline 5.0 Popup Key Standards");
    EXPECT_EQ(ExcelImportDump(popup), before);
}

// A header of the last level column can name both the level and the first field, as in
// "Colour|Description". With nothing after the bar the level is still "Colour", but the field
// takes the whole header, bar included.
TEST_F(Import, TheBarSplitsTheLastHeaderOnlyWhenANameFollows) {
    ASSERT_TRUE(
        Run(SheetOf({{"KEY", "Colour|Description", "Code"}, {"", "Red", "R"}}), {ui::Answer::Text("1")}));
    EXPECT_EQ(popup.LevelList()->Item(vb::Variant(1))->QuestionText(), "Colour");
    // Collections count from 1 and the first field is the code, so the first field from the sheet
    // is number 2.
    EXPECT_EQ(popup.Fields()->Item(vb::Variant(2))->Name(), "Description");
    popup::PopupClass other;
    ui::headless::QueueAnswer(ui::Answer::Text("1"));
    popup::MemorySheetSource source(SheetOf({{"KEY", "Colour|", "Code"}, {"", "Red", "R"}}));
    ASSERT_TRUE(popup::ImportCommand(editor, other, source));
    EXPECT_EQ(other.LevelList()->Item(vb::Variant(1))->QuestionText(), "Colour");
    EXPECT_EQ(other.Fields()->Item(vb::Variant(2))->Name(), "Colour|");
}

// The popup's structure differs from the sheet's, yet no structure question appears, because a
// cancelled level count ends the command before the comparison.
TEST_F(Import, TheLevelCountDialogRefusesWhatIsNoCountAndCancelEndsSilently) {
    Build(popup, "Old", {"Q1"}, {{"F1", 20}}, {{"01", {"keep"}}});
    const std::string before = ExcelImportDump(popup);
    const auto ok = ui::Answer::Button(ui::vbOK);
    // The refusal boxes draw on the same queue as the input box, so an OK has to stand between the
    // typed texts. A text without a value stands for Cancel.
    EXPECT_FALSE(
        Run(kFruit, {ui::Answer::Text("ab"), ok, ui::Answer::Text("0"), ok, ui::Answer::Text(std::nullopt)}));
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt,
              "Invalid Level Count. Level Count must be a numeric value less than the Column count in the "
              "Excel Sheet.");
    EXPECT_EQ(shown[1].prompt, "Invalid Level Count. Level Count must be at least 1.");
    EXPECT_EQ(ExcelImportDump(popup), before);
    // The columns are fitted even when the import is abandoned, but nothing is reloaded.
    EXPECT_EQ(editor.calls, std::vector<std::string>{"FitFieldGridColumns"});

    popup::LevelCountDialog dialog;
    dialog.Load();
    // The value -1 means no count: before one is accepted, and again after Cancel.
    EXPECT_EQ(dialog.Answer(), -1);
    // Halves round to the even neighbour, as in Visual Basic, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_TRUE(dialog.Ok("2.5"));
    EXPECT_EQ(dialog.Answer(), 2);
    EXPECT_TRUE(dialog.Ok("3.5"));
    EXPECT_EQ(dialog.Answer(), 4);
    // Cancel also discards the 4 accepted just before.
    dialog.Cancel();
    EXPECT_EQ(dialog.Answer(), -1);
}

// The loop adds 32767 data rows, which with the header makes 32768, one more than a signed 16-bit
// number can hold. The texts are numbered so that the rule against identical rows does not fire
// first.
TEST_F(Import, MoreRowsThanSixteenBitsCountEndWithTheUnexpectedError) {
    std::vector<std::vector<std::string>> rows{{"KEY", "A|N", "U"}};
    for (int r = 1; r < 32768; ++r) rows.push_back({"", "a" + std::to_string(r), "u"});
    EXPECT_FALSE(Run(SheetOf(rows), {ui::Answer::Text("1")}));
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt,
              "An Unexpected error occured while trying to import the excel Data. \r\n6 Overflow");
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(popup.Items()->Count(), 0);
}

// A level has two digits in the key, so a parent has room for codes 01 to 99 and the hundredth
// finds none free.
TEST_F(Import, TheHundredthAnswerUnderOneParentEndsWithTheUnexpectedError) {
    std::vector<std::vector<std::string>> rows{{"KEY", "A|N", "U"}};
    for (int r = 1; r <= 100; ++r) rows.push_back({"", "a" + std::to_string(r), "u"});
    EXPECT_FALSE(Run(SheetOf(rows), {ui::Answer::Text("1")}));
    ASSERT_EQ(Messages().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It fixes the error number but leaves the wording after it open.
    EXPECT_EQ(Messages()[0].prompt.rfind(
                  "An Unexpected error occured while trying to import the excel Data. \r\n457 ", 0),
              0u);
}

// With unsaved changes in design view the design is validated first. The fruit sheet would bring
// up the level count prompt, so the empty log shows that the command stopped earlier; even the
// final column fitting is skipped.
TEST_F(Import, AFailedDesignCheckEndsTheCommandBeforeTheSheetIsRead) {
    editor.designView = true;
    editor.dataChanged = true;
    editor.valid = false;
    EXPECT_FALSE(Run(kFruit));
    EXPECT_EQ(editor.calls, std::vector<std::string>{"ValidateDesign"});
    EXPECT_TRUE(ui::headless::Log().empty());
    editor.valid = true;
    // The editor keeps adding to its list, so the failed attempt has to be removed before the
    // order of the second one is checked.
    editor.calls.clear();
    ASSERT_TRUE(Run(kFruit, {ui::Answer::Text("2")}));
    EXPECT_EQ(editor.calls.front(), "ValidateDesign");
    EXPECT_EQ(editor.calls[1], "SaveDesign");
}

// Levels and fields match the sheet, so no structure question is asked and the old field lengths
// 20 and 4 stay instead of being measured. An item is selected beforehand because the selection
// must not outlive the answers being replaced.
TEST_F(Import, TheImportReplacesTheAnswersAndSelectsNone) {
    Build(popup, "Old", {"Kind", "Item"}, {{"Name", 20}, {"Unit", 4}},
          {{"01", {"Gone", " "}}, {"0101", {"x", "y"}}});
    popup.SetSelectedItemObject(popup.Items()->Item(vb::Variant(1)));
    ASSERT_TRUE(Run(kFruit, {ui::Answer::Text("2")}));
    EXPECT_EQ(popup.SelectedItem(), nullptr);
    EXPECT_EQ(ExcelImportDump(popup),
              "L2:Kind;Item; F:Popup Code/0;Name/20;Unit/4;"
              " '  10'[Fruit][ ] '1010'[Apple][Kg] '1020'[Pear][Pc] '  20'[Veg][Kg] '2010'[Carrot][Kg]");
}

// The letters have no zero, so Z (26) is followed by AA (27), and 53, being 2 * 26 + 1, gives BA.
TEST(ImportColumns, ExcelColumnNames) {
    const std::pair<int32_t, const char*> names[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {53, "BA"}};
    for (const auto& [column, name] : names) EXPECT_EQ(popup::ExcelColumnName(column), name);
}

TEST(ImportColumns, TheUsedRangeEndsAtTheLastRowAndColumnThatHoldAValue) {
    auto sheet = SheetOf({{"a", "b", ""}, {"c", "", ""}, {"", "", ""}});
    // Adds cells without values and a matching lastColumn, so the sheet claims 3 rows and 5
    // columns. Only "a", "b" and "c" hold values, which gives a range of 2 by 2.
    sheet.cells[2].resize(5);
    sheet.lastColumn = 5;
    const auto range = popup::RealUsedRange(sheet);
    EXPECT_EQ(range.rows, 2);
    EXPECT_EQ(range.columns, 2);
}

}  // namespace
