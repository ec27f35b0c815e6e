/*
 * Checks what the cell editor does with a typed character and how the popup picker is asked and
 * answered. Five entries are set up over a real application, and their fields' properties are
 * changed in the engine before EditorKey or PopupRequestFor reads them together with the state.
 * PopupAnswerText needs no state and turns the picked key and text back into cell text.
 */
#include <gtest/gtest.h>

#include "controls/update/EntryKeys.h"
#include "controls/update/tests/WriterFixture.h"

namespace jxupdate {
namespace {

// Entries: 3 Value (N), 4 Tag (T, upper case), 5 Notes as a popup of length 20.
class EntryKeysTest : public testing::WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        CreateApplication(testing::Spaced(1));
        state.NumericChars = NumericCharsOfLocale();
        // Entries are counted from one, so six slots serve entries 1 to 5.
        state.Entries.assign(6, EntryInfo{});
        // Each pair is variable number and type. Entry 5 shows variable 6, so an entry's number
        // must not be used as its variable number.
        const std::pair<int16_t, const char*> entries[] = {{1, "T"}, {2, "T"}, {3, "N"}, {4, "T"}, {6, "P"}};
        for (int m = 1; m <= 5; ++m) {
            state.EntryAt(m).VarNo = entries[m - 1].first;
            state.EntryAt(m).FieldType = entries[m - 1].second;
        }
        auto fields = select->JXaccess()->Fields();
        fields->Item(4)->setUpperCase("Y");
        popup = fields->Item(6);
        popup->setFieldType("P");
        popup->setLength(20);
        popup->setKeyID(2);
        popup->setPopup("COLOURS");
    }
    // Kept so that a test can change the popup field between two requests.
    jxaccess::FieldPtr popup;
};

struct KeyCase {
    int entry;
    char typed;
    int key;
    bool beep;
};

class EditorKeyTest : public EntryKeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeyTest, TheCellEditorsCharacters) {
    const KeyCase& c = GetParam();
    const KeyDecision d = EditorKey(state, c.entry, c.typed);
    EXPECT_EQ(d.Key, c.key) << c.typed;
    EXPECT_EQ(d.Beep, c.beep) << c.typed;
}

// Key 0 with a beep means the character is refused. The quote is refused in text as well, and
// backspace passes the numeric filter although it is no numeric character. Only entry 4 turns 'a'
// into 'A', because its field asks for upper case.
INSTANTIATE_TEST_SUITE_P(Characters, EditorKeyTest,
                         ::testing::Values(KeyCase{3, 'x', 0, true}, KeyCase{3, '7', '7', false},
                                           KeyCase{3, '.', '.', false}, KeyCase{3, '-', '-', false},
                                           KeyCase{3, ' ', ' ', false}, KeyCase{3, '"', 0, true},
                                           KeyCase{4, '"', 0, true}, KeyCase{4, 'a', 'A', false},
                                           KeyCase{1, 'a', 'a', false}, KeyCase{5, 'b', 'b', false},
                                           KeyCase{3, '\b', '\b', false}));

TEST_F(EntryKeysTest, EscapeRestores) {
    const KeyDecision d = EditorKey(state, 3, kKeyEscape);
    EXPECT_TRUE(d.Restore);
    EXPECT_EQ(d.Key, 0);
}

TEST_F(EntryKeysTest, PickerRequestFromTheCell) {
    // Nine characters and 11 blanks fill the field's length of 20. Two key levels take four digits
    // and the hyphen one, which leaves 20 - 5 = 15 for the text.
    const std::string stored = "0103-Blue" + std::string(11, ' ');
    PopupRequest r = PopupRequestFor(state, 5, stored);
    EXPECT_EQ(r.SourcePath, select->JXaccess()->FilePath());
    EXPECT_EQ(r.SourceFile, "COLOURS.ypd");
    EXPECT_EQ(r.DefaultKey, "0103");
    EXPECT_EQ(r.DefaultText, "Blue" + std::string(11, ' '));
    EXPECT_EQ(r.PopupLength, 15);
    EXPECT_EQ(r.PopupKeyID, 2);
    EXPECT_FALSE(r.PopupUpperCase);
    EXPECT_EQ(PopupRequestFor(state, 5, "Blue").DefaultKey, "");
    // With one key level the stored four-digit key no longer fits, so neither key nor text is
    // offered as default.
    popup->setKeyID(1);
    r = PopupRequestFor(state, 5, stored);
    EXPECT_EQ(r.DefaultKey, "");
    EXPECT_EQ(r.DefaultText, "");
    // A path in the popup's name replaces the application's folder.
    popup->setPopup("C:\\Sets\\COLOURS");
    r = PopupRequestFor(state, 5, stored);
    EXPECT_EQ(r.SourcePath, "C:\\Sets\\");
}

TEST_F(EntryKeysTest, AnswerPaddedOrCut) {
    EXPECT_EQ(PopupAnswerText("0103", "Blue", 20, false), "0103-Blue" + std::string(11, ' '));
    EXPECT_EQ(PopupAnswerText("0103", "Blue", 20, true), "0103-BLUE" + std::string(11, ' '));
    // The length covers key and hyphen too: 10 - 5 leaves "Turqu". An empty answer stays empty and
    // is not padded.
    EXPECT_EQ(PopupAnswerText("0103", "Turquoise blue", 10, false), "0103-Turqu");
    EXPECT_EQ(PopupAnswerText("", "", 20, false), "");
}

}  // namespace
}  // namespace jxupdate
