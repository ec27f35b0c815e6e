/*
 * Compares generated scripts with expected VBScript text. One test checks a complete script
 * character by character; the others look for single lines with find, where npos means absent.
 * Their search texts mostly include the tabs or line ends around a line, so that a partial match
 * does not count. ScriptString is also tested by itself, because the device texts and anchors pass
 * through it.
 */
#include <gtest/gtest.h>

#include <string>

#include "capture/core/ScriptGenerator.h"

namespace jxcapture {
namespace {

// The whole expected script for the defaults and one field. It has CR LF after each line but the
// last, and any change to the generator's wording, order or indentation must be made here too.
constexpr const char* kWeightScript =
    "Function JX_BeforeDisplay(JXFunction)\r\n"
    "\tSelect Case JXFunction\r\n"
    "\t\tCase \"A\" 'Add Record\r\n"
    "\t\t\tDim RS232\r\n"
    "\t\t\tSet RS232 = CreateObject(\"JXtool.RS232\")\r\n"
    "\t\t\tWith RS232\r\n"
    "\t\t\t\t.Device = \"\"\r\n"
    "\t\t\t\t.Port = 1\r\n"
    "\t\t\t\t.PortSettings = \"9600,N,8,1\"\r\n"
    "\t\t\t\t.Timeout = 0.2\r\n"
    "\t\t\t\t.InitString = \"\"\r\n"
    "\t\t\t\t.SendString = \"\"\r\n"
    "\t\t\t\t.ResetString = \"\"\r\n"
    "\t\t\t\t.AutoSend = False\r\n"
    "\t\t\t\t.AutoAccept = False\r\n"
    "\t\t\t\t.MinSamples = 0\r\n"
    "\t\t\t\t.MaxSamples = 1\r\n"
    "\t\t\t\t.DebugWindow = False\r\n"
    "\t\t\t\t.Fields.Add\"Weight\", \"N\", \"WT:\", 1, 4, 6, True\r\n"
    "\t\t\t\t.Notes = \"Scan your Barcode|then Accept or Reject each entry\"\r\n"
    "\t\t\t\t.Display\r\n"
    "\t\t\t\tIf .Cancel = False Then\r\n"
    "\t\t\t\t\t' Move RS232 Values into Jexline Variables\r\n"
    "\t\t\t\t\t' Example:\r\n"
    "\t\t\t\t\t' JXfile.Value(3) = .Value(1,1)  'Weight\r\n"
    "\t\t\t\tElse\r\n"
    "\t\t\t\t\tJX_BeforeDisplay = \"CANCEL\"\r\n"
    "\t\t\t\tEnd If\r\n"
    "\t\t\tEnd With\r\n"
    "\t\t\tSet RS232 = Nothing\r\n"
    "\tEnd Select\r\n"
    "End Function";

// The 7 and 9 are the field's minimum and maximum; the script has no place for them, so their
// values do not matter.
void AddField(JXRS232& config, const std::string& name, const std::string& type, const std::string& find,
              int16_t count, int16_t start, int16_t length, bool required) {
    config.DeviceFields()->Add("", name, type, find, count, required, start, length, 7, 9);
}

TEST(ScriptGenerator, TheDefaultConfigurationWithOneFieldGivesTheWholeFunction) {
    JXRS232 config;
    AddField(config, "Weight", "Numeric", "WT:", 1, 4, 6, true);
    // Comparing the whole text also catches an extra line or a line end after "End Function",
    // which the find checks below would miss.
    EXPECT_EQ(GenerateScript(config), kWeightScript);
}

TEST(ScriptGenerator, NoFieldsLeaveNothingBetweenTheExampleAndElse) {
    JXRS232 config;
    const std::string script = GenerateScript(config);
    EXPECT_EQ(script.find(".Fields.Add"), std::string::npos);
    // With no fields both loops write nothing, so "Else" follows the example heading directly.
    EXPECT_NE(script.find("' Example:\r\n\t\t\t\tElse\r\n"), std::string::npos);
    // The same holds above: the notes come right after .DebugWindow, with no blank line where the
    // .Fields.Add calls would stand.
    EXPECT_NE(script.find("\t\t\t\t.DebugWindow = False\r\n\t\t\t\t.Notes = "), std::string::npos);
}

TEST(ScriptGenerator, EachFieldIsAddedAndPairedWithTheVariablesAfterTheFirstTwo) {
    JXRS232 config;
    // The negative start checks that the sign is written; the next two fields cover an empty
    // anchor and an empty type, both of which must become "" to keep the argument count.
    AddField(config, "Weight", "Numeric", "WT:", 1, -2, 6, true);
    AddField(config, "Unit", "Text", "", 0, 11, 2, false);
    AddField(config, "Lot", "", "LOT", 2, 0, 5, false);
    const std::string script = GenerateScript(config);
    EXPECT_NE(script.find("\t.Fields.Add\"Weight\", \"N\", \"WT:\", 1, -2, 6, True\r\n"), std::string::npos);
    EXPECT_NE(script.find("\t.Fields.Add\"Unit\", \"T\", \"\", 0, 11, 2, False\r\n"), std::string::npos);
    EXPECT_NE(script.find("\t.Fields.Add\"Lot\", \"\", \"LOT\", 2, 0, 5, False\r\n"), std::string::npos);
    // Fields 1, 2 and 3 go to variables 3, 4 and 5, in the order they were added.
    EXPECT_NE(script.find("' Example:\r\n"
                          "\t\t\t\t\t' JXfile.Value(3) = .Value(1,1)  'Weight\r\n"
                          "\t\t\t\t\t' JXfile.Value(4) = .Value(1,2)  'Unit\r\n"
                          "\t\t\t\t\t' JXfile.Value(5) = .Value(1,3)  'Lot\r\n"
                          "\t\t\t\tElse\r\n"),
              std::string::npos);
}

TEST(ScriptGenerator, TheDeviceSettingsAreWrittenInTheirScriptForms) {
    JXRS232 config;
    config.Device = "Scale 1";
    config.Port = 12;
    config.PortSettings = "19200,E,7,2";
    // Stays in $ notation in the script, unlike a field's anchor, which is written as its
    // characters.
    config.InitString = "I$0D";
    config.AutoSend = true;
    config.AutoAccept = true;
    // Shows up in the script under another name, as .DebugWindow.
    config.Advanced = true;
    config.MinSamples = 2;
    config.MaxSamples = 5;
    // Must not appear, because the generator writes its own fixed notes.
    config.Notes = "not in the script";
    struct Case {
        float timeout;
        const char* line;
    };
    // A fraction keeps its zero, 0.2, and a whole number gets no point, 10. The line end in each
    // search text makes the value match to its last digit.
    for (const Case& c : {Case{0.2f, ".Timeout = 0.2\r\n"}, Case{1.5f, ".Timeout = 1.5\r\n"},
                          Case{10.0f, ".Timeout = 10\r\n"}}) {
        config.Timeout = c.timeout;
        EXPECT_NE(GenerateScript(config).find(c.line), std::string::npos) << c.timeout;
    }
    const std::string script = GenerateScript(config);
    // The closing line ends matter here as well: ".Port = 1" alone would also be found in ".Port =
    // 12".
    for (const char* line :
         {"\t.Device = \"Scale 1\"\r\n", "\t.Port = 12\r\n", "\t.PortSettings = \"19200,E,7,2\"\r\n",
          "\t.InitString = \"I$0D\"\r\n", "\t.AutoSend = True\r\n", "\t.AutoAccept = True\r\n",
          "\t.MinSamples = 2\r\n", "\t.MaxSamples = 5\r\n", "\t.DebugWindow = True\r\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line;
    EXPECT_EQ(script.find("not in the script"), std::string::npos);
}

TEST(ScriptGenerator, TextsBecomeStringExpressionsThatReadBackExactly) {
    struct Case {
        std::string text;
        std::string expression;
    };
    // A quote is doubled inside its literal, so a lone quote after Chr(127) becomes four quotes in
    // a row. CR LF yields two Chr pieces with no empty literal around them.
    const Case cases[] = {
        {"", "\"\""},
        {"WT:", "\"WT:\""},
        {"Scale \"A\"", "\"Scale \"\"A\"\"\""},
        {"\r\n", "Chr(13) & Chr(10)"},
        {"a\rb", "\"a\" & Chr(13) & \"b\""},
        {std::string("\x7f\"", 2), "Chr(127) & \"\"\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptString(c.text), c.expression) << c.text;
}

TEST(ScriptGenerator, AnAnchorInDollarNotationIsWrittenAsItsCharacters) {
    JXRS232 config;
    // The notation takes two hex digits, so $0A ends before "ST". This field and the next, which
    // holds the real characters, must give the same expression.
    AddField(config, "A", "Text", "$0D$0AST", 1, 1, 2, false);
    AddField(config, "B", "Text", "\r\nST", 1, 1, 2, false);
    // A name that starts with a tab has no opening quote, so the blank after .Fields.Add is
    // checked with it.
    AddField(config, "\tC", "Text", "", 0, 1, 2, false);
    const std::string script = GenerateScript(config);
    EXPECT_NE(script.find(".Fields.Add\"A\", \"T\", Chr(13) & Chr(10) & \"ST\", 1"), std::string::npos);
    EXPECT_NE(script.find(".Fields.Add\"B\", \"T\", Chr(13) & Chr(10) & \"ST\", 1"), std::string::npos);
    EXPECT_NE(script.find(".Fields.Add Chr(9) & \"C\", \"T\", \"\", 0"), std::string::npos);
    // In the example comment the same name appears as $09C, since names there are encoded and not
    // written as expressions.
    EXPECT_NE(script.find(".Value(1,3)  '$09C\r\n"), std::string::npos);
}

}  // namespace
}  // namespace jxcapture
