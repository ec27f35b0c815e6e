// Runs the built JXAdd program on applications made in the test, as instruments and the scheduler
// start it: unattended, messages on standard error, the outcome in files and the exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "import/AddRecord.h"
#include "import/CommandLine.h"
#include "import/tests/AddProgramRun.h"
#include "platform/dbase/Table.h"
#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "testing/FileSizeLimit.h"
#include "testing/ScriptNumberTexts.h"
#include "testing/TempFolder.h"

namespace {

using jxaccess::JXaccess;

using addtest::Result;

// Fixture that gives a test the application app/line1 in its own folder and runs the program there
// as a separate process. The fields are numbered from 1 in the order they are added: Date, Time,
// Lot, Weight, Twice, Count. Scripts use those numbers, while the rows from Records() count from
// 0, so Weight is Value(4) in a hook and records[n][3] in a check.
class JXAddTest : public ::testing::Test {
protected:
    // Also called again in the middle of some tests to put the template back, so it has to work on
    // folders and files that already exist. It does not clear records, logs or scripts; those
    // tests delete them themselves.
    void SetUp() override {
        files::createFolder(Path("app"));
        JXaccess a;
        a.setTitle("Line 1");
        a.setLogFile("audit.log");
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        fields->Add("Lot", "T", 6)->setInputFile(Path("inputs/lot.txt"));
        auto weight = fields->Add("Weight", "N", 7, 2);
        weight->setInputFile(Path("inputs/weight.txt"));
        weight->setOutputFile(Path("outputs/weight.txt"));
        // V4 names the field by its position, here Weight, so a field inserted before Weight would
        // make the calculation read another one. With a weight of 12.5 the result is 25.
        fields->Add("Twice", "C", 8, 2)->setCalculation("V4*2");
        // Has no input file, so it stays missing unless a hook fills it, which lets the tests use
        // it as a free cell for hook results.
        fields->Add("Count", "N", 3);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path("app/line1.jxt")));
        a.CloseFile();
        files::createFolder(Path("inputs"));
        files::createFolder(Path("outputs"));
    }

    // Absolute path for the test's own access. The program gets paths such as app/line1 relative
    // to the folder it is started in.
    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    // Writes an input the way an instrument leaves it: the value, a date, a time, a line end and a
    // closing Ctrl-Z byte. The value goes in as given, so a text has to bring its own quotation
    // marks, as in "\"A-17\"", and a number goes without.
    void Input(const std::string& name, const std::string& value) const {
        temp.Write("inputs/" + name, value + ",\"2024-01-01\",\"00:00:00\"\r\n\x1A");
    }
    // Replaces the whole hook file of line1, so a test has one script in force at a time and a
    // later call drops the earlier hooks.
    void Script(const std::string& text) const { temp.Write("app/line1.jxx", text); }

    // Runs the program with the given arguments (passed through the shell, quoted as given), started
    // through `launcher` when one is given.
    Result Run(const std::string& arguments, const std::string& launcher = "") const {
        // The shell sees the arguments first, so anything with blanks or double quotes must come
        // wrapped in single quotes. A launcher is joined directly to the program's path and
        // therefore has to end with a blank.
        return addtest::RunInFolder(temp.path(), launcher + JXADD_PROGRAM + " " + arguments);
    }

    // The records of the application, each as its field texts.
    std::vector<std::vector<std::string>> Records() const {
        JXaccess a;
        a.setOpenMode(jxaccess::FileReadOnly);
        a.OpenFile(vb::Variant(Path("app/line1")));
        std::vector<std::vector<std::string>> records;
        // Record numbers run from 1 up to and including RecordCount(), so an application without
        // records gives an empty list.
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            std::vector<std::string> values;
            for (int i = 1; i <= a.Fields()->Count(); ++i) {
                vb::Variant v = a.Value(vb::Variant(i));
                // A missing number is spelled out so that it can be told from an empty text, which
                // comes back as "".
                values.push_back(v.IsNull() ? "<null>" : vb::CStr(v));
            }
            records.push_back(values);
        }
        a.CloseFile();
        return records;
    }

    // A log that was never created counts as one without lines, so a test can expect a size of 0
    // whether or not the file exists.
    std::vector<std::string> AuditLines() const {
        if (!files::exists(Path("app/audit.log"))) return {};
        return files::SplitLines(files::ReadAllBytes(Path("app/audit.log")));
    }

    jxtest::TempFolder temp;
};

TEST_F(JXAddTest, AddsOneRecordFromItsInputs) {
    Input("lot.txt", "\"A-17\"");
    Input("weight.txt", "12.5");
    Result r = Run("app/line1");
    ASSERT_EQ(r.status, 0) << r.output;
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][2], "A-17");
    EXPECT_EQ(records[0][3], "12.5");
    EXPECT_EQ(records[0][4], "25");  // recalculated after the append
    // Count has neither an input file nor a calculation.
    EXPECT_EQ(records[0][5], "<null>");
    EXPECT_EQ(files::ReadAllBytes(Path("outputs/weight.txt")).substr(0, 5), "12.5,");

    auto lines = AuditLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    // The expected stamp is taken from the stored record and not from the clock, so the check
    // holds whenever the run happens, and it proves that log and record carry the same date and
    // time.
    std::string stamp = "\"" + records[0][0] + "\",\"" + records[0][1] + "\",";
    EXPECT_EQ(line.substr(0, stamp.size()), stamp) << line;
    // The 38 characters are the columns at their field widths with their commas: 9 for the quoted
    // Lot, 8 for Weight, 9 for Twice, 4 for the blank Count and 8 for the quoted application name.
    // A changed width or name in SetUp changes this count.
    EXPECT_EQ(line.substr(stamp.size(), 38), "\"A-17  \",  12.50,   25.00,   ,\"line1\",") << line;
    EXPECT_TRUE(line.ends_with(",\"A\"")) << line;
}

// A popup value read from an instrument's file is stored as the entry grid would show it: for an
// upper-case variable the answer from the popup table in capitals.
TEST_F(JXAddTest, UpperCasePopupValueIsStoredInCapitals) {
    temp.Write(
        "app/COLORS.ypt",
        "\"Colours\"\r\n2\r\n2,\"Colour?\"\r\n2,\"Shade?\"\r\n2\r\n5,20,\"DESC\"\r\n25,10,\"NOTE\"\r\n");
    dbase::Table table({{"KEY", 'C', 4, 0}, {"DESC", 'C', 20, 0}, {"NOTE", 'C', 10, 0}});
    table.AddRow({"  01", "Red", "r"});
    table.AddRow({"0103", "Blue", "bl"});
    dbase::WriteTable(Path("app/COLORS.ypd"), table);
    JXaccess a;
    a.setTitle("Colours");
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    auto colour = fields->Add("Colour", "P", 20);
    colour->setPopup(Path("app/COLORS"));
    colour->setKeyID(2);
    colour->setCompData(1);
    colour->setUpperCase("Y");
    colour->setInputFile(Path("inputs/colour.txt"));
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(Path("app/colours.jxt")));
    a.CloseFile();
    Input("colour.txt", "\"0103\"");

    Result r = Run("app/colours");
    ASSERT_EQ(r.status, 0) << r.output;
    // Reads the raw data file instead of going through JXaccess, so the check is on the stored
    // bytes and not on what a later read might make of them.
    const std::string bytes = files::ReadAllBytes(Path("app/colours.jxd"));
    // The 9 characters of key and answer are followed by 11 blanks, which together fill the
    // field's width of 20.
    EXPECT_NE(bytes.find("0103-BLUE" + std::string(11, ' ')), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("0103-Blue"), std::string::npos) << bytes;
}

// Covers two ways to lose a value in one run: lot.txt is never written, and weight.txt holds a
// word where a number belongs. Neither stops the add, so the status stays 0.
TEST_F(JXAddTest, FailedOrNonNumericInputsAreMissingAndSkipTheirOutput) {
    Input("weight.txt", "heavy");
    Result r = Run("app/line1");
    ASSERT_EQ(r.status, 0) << r.output;
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][2], "");  // lot.txt is missing: empty text
    EXPECT_EQ(records[0][3], "<null>");
    EXPECT_FALSE(files::exists(Path("outputs/weight.txt")));
    ASSERT_EQ(AuditLines().size(), 1u);
    // Missing values keep their columns in the log: six blanks in quotation marks for Lot and
    // seven bare blanks for Weight, so the later columns do not shift.
    EXPECT_NE(AuditLines()[0].find(",\"      \",       ,"), std::string::npos) << AuditLines()[0];
}

// The texts of the number table given by the add's scripts, one numeric field of 8.2 each, in
// either language and through the command line's parameters: each field holds the number as the
// language reads its text, and the one no field holds fails its assignment with an overflow.
class JXAddNumberTextsTest : public JXAddTest {
protected:
    // Date and Time take positions 1 and 2.
    static constexpr int kFirstNumber = 3;

    // The base SetUp must run first because it creates the app folder this second application goes
    // into.
    void SetUp() override {
        JXAddTest::SetUp();
        JXaccess a;
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        for (size_t i = 0; i < jxtest::kScriptNumberTexts.size(); ++i)
            fields->Add("Number" + std::to_string(i + 1), "N", 8, 2);
        // Collects two characters per text, a digit and a blank, so its width of 40 has room for
        // 20 texts. A longer number table needs a wider field.
        fields->Add("Errors", "T", 40);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path("app/texts.jxt")));
        a.CloseFile();
    }

    // Position of the i-th text's field, as text to be pasted into a hook: index 0 gives "3".
    static std::string Field(size_t i) { return std::to_string(kFirstNumber + i); }
    // The field directly after the numbers; with ten texts it would be 13.
    static int ErrorsField() { return kFirstNumber + static_cast<int>(jxtest::kScriptNumberTexts.size()); }

    // Runs the add with the hook and checks the one record it adds.
    void ExpectTheLanguagesNumbers(const std::string& hook, const std::string& arguments = "app/texts") {
        // The hook file is written before the run because the program loads it then. The ASSERT
        // checks below return from this helper and not from the calling test, so the tests call it
        // as their last step.
        temp.Write("app/texts.jxx", hook);
        const Result r = Run(arguments);
        ASSERT_EQ(r.status, 0) << r.output;
        JXaccess a;
        a.setOpenMode(jxaccess::FileReadOnly);
        a.OpenFile(vb::Variant(Path("app/texts")));
        ASSERT_EQ(a.RecordCount(), 1);
        a.GetRecord(vb::Variant(int32_t{1}));
        std::string errors;
        for (size_t i = 0; i < jxtest::kScriptNumberTexts.size(); ++i) {
            const jxtest::ScriptNumberText& c = jxtest::kScriptNumberTexts[i];
            const vb::Variant shown = a.GetFieldText(kFirstNumber + static_cast<int>(i));
            EXPECT_EQ(vb::Trim(vb::CStr(shown)), c.shown) << "[" << c.text << "]";
            // Builds the line the hook is expected to have gathered, for example "0 6 0 " when the
            // second of three texts overflows; 6 is the script languages' overflow error.
            errors += c.overflow ? "6 " : "0 ";
        }
        // The expected line ends in a blank, which is trimmed before it is compared with the
        // stored text.
        EXPECT_EQ(vb::CStr(a.Value(vb::Variant(ErrorsField()))), vb::Trim(errors));
        a.CloseFile();
    }
};

TEST_F(JXAddNumberTextsTest, VBScriptTextsAreTheLanguagesNumbers) {
    // On Error Resume Next lets the hook go on after an overflow, so that one failing text does
    // not keep the later fields from being filled.
    std::string hook = "Function JXADD_BeforeUpdate(a)\r\n  Dim errors\r\n  On Error Resume Next\r\n";
    for (size_t i = 0; i < jxtest::kScriptNumberTexts.size(); ++i) {
        // The text is pasted between double quotes without escaping, so an entry of the table must
        // not contain a double quote.
        hook += "  JXfile.Value(" + Field(i) + ") = \"" + jxtest::kScriptNumberTexts[i].text + "\"\r\n";
        // Err keeps its number until it is cleared; without Err.Clear a single overflow would be
        // counted again for the texts after it.
        hook += "  errors = errors & Err.Number & \" \"\r\n  Err.Clear\r\n";
    }
    hook += "  JXfile.Value(" + std::to_string(ErrorsField()) + ") = errors\r\nEnd Function\r\n";
    ExpectTheLanguagesNumbers(hook);
}

TEST_F(JXAddNumberTextsTest, JScriptTextsAreTheLanguagesNumbers) {
    std::string hook = "// JScript\r\nfunction JXADD_BeforeUpdate(a) {\r\n  var errors = '';\r\n";
    for (size_t i = 0; i < jxtest::kScriptNumberTexts.size(); ++i) {
        // Every assignment has its own try block, which does here what On Error Resume Next does
        // in VBScript. The text sits between single quotes, so a single quote or a backslash in
        // the table would change the script.
        hook += "  try { JXfile.Value(" + Field(i) + ") = '" + jxtest::kScriptNumberTexts[i].text +
                "'; errors += '0 '; } catch (e) { errors += e.number + ' '; }\r\n";
    }
    hook += "  JXfile.Value(" + std::to_string(ErrorsField()) + ") = errors;\r\n}\r\n";
    ExpectTheLanguagesNumbers(hook);
}

// A parameter's default member is its value; the command line keeps a blank inside quotation marks
// and splits at every comma, so "1,5" is given the way the other texts are.
TEST_F(JXAddNumberTextsTest, ParametersGivenToTheFieldsAreTheLanguagesNumbers) {
    std::string arguments = "app/texts";
    // Counted apart from the field index, because "1,5" fills a field but uses up no parameter: if
    // it stood third in the table, the fourth text would be Parms(3) while its field is still
    // number 6.
    int parameters = 0;
    std::string hook = "Function JXADD_BeforeUpdate(a)\r\n  Dim errors\r\n  On Error Resume Next\r\n";
    for (size_t i = 0; i < jxtest::kScriptNumberTexts.size(); ++i) {
        const std::string text = jxtest::kScriptNumberTexts[i].text;
        if (text == "1,5") {
            hook += "  JXfile.Value(" + Field(i) + ") = \"1,5\"\r\n";
        } else {
            // The double quotes protect the blanks at the ends of a text, which are part of what
            // is tested.
            arguments += ",\"" + text + "\"";
            hook += "  JXfile.Value(" + Field(i) + ") = Parms(" + std::to_string(++parameters) + ")\r\n";
        }
        hook += "  errors = errors & Err.Number & \" \"\r\n  Err.Clear\r\n";
    }
    hook += "  JXfile.Value(" + std::to_string(ErrorsField()) + ") = errors\r\nEnd Function\r\n";
    // The single quotes are for the shell, which would otherwise take away the double quotes the
    // program has to see.
    ExpectTheLanguagesNumbers(hook, "'" + arguments + "'");
}

// The cases share one application and build on each other, so the expected record count is a
// running total: the three successful adds bring it to 1, 2 and 3, and a failed start leaves it
// where it was. Reordering the cases means recounting.
TEST_F(JXAddTest, CommandLines) {
    struct Case {
        const char* arguments;
        int status;
        size_t records;
    };
    // The rows cover a blank name before a comma, a name in quotation marks, an empty parameter
    // between two commas, and a name in other letter case with the data file's extension, which
    // still reaches app/line1.
    const Case cases[] = {
        {"", jxadd::kUsage, 0},
        {"' , x'", jxadd::kUsage, 0},
        {"'\"app/line1\"'", jxadd::kAdded, 1},
        {"app/line1,,second", jxadd::kAdded, 2},
        {"app/LINE1.JXD", jxadd::kAdded, 3},
        {"app/none", jxadd::kNoApplication, 3},
    };
    for (const Case& c : cases) {
        Result r = Run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.output;
        EXPECT_EQ(Records().size(), c.records) << c.arguments;
        if (c.status == jxadd::kUsage) {
            EXPECT_NE(r.output.find("Error - No Application Filename Specified."), std::string::npos);
        }
        // Every failure says which application (its path made absolute at the start) and why.
        if (c.status == jxadd::kNoApplication) {
            EXPECT_NE(r.output.find("/app/none: Application not found"), std::string::npos) << r.output;
            // Searching backwards from position 0 can match at the very start alone, so this
            // checks that the output begins with the program's name and an absolute path.
            EXPECT_EQ(r.output.rfind("JXAdd: /", 0), 0u) << r.output;
        }
    }
}

TEST_F(JXAddTest, ScriptsSeeTheParametersAndTheRecord) {
    // The first hook packs three checks into one number: the count of parameters in the hundreds,
    // the length of the first in the tens, and 1 if the quoted text was split into "p and 2" with
    // its quotation marks kept. Here that is 3 * 100 + 2 * 10 + 1 = 321.
    Script(
        "Function JXADD_Initialize(a)\r\n"
        "  v = 0: If Parms(2).Value = Chr(34) & \"p\" And Parms.Item(3).Value = \"2\" & Chr(34) Then v = "
        "1\r\n"
        "  JXfile.Value(6) = Parms.Count * 100 + Len(Parms(1).Value) * 10 + v\r\n"
        "End Function\r\n"
        "Function JXADD_DuringUpdate(a)\r\n"
        "  JXfile.Value(5) = JXfile.Value(5) + 1\r\n"
        "End Function\r\n");
    Input("weight.txt", "2");
    Result r = Run("'app/line1, p1 ,\"p,2\"'");
    ASSERT_EQ(r.status, 0) << r.output;
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][4], "5");    // 2 * 2 recalculated, then 1 added by the hook
    EXPECT_EQ(records[0][5], "321");  // three parameters, "p1" trimmed, a quoted comma splits
}

// The parameters are stored in the code page of the files, as the Add screen stores typed text: a
// shell's UTF-8 is converted, a character the code page lacks becomes "?", and the code-page bytes a
// program of the system passes are kept.
TEST_F(JXAddTest, ParametersAreStoredInTheCodePageOfTheFiles) {
    struct Case {
        std::string given, stored;
    } cases[] = {
        {"M\xC3\xBCller", "M\xFCller"},  // Müller typed in a shell
        {"\xE2\x82\xAC 5", "\x80 5"},    // the euro sign
        {"\xCE\xA9mega", "?mega"},       // omega: not in the code page
        {"M\xFCller", "M\xFCller"},      // already in the code page
        {"plain", "plain"},
    };
    JXaccess a;
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    std::string arguments = "app/names";
    std::string hook = "Function JXADD_BeforeUpdate(a)\r\n";
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The width of 6 is exactly that of Müller in the code page. In UTF-8 the name takes 7
        // bytes, so an unconverted value would not even fit.
        fields->Add("Name" + std::to_string(i + 1), "T", 6);
        arguments += "," + cases[i].given;
        // The fields are two ahead of the parameters because of Date and Time: the first name is
        // field 3 and Parms(1).
        hook += "  JXfile.Value(" + std::to_string(i + 3) + ") = Parms(" + std::to_string(i + 1) + ")\r\n";
    }
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(Path("app/names.jxt")));
    a.CloseFile();
    temp.Write("app/names.jxx", hook + "End Function\r\n");

    const Result r = Run("'" + arguments + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    JXaccess b;
    b.setOpenMode(jxaccess::FileReadOnly);
    b.OpenFile(vb::Variant(Path("app/names")));
    ASSERT_EQ(b.RecordCount(), 1);
    b.GetRecord(vb::Variant(int32_t{1}));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string stored = vb::CStr(b.Value(vb::Variant(static_cast<int32_t>(i + 3))));
        EXPECT_EQ(stored, cases[i].stored) << cases[i].given;
    }
    // As every screen shows it.
    EXPECT_EQ(files::Windows1252ToUtf8(vb::CStr(b.Value(vb::Variant(int32_t{3})))), "Müller");
    b.CloseFile();
}

TEST_F(JXAddTest, EachHookCanCancel) {
    // For a hook that answers "CANCEL": how many records there are, whether the output file was
    // written, how many log lines there are, and the text of Twice, compared where a record
    // exists.
    struct Case {
        const char* hook;
        size_t records;
        bool output;
        size_t auditLines;
        const char* twice;
    };
    // The table shows the order of a run. The first two hooks come before the append and leave
    // nothing behind. JXADD_DuringUpdate comes after it but before the calculation, the output
    // file and the log. By JXADD_AfterUpdate all of that is done, so Twice is 4 * 2 = 8. The last
    // row repeats that hook in lower case, since script names ignore case.
    const Case cases[] = {
        {"JXADD_Initialize", 0, false, 0, ""},         {"JXADD_BeforeUpdate", 0, false, 0, ""},
        {"JXADD_DuringUpdate", 1, false, 0, "<null>"},  // kept as first appended, not recalculated
        {"JXADD_AfterUpdate", 1, true, 1, "8"},        {"jxadd_afterupdate", 1, true, 1, "8"},
    };
    for (const Case& c : cases) {
        // Resets the application between cases. The data, log and output files are removed as
        // well, or the leftovers of one case would be counted in the next.
        SetUp();
        files::deleteFile(Path("app/line1.jxd"));
        if (files::exists(Path("app/audit.log"))) files::deleteFile(Path("app/audit.log"));
        if (files::exists(Path("outputs/weight.txt"))) files::deleteFile(Path("outputs/weight.txt"));
        Input("weight.txt", "4");
        // A VBScript function returns what is assigned to its own name, so this hook does nothing
        // but answer "CANCEL".
        Script(std::string("Function ") + c.hook + "(a)\r\n  " + c.hook +
               " = \"CANCEL\"\r\nEnd Function\r\n");
        Result r = Run("app/line1");
        // A cancelled add is a normal outcome, not a failure.
        EXPECT_EQ(r.status, 0) << c.hook << "\n" << r.output;
        auto records = Records();
        ASSERT_EQ(records.size(), c.records) << c.hook;
        if (c.records) {
            EXPECT_EQ(records[0][4], c.twice) << c.hook;
        }
        EXPECT_EQ(files::exists(Path("outputs/weight.txt")), c.output) << c.hook;
        EXPECT_EQ(AuditLines().size(), c.auditLines) << c.hook;
    }
}

TEST_F(JXAddTest, ScriptErrorsAreReportedAndTheRecordIsStillAdded) {
    Script("Function JXADD_BeforeUpdate(a)\r\n  x = 1 / 0\r\nEnd Function\r\n");
    Result r = Run("app/line1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_NE(r.output.find("Error 11: Division by zero"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Procedure: JXADD_BeforeUpdate"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Line 2:   x = 1 / 0"), std::string::npos) << r.output;
}

// A hook's own object writing to the application the run adds to goes on under the run's lock at
// once, and the run's record stays with its audit line.
TEST_F(JXAddTest, AHookWritingTheApplicationThroughItsOwnObjectDoesNotWaitForTheRun) {
    Input("weight.txt", "2");
    // Runs before the script exists, so that there is a record 1 for the hook to rewrite.
    ASSERT_EQ(Run("app/line1").status, 0);
    Script(
        "Function JXADD_DuringUpdate(a)\r\n"
        "  Dim acc\r\n"
        "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
        "  acc.OpenMode = 2\r\n"
        "  acc.OpenFile JXfile.Filename\r\n"
        "  acc.GetRecord 1\r\n"
        "  acc.Value(6) = 7\r\n"
        "  acc.PutRecord 1\r\n"
        "  acc.CloseFile\r\n"
        "End Function\r\n");
    // The limit of 10 seconds is how the test notices a hook that waits for the lock its own run
    // is holding.
    const auto started = std::chrono::steady_clock::now();
    const Result r = Run("app/line1");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("Error"), std::string::npos) << r.output;
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    // Record 1 has the value written by the hook's object, and record 2 is the one the second run
    // appended. The two log lines belong to the two runs; the hook's own write adds none.
    EXPECT_EQ(records[0][5], "7");
    EXPECT_EQ(records[1][3], "2");
    EXPECT_EQ(AuditLines().size(), 2u);
}

TEST_F(JXAddTest, AFailedAppendStopsTheRunWithAFailureStatus) {
    // The data file is a folder: the append cannot write, so nothing after it may happen.
    files::deleteFile(Path("app/line1.jxd"));
    // A folder in the file's place makes the write fail for root too, whom permission bits would
    // not stop.
    files::createFolder(Path("app/line1.jxd"));
    Input("weight.txt", "4");
    Result r = Run("app/line1");
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_TRUE(AuditLines().empty());
    EXPECT_FALSE(files::exists(Path("outputs/weight.txt")));
}

// A damaged file ends the run with a message and a failure status before anything is written.
TEST_F(JXAddTest, DamagedFilesStopTheRunAndKeepTheData) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* message;
    };
    // The template's record length given as `value`.
    const auto RecordLength = [this](const std::string& value) {
        std::string text = temp.Read("app/line1.jxt");
        const size_t key = text.find("RECORDLEN");
        // The value is whatever stands between the equals sign and the end of that line. If the
        // key is not found, the later searches fail as well and the check below stops the change.
        const size_t equals = text.find('=', key), end = text.find("\r\n", key);
        ASSERT_TRUE(key != std::string::npos && equals < end && end != std::string::npos);
        temp.Write("app/line1.jxt", text.replace(equals + 1, end - equals - 1, value));
    };
    // Drops the last bytes of a file. The file must be at least that long: a larger count wraps
    // around and substr would then keep everything, leaving the file undamaged.
    const auto cut = [this](const char* file, size_t bytes) {
        const std::string path = "app/" + std::string(file);
        const std::string whole = temp.Read(path);
        temp.Write(path, whole.substr(0, whole.size() - bytes));
    };
    const Case cases[] = {
        {"template", [this] { temp.Write("app/line1.jxt", std::string(700, '\xB7')); },
         "line1.jxt: its RECORDLEN is no record length"},
        {"data file", [&] { cut("line1.jxd", 5); }, "line1.jxd"},
        {"script", [this] { Script("Function JXADD_Initialize(a)\r\n  x = (\r\n"); }, "Loading Script"},
        {"record length 0", [&] { RecordLength("0"); }, "line1.jxt: its RECORDLEN is no record length"},
        {"record length x", [&] { RecordLength("x"); }, "line1.jxt: its RECORDLEN is no record length"},
    };
    for (const Case& c : cases) {
        SetUp();
        // Data and index go together, because the index holds an entry for each data record and
        // the two have to agree at the start of a case.
        files::deleteFile(Path("app/line1.jxd"));
        files::deleteFile(Path("app/line1.jxi"));
        // The script case leaves a hook file that does not load, and with it the healthy runs at
        // the start of the next case would fail.
        if (files::exists(Path("app/line1.jxx"))) files::deleteFile(Path("app/line1.jxx"));
        Input("weight.txt", "4");
        ASSERT_EQ(Run("app/line1").status, 0) << c.name;
        Run("app/line1");
        c.damage();
        // Taken after the damage, since one case shortens the data file itself. The failing run
        // must leave these exact bytes.
        const std::string data = temp.Read("app/line1.jxd");
        const size_t auditLines = AuditLines().size();
        Result r = Run("app/line1");
        EXPECT_EQ(r.status, jxadd::kFailed) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << "\n" << r.output;
        // The C++ runtime prints "terminate called" when an exception is not caught, so its
        // absence shows that the program ended with a message of its own.
        EXPECT_EQ(r.output.find("terminate"), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_EQ(temp.Read("app/line1.jxd"), data) << c.name;
        EXPECT_EQ(AuditLines().size(), auditLines) << c.name;
    }
}

// An index left short or torn by a writer that ended early is completed when the application opens.
TEST_F(JXAddTest, AnIndexCutShortIsCompletedAndTheRunAdds) {
    Input("weight.txt", "4");
    ASSERT_EQ(Run("app/line1").status, 0);
    ASSERT_EQ(Run("app/line1").status, 0);
    const std::string index = temp.Read("app/line1.jxi");
    // An index entry is 17 bytes long and two runs make 34. Cutting 3 tears the last entry, 17
    // removes it whole, and 20 removes it and tears the first one, leaving 14 bytes.
    for (size_t cut : {3u, 17u, 20u}) {
        temp.Write("app/line1.jxi", index.substr(0, index.size() - cut));
        Result r = Run("app/line1");
        EXPECT_EQ(r.status, jxadd::kAdded) << cut << "\n" << r.output;
        const std::string data = temp.Read("app/line1.jxd");
        // Read before Records() opens the application again, so the repair seen here is the work
        // of the run.
        const std::string repaired = temp.Read("app/line1.jxi");
        const size_t records = Records().size();
        ASSERT_EQ(repaired.size(), records * 17) << cut;
        // An entry repeats the first 17 bytes of its data record. The file size divided by the
        // record count gives the record length, so n * size / records is where record n starts,
        // counted from 0.
        for (size_t n = 0; n < records; ++n)
            EXPECT_EQ(repaired.substr(n * 17, 17), data.substr(n * data.size() / records, 17))
                << cut << " " << n;
        // Puts both files back to the two original records for the next cut. The whole index tells
        // how many to keep: 34 / 17 = 2 times the record length.
        temp.Write("app/line1.jxi", index);
        temp.Write("app/line1.jxd", data.substr(0, index.size() / 17 * (data.size() / records)));
    }
}

// A type line cut from its line end gives a field a numeric letter whose value the engine keeps as
// text: the transaction line takes an empty text as a missing number instead of aborting.
// Writable files in a folder that allows no new file, run by a user who is not the folder's owner:
// without a transaction file the record goes in as before; with one, the run fails and says that
// the folder must allow new files, leaving the records as they were.
TEST_F(JXAddTest, AnAddInAFolderThatAllowsNoNewFile) {
    // Changing to another user takes root, and root itself would not be held back by the folder's
    // permissions.
    if (geteuid() != 0) GTEST_SKIP() << "needs to run the program as another user";
    for (const bool withTransactions : {false, true}) {
        SCOPED_TRACE(withTransactions);
        JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path("app/line1")));
        a.setLogFile(withTransactions ? "audit.log" : "");
        // Writes the changed log setting to the template, where the program started below will
        // find it.
        a.UpdateJXT();
        a.CloseFile();
        // Created beforehand because the other user cannot create it in the locked folder; the run
        // then fails over the new file it needs and not over a missing log.
        if (withTransactions) temp.Write("app/audit.log", "");
        const size_t before = Records().size();
        // The other user must be able to pass through the outer folder to reach app.
        chmod(temp.path().c_str(), 0755);
        // Without write permission on the folder no entry can be added or removed in it, while the
        // files inside stay writable through their own mode of 0666.
        chmod(Path("app").c_str(), 0555);
        for (const char* file : {"app/line1.jxt", "app/line1.jxd", "app/line1.jxi", "app/audit.log"})
            chmod(Path(file).c_str(), 0666);
        const Result r = Run("app/line1", "setpriv --reuid=65534 --regid=65534 --clear-groups ");
        // Gives the owner write permission again before the checks and the next pass.
        chmod(Path("app").c_str(), 0755);
        EXPECT_EQ(r.status, withTransactions ? 1 : 0) << r.output;
        EXPECT_EQ(Records().size(), before + (withTransactions ? 0 : 1)) << r.output;
        EXPECT_EQ(r.output.find("folder that allows new files") != std::string::npos, withTransactions)
            << r.output;
        // No file with this extension may be left beside the application after either pass.
        EXPECT_FALSE(files::exists(Path("app/line1.jxp")));
    }
}

TEST_F(JXAddTest, NumericLetterOnATextValueIsAMissingNumber) {
    std::string jxt = temp.Read("app/line1.jxt");
    // Finds the first numeric type line after the name Weight. If either text is absent the search
    // gives npos, which the next check catches.
    const size_t type = jxt.find("= N\r\n", jxt.find("Weight"));
    ASSERT_NE(type, std::string::npos);
    // Offset 4 from the equals sign is the line feed: "=", blank, "N", carriage return, line feed.
    // Overwriting it leaves the type line without its proper end.
    jxt[type + 4] = '\xE6';
    temp.Write("app/line1.jxt", jxt);
    Input("lot.txt", "\"A-17\"");
    Result r = Run("app/line1");
    EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
    EXPECT_EQ(r.status, jxadd::kAdded) << r.output;
    ASSERT_EQ(AuditLines().size(), 1u);
    EXPECT_NE(AuditLines()[0].find("\"A-17  \","), std::string::npos) << AuditLines()[0];
}

// Several instruments adding to one application at once: a serial number drawn from the counter, a
// hook that fills the record from the parameters, a calculated field and a transaction file.
class SharedApplicationTest : public JXAddTest {
protected:
    // Six processes with 15 runs each make 90 records. The child's count of failed runs travels in
    // its exit status, which holds 8 bits, so runs per writer must stay below 256.
    static constexpr int kWriters = 6;
    static constexpr int kRunsEach = 15;
    // Date, Time, Serial, Writer, Item, Weight, Twice (Weight * 2).
    static constexpr int kRecordLen = 1 + 8 + 8 + 8 + (3 + 8) + (3 + 8) + (7 + 8) + (8 + 8);

    void SetUp() override {
        JXAddTest::SetUp();
        JXaccess a;
        a.setTitle("Serial");
        a.setLogFile("serial.log");
        // Has the engine fill field 3, Serial, from the application's counter; no hook or input
        // sets it.
        a.setAutoNumber(3);
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        fields->Add("Serial", "T", 8);
        fields->Add("Writer", "N", 3);
        fields->Add("Item", "N", 3);
        fields->Add("Weight", "N", 7, 2);
        fields->Add("Twice", "C", 8, 2)->setCalculation("V6*2");
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path("app/serial.jxt")));
        a.CloseFile();
        // The weight is made of both parameters, so writer 2 with item 7 gives 207. A record
        // mixing the values of two runs would show up as a weight that does not match its writer
        // and item.
        temp.Write("app/serial.jxx",
                   "Function JXADD_BeforeUpdate(a)\r\n"
                   "  JXfile.Value(4) = CLng(Parms(1).Value)\r\n"
                   "  JXfile.Value(5) = CLng(Parms(2).Value)\r\n"
                   "  JXfile.Value(6) = CLng(Parms(1).Value) * 100 + CLng(Parms(2).Value)\r\n"
                   "End Function\r\n");
    }

    static std::string Arguments(int writer, int item) {
        return "app/serial," + std::to_string(writer) + "," + std::to_string(item);
    }

    struct Stored {
        std::string serial;
        int writer, item;
        double weight, twice;
    };
    std::vector<Stored> StoredRecords() const {
        JXaccess a;
        a.OpenFile(vb::Variant(Path("app/serial")));
        std::vector<Stored> records;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            auto number = [&](int i) {
                vb::Variant v = a.Value(vb::Variant(i));
                // Writers and items start at 0, so -1 cannot be mistaken for a stored value.
                return v.IsNull() ? -1.0 : vb::CDbl(v);
            };
            records.push_back({vb::CStr(a.Value(vb::Variant(3))), static_cast<int>(number(4)),
                               static_cast<int>(number(5)), number(6), number(7)});
        }
        return records;
    }
    std::vector<std::string> LogLines() const {
        if (!files::exists(Path("app/serial.log"))) return {};
        return files::SplitLines(files::ReadAllBytes(Path("app/serial.log")));
    }
};

TEST_F(SharedApplicationTest, EveryRunOfConcurrentWritersReportsAndLogsItsOwnRecord) {
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int i = 0; i < kRunsEach; ++i) failed += Run(Arguments(w, i)).status != 0;
            // Leaves the child at once. Returning would carry on with the rest of the test and
            // googletest's teardown in a second process, and a normal exit would flush output
            // buffers copied from the parent.
            _exit(failed);
        }
        writers.push_back(pid);
    }
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << pid;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed runs of writer " << pid;
    }

    const int total = kWriters * kRunsEach;
    // A record is 78 bytes, numeric and calculated fields taking 8 bytes beyond their width, so 90
    // runs give 7020. A lost, doubled or partly overwritten append changes the size.
    EXPECT_EQ(files::fileSize(Path("app/serial.jxd")), static_cast<int64_t>(total) * kRecordLen);
    // Sets drop duplicates, so they reach the full total only if no writer and item pair and no
    // serial number occurs twice.
    std::set<std::pair<int, int>> added;
    std::set<std::string> serials;
    for (const Stored& r : StoredRecords()) {
        added.insert({r.writer, r.item});
        serials.insert(r.serial);
        EXPECT_DOUBLE_EQ(r.weight, r.writer * 100 + r.item) << r.serial;
        EXPECT_DOUBLE_EQ(r.twice, 2 * r.weight) << r.serial;  // recalculated
    }
    EXPECT_EQ(added.size(), static_cast<size_t>(total));
    EXPECT_EQ(serials.size(), static_cast<size_t>(total));
    // Beyond being distinct, the serials must be 1 to 90 without a gap: no run may draw a number
    // and lose it.
    for (int n = 1; n <= total; ++n) EXPECT_EQ(serials.count(std::to_string(n)), 1u) << n;

    // One "A" line per record, naming its serial, writer and item.
    std::map<std::string, int> linesPerRecord;
    for (const std::string& line : LogLines()) {
        EXPECT_TRUE(line.ends_with(",\"A\"")) << line;
        std::vector<std::string> columns;
        // When no further comma is found, the end of the line stands in for it, so the last column
        // is taken too and the next start lies past the end, which stops the loop.
        for (size_t at = 0, comma; at <= line.size(); at = comma + 1) {
            comma = std::min(line.find(',', at), line.size());
            columns.push_back(line.substr(at, comma - at));
        }
        // Splitting at every comma works because no value in this application contains one. Two
        // lines written into each other would also give a wrong count.
        ASSERT_EQ(columns.size(), 11u) << line;
        ++linesPerRecord[columns[2] + "," + columns[3] + "," + columns[4]];
    }
    EXPECT_EQ(linesPerRecord.size(), static_cast<size_t>(total));
    for (const Stored& r : StoredRecords()) {
        std::string serial = r.serial;
        serial.resize(8, ' ');
        char columns[32];
        // Rebuilds the three log columns at their field widths. Serial 41 of writer 2, item 7
        // becomes "41" padded to eight characters in quotation marks, then ",  2,  7": 18
        // characters, well within the buffer.
        std::snprintf(columns, sizeof columns, "\"%s\",%3d,%3d", serial.c_str(), r.writer, r.item);
        // Looking up an absent key creates it with 0, so a record without a log line fails here
        // just as one with two lines does. The size of the map is checked before this loop for
        // that reason.
        EXPECT_EQ(linesPerRecord[columns], 1) << columns;
    }
}

TEST_F(SharedApplicationTest, AppendCutShortByTheFileSizeLimitFailsTheRunAndLogsNothing) {
    {
        JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path("app/serial")));
        // Gives the file 20 whole records, so that there is earlier data a failed append could
        // harm.
        for (int i = 0; i < 20; ++i) {
            a.InitRecord();
            a.PutRecord(vb::Variant(0));
        }
        a.CloseFile();
    }
    const std::string data = files::ReadAllBytes(Path("app/serial.jxd"));
    // The program inherits the limit: its append stops inside the new record.
    const int status = jxtest::RunWithFileSizeLimit(static_cast<int64_t>(data.size()) + kRecordLen / 2, [&] {
        // The limit is half a record, 39 bytes, above the current size. The callback hands back
        // the status alone, so the program's output goes through a file.
        const Result r = Run(Arguments(1, 1));
        temp.Write("run.txt", r.output);
        return r.status;
    });
    const std::string output = temp.Read("run.txt");
    EXPECT_EQ(status, jxadd::kFailed) << output;
    EXPECT_NE(output.find("PutRecord: Error 75: Disk full"), std::string::npos) << output;
    // The part of the record that did fit must be gone again; otherwise the file would end in a
    // torn record.
    EXPECT_EQ(files::ReadAllBytes(Path("app/serial.jxd")), data);
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
