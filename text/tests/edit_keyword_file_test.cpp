// Editing a keyword file through the editor hook: what is saved and what the call answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/TempFolder.h"
#include "text/KeywordEditor.h"
#include "text/jxText.h"

namespace jxtext::testing {
namespace {

// Tests EditKeywordFile without any window, by putting a plain function in the editor's place.
// Answer fixes what that function returns and keeps the text it received in shown_. Edit makes the
// call on a filled model and checks that the model is empty afterwards, whatever the outcome.
class EditKeywordFileTest : public ::testing::Test {
protected:
    // The function set by Answer captures this fixture, so it must be removed before the fixture
    // is destroyed.
    void TearDown() override { SetKeywordEditor({}); }
    // The editor answers `answer` and remembers the text it was given.
    void Answer(std::optional<std::string> answer) {
        SetKeywordEditor([this, answer](const std::string& text) {
            shown_ = text;
            return answer;
        });
    }
    bool Edit(const std::string& name) {
        text_.AddKeyword("Pump = pump*");
        const bool result = text_.EditKeywordFile((dir_ / name).string());
        EXPECT_EQ(text_.Words()->Count(), 0);
        EXPECT_EQ(text_.KeyWords()->Count(), 0);
        return result;
    }
    jxtest::TempFolder dir_;
    jxText text_;
    std::string shown_;
};

TEST_F(EditKeywordFileTest, ConfirmedUnchangedWritesEveryLineWithCrLf) {
    dir_.Write("k.txt", "a\r\nb");
    SetKeywordEditor([](const std::string& text) { return std::optional<std::string>(text); });
    EXPECT_TRUE(Edit("k.txt"));
    EXPECT_EQ(dir_.Read("k.txt"), "a\r\nb\r\n");
}

TEST_F(EditKeywordFileTest, LinesKeepTheirSpacesAndComments) {
    // One line ends in a lone CR and the other in a lone LF; the editor receives both with CR LF.
    // Unlike LoadKeywordFile, this path neither trims lines nor drops comments.
    dir_.Write("k.txt", "  ; c \rx = y\n");
    Answer(std::nullopt);
    EXPECT_FALSE(Edit("k.txt"));
    EXPECT_EQ(shown_, "  ; c \r\nx = y\r\n");
}

TEST_F(EditKeywordFileTest, CancelLeavesTheFile) {
    dir_.Write("k.txt", "a\r\n");
    Answer(std::nullopt);
    EXPECT_FALSE(Edit("k.txt"));
    EXPECT_EQ(dir_.Read("k.txt"), "a\r\n");
}

TEST_F(EditKeywordFileTest, MissingFile) {
    struct Case {
        const char* answer;
        bool result;
    } cases[] = {{"", false}, {"x = y", true}};
    for (const Case& c : cases) {
        // The round before has created the file, so it is removed to make each case start without
        // one.
        std::filesystem::remove(dir_ / "new.txt");
        Answer(std::string(c.answer));
        EXPECT_EQ(Edit("new.txt"), c.result) << c.answer;
        EXPECT_EQ(shown_, "");
        // The file holds exactly what the editor returned: "x = y" gets no line end added.
        EXPECT_EQ(dir_.Read("new.txt"), c.answer);
    }
}

// Mend: a file that could not be written is no success.
TEST_F(EditKeywordFileTest, ReadOnlyFileIsKeptAndReportedFalse) {
    const auto path = dir_.Write("k.txt", "a\r\n");
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // Differs from the file's content, so a write that got through would be noticed below.
    Answer(std::string("changed"));
    EXPECT_FALSE(Edit("k.txt"));
    EXPECT_EQ(dir_.Read("k.txt"), "a\r\n");
}

TEST_F(EditKeywordFileTest, UnwritableFolderReportsFalse) {
    Answer(std::string("changed"));
    EXPECT_FALSE(Edit("missing-folder/k.txt"));
}

TEST_F(EditKeywordFileTest, WithoutAnEditorItAnswersCancel) {
    // No editor is set in this test, and TearDown has removed any earlier one.
    dir_.Write("k.txt", "a\r\n");
    EXPECT_FALSE(Edit("k.txt"));
    EXPECT_EQ(dir_.Read("k.txt"), "a\r\n");
}

}  // namespace
}  // namespace jxtext::testing
