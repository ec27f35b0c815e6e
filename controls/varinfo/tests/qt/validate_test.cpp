/*
 * Drives the variable form's Validate() by typing into its boxes and checks what comes back: the
 * returned flag, the recorded message boxes, the rewritten box texts and the values saved to the
 * field object. A test loads a field in one editing mode, edits the form through the fixture's
 * helpers, calls Validate and compares. Tests that loop over cases load a new field and clear the
 * recorded messages before each edit, so that a comparison sees the messages of its own case
 * alone.
 */
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/tests/qt/VarInfoFixture.h"

namespace varinfotest {
namespace {

class ValidateTest : public VarInfoTest {
public:
    // A Numeric variable of length 6 and 2 decimals, every limit calculated.
    jxaccess::FieldPtr Numeric(int32_t mode) {
        // The same field object is bound to the form and returned, so a test can compare it with
        // the boxes after Validate.
        auto f = MakeField("Weight", "N");
        Load(f, mode);
        return f;
    }
    // Entry 0 of the kind list is the fixed kind. It has to be picked, since the text of a
    // calculated row isn't checked, as the case with a word in such a row shows.
    void Fix(size_t row, const std::string& value) {
        Pick(F().limits[row].kind, 0);
        Type(F().limits[row].value, value);
    }
};

// Positions in the form's limits array, which must follow the order of its rows. Rows 2 and 3 have
// no case here and stay calculated.
constexpr size_t kUSL = 0, kUCL = 1, kLWL = 4, kLCL = 5, kLSL = 6;

// Both editing modes must give the same messages. Length 6 with 2 decimals allows -99.99 to
// 999.99, so a USL of 999.99 passes and 1000 is out of range.
TEST_F(ValidateTest, LimitsInBothEditingModes) {
    struct Case {
        const char* what;
        std::function<void(ValidateTest&)> edit;
        std::vector<Message> messages;
    };
    const std::vector<Case> cases = {
        {"USL at the largest value", [](ValidateTest& t) { t.Fix(kUSL, "999.99"); }, {}},
        {"USL beyond it",
         [](ValidateTest& t) { t.Fix(kUSL, "1000"); },
         {{"Invalid USL Value", "USL is out of Range"}}},
        {"USL blank",
         [](ValidateTest& t) { t.Fix(kUSL, ""); },
         {{"Invalid USL Value", "USL cannot be blank."}}},
        {"USL a word",
         [](ValidateTest& t) { t.Fix(kUSL, "x"); },
         {{"Invalid USL Value", "Must be a numeric value"}}},
        {"equal neighbours and a lower one",
         [](ValidateTest& t) {
             // Fixed limits may be equal but must not rise from one row to a lower one: 10, 10 and
             // 5 pass. The calculated rows between UCL and LCL take no part.
             t.Fix(kUSL, "10");
             t.Fix(kUCL, "10");
             t.Fix(kLCL, "5");
         },
         {}},
        {"LWL above UCL",
         [](ValidateTest& t) {
             // UCL is row 1 and LWL row 4, so the comparison reaches across the calculated rows 2
             // and 3. The message names the lower of the two rows.
             t.Fix(kUCL, "10");
             t.Fix(kLWL, "11");
         },
         {{"Invalid LWL Value", "LWL is out of Range"}}},
        {"a calculated row holds a word",
         [](ValidateTest& t) { t.Type(t.F().limits[kUCL].value, "word"); },
         {}},
        {"Max without Min",
         [](ValidateTest& t) { t.Type(t.F().txtMaxLimit, "50"); },
         {{"Invalid min Value", "Minimum cannot be blank."}}},
        {"Min without Max",
         [](ValidateTest& t) { t.Type(t.F().txtMinLimit, "1"); },
         {{"Invalid Max Value", "Maximum cannot be blank."}}},
        {"Max a word",
         [](ValidateTest& t) {
             // Min is filled in too, so that the check for a half-filled pair can't be the one
             // that fails.
             t.Type(t.F().txtMaxLimit, "x");
             t.Type(t.F().txtMinLimit, "1");
         },
         {{"Invalid Max Value", "Must be a numeric value."}}},
        {"Max too large",
         [](ValidateTest& t) {
             // 5000 is over the 999.99 that the field can hold.
             t.Type(t.F().txtMaxLimit, "5000");
             t.Type(t.F().txtMinLimit, "1");
         },
         {{"Invalid Max Value", "Greater Than Max Possible Value"}}},
        {"Min above the lowest fixed limit",
         [](ValidateTest& t) {
             // 20 fits the field and lies below Max and USL, so it is the fixed LSL of 15 that
             // refuses it.
             t.Type(t.F().txtMaxLimit, "50");
             t.Type(t.F().txtMinLimit, "20");
             t.Fix(kUSL, "30");
             t.Fix(kLSL, "15");
         },
         {{"Invalid Min Value", "Less Than Min Possible Value"}}},
        {"Min above Max without fixed limits",
         [](ValidateTest& t) {
             // With no fixed limit to compare with, Max itself is the bound for Min, and 6 is over
             // 5.
             t.Type(t.F().txtMaxLimit, "5");
             t.Type(t.F().txtMinLimit, "6");
         },
         {{"Invalid Min Value", "Less Than Min Possible Value"}}},
        {"Min too small twice",
         [](ValidateTest& t) {
             // -500 is below the lowest possible -99.99, and a single message is expected for it.
             t.Type(t.F().txtMaxLimit, "5");
             t.Type(t.F().txtMinLimit, "-500");
         },
         {{"Invalid Min Value", "Less Than Min Possible Value"}}},
    };
    for (int32_t mode : {kFullEditing, kLimitedEditing}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == kFullEditing ? " (full)" : " (limited)"));
            // A new field is loaded for each case, so that rows fixed by the case before are
            // calculated again.
            auto f = Numeric(mode);
            ui::headless::Clear();
            c.edit(*this);
            EXPECT_EQ(control->Validate(), c.messages.empty());
            EXPECT_EQ(Messages(), c.messages);
        }
    }
}

// A passing Validate rewrites the boxes as well as saving. Limits get one decimal more than the
// field has, so 12.3 becomes 12.300, while Max and Min get the field's own 2.
TEST_F(ValidateTest, RewrittenTextsAndTheSavedValues) {
    auto f = Numeric(kFullEditing);
    Fix(kUSL, "12.3");
    Type(F().txtMaxLimit, "50");
    Type(F().txtMinLimit, "-10");
    // The comparisons below mean something only after a successful save, so a failure ends the
    // test here.
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(Text(F().limits[kUSL].value), "12.300");
    EXPECT_EQ(Text(F().txtMaxLimit), "50.00");
    EXPECT_EQ(Text(F().txtMinLimit), "-10.00");
    EXPECT_EQ(f->USLflag(), "F");
    EXPECT_DOUBLE_EQ(f->USL(), 12.3);
    EXPECT_EQ(f->Maximum(), 50);
    EXPECT_EQ(f->Minimum(), -10);
}

TEST_F(ValidateTest, MaxBeyondBothBoundsShowsTwoMessages) {
    // Length 3 with 2 decimals leaves room for 0 to 0.99, so a Max of -5 lies below the range
    // while a Min of 0 is just allowed.
    Load(MakeField("Tiny", "N", 3, 2), kFullEditing);
    Type(F().txtMaxLimit, "-5");
    Type(F().txtMinLimit, "0");
    EXPECT_FALSE(control->Validate());
    EXPECT_EQ(Messages(), (std::vector<Message>{{"Invalid Max Value", "Less Than Min Possible Value"}}));
}

// The category edit is valid by itself, yet it must not reach the field, because nothing is saved
// when another box fails. The failing box is marked with red text.
TEST_F(ValidateTest, FailureMarksTheBoxAndChangesNothing) {
    auto f = Numeric(kFullEditing);
    Type(F().txtName, "");
    Type(F().txtCategory, "changed");
    EXPECT_FALSE(control->Validate());
    EXPECT_EQ(jxvarinfo::qt::TextColour(F().txtName), QColor(Qt::red));
    EXPECT_EQ(f->Name(), "Weight");
    EXPECT_EQ(f->Category(), "");
    EXPECT_EQ(Messages(),
              (std::vector<Message>{{"Name of Variable is Invalid", "Name Field must not be Blank"}}));
}

TEST_F(ValidateTest, AddressesAndHelpFile) {
    struct Case {
        // A plain function pointer is enough here because the lambdas below capture nothing.
        QLineEdit* (*box)(jxvarinfo::qt::VarInfoForm&);
        const char* text;
        std::vector<Message> messages;
    };
    auto input = [](jxvarinfo::qt::VarInfoForm& f) { return f.txtInputFile; };
    auto output = [](jxvarinfo::qt::VarInfoForm& f) { return f.txtOutputFile; };
    auto help = [](jxvarinfo::qt::VarInfoForm& f) { return f.txtHelp; };
    // Input and output boxes accept live addresses, whose prefix excuses characters such as | and
    // ! that a file name can't have. XYZ: is no such prefix, so its | is refused. The help box
    // makes no exception: the DDE text that passes as input fails there.
    const Case cases[] = {
        {input, "DDE:App|T!I", {}},
        {input, "opc:Server|Tag", {}},
        {output, "DNA:x|y", {}},
        {input, "XYZ:a|b", {{"Invalid Input File", "Input File Field has an Invalid Character"}}},
        {output, "a*b", {{"Invalid Output File", "Output File Field has an Invalid Character"}}},
        {help, "DDE:App|T!I", {{"Invalid Help File", "Help File Field has an Invalid Character"}}},
        {help, "C:\\help\\w.htm", {}},
    };
    for (const Case& c : cases) {
        Numeric(kFullEditing);
        ui::headless::Clear();
        Type(c.box(F()), c.text);
        EXPECT_EQ(control->Validate(), c.messages.empty()) << c.text;
        EXPECT_EQ(Messages(), c.messages) << c.text;
    }
}

// In display mode Validate returns true without checking or saving, so even a blank name and a
// length of x pass, and the field keeps its name.
TEST_F(ValidateTest, DisplayOnlyPassesAnything) {
    auto f = Numeric(kDisplayOnly);
    Type(F().txtName, "");
    Type(F().txtLength, "x");
    EXPECT_TRUE(control->Validate());
    EXPECT_EQ(f->Name(), "Weight");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ValidateTest, LimitedTextChecksNameAndLengthOnly) {
    auto f = MakeField("Code", "T", 10, 0);
    Load(f, kLimitedEditing);
    // Both texts would be refused in full editing. They pass here, so the first Validate leaves no
    // message behind and the last comparison finds the length message alone.
    Type(F().txtXRef, "a\"b");
    Type(F().txtSamplingPlan, "x");
    EXPECT_TRUE(control->Validate());
    Type(F().txtLength, "0");
    EXPECT_FALSE(control->Validate());
    EXPECT_EQ(Messages(), (std::vector<Message>{{"Length Field Invalid", "Field Must Greater Than Zero"}}));
}

TEST_F(ValidateTest, FullEditingChecksInOrder) {
    struct Case {
        const char* type;
        std::function<void(ValidateTest&)> edit;
        Message message;
    };
    // Each case uses a variable type for which its check applies, and breaks one thing. The L case
    // needs no edit, since a new lookup variable has no key chosen yet.
    const std::vector<Case> cases = {
        {"N",
         [](ValidateTest& t) { t.Type(t.F().txtSamplingPlan, "-1"); },
         {"Invalid Sampling Plan", "Sampling Plan field must be greater than or equal to 0"}},
        {"N",
         [](ValidateTest& t) { t.Type(t.F().txtXRef, "a\"b"); },
         {"Invalid Xref", "Xref Field cannot contain Double Quotes"}},
        {"N",
         [](ValidateTest& t) { t.Type(t.F().txtDecimal, "-1"); },
         {"Decimal Field Invalid", "Field Must Be Numeric"}},
        {"A",
         [](ValidateTest& t) { t.Type(t.F().txtNumtoAVG, "1"); },
         {"Number of Values to Average Field Invalid",
          "Number of Values to Average Field Must be Greater than or Equal to 2"}},
        {"C",
         [](ValidateTest& t) { jxvarinfo::qt::SetText(t.F().txtCalc, "(v1"); },
         {"Missing Bracket", "Calculation Field has a missing Closing Circle Bracket"}},
        {"P",
         [](ValidateTest& t) { t.F().cboPopupFile->clear(); },
         {"", "Must select Popup Filename for this variable."}},
        {"L", [](ValidateTest&) {}, {"", "Must Select a  Variable as Key to Popup File."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.text);
        Load(MakeField("V", c.type), kFullEditing);
        ui::headless::Clear();
        c.edit(*this);
        EXPECT_FALSE(control->Validate());
        EXPECT_EQ(Messages(), std::vector<Message>{c.message});
    }
}

// Limited editing checks the decimals of a numeric variable too, and the refused -2 leaves the
// field's 2 in place.
TEST_F(ValidateTest, NegativeDecimalsAreRefused) {
    auto f = Numeric(kLimitedEditing);
    Type(F().txtDecimal, "-2");
    EXPECT_FALSE(control->Validate());
    EXPECT_EQ(f->Decimals(), 2);
}

}  // namespace
}  // namespace varinfotest
