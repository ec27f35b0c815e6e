/*
 * Checks the input dialog, its list of recent filters and two file helpers without a real window.
 * Dialog tests queue an answer, call ShowDialog and then read InputText and Cancel, or look in the
 * headless log for what was asked. The dialog takes over its settings when it loads, which reading
 * its size already causes, so the order of setters and reads matters in these tests.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "select/InputDialog.h"
#include "select/ProgressWindow.h"
#include "select/tests/ExecutionFixture.h"

namespace jxselect::testing {
namespace {

class PromptTest : public ExecutionFixture {
protected:
    // The four records hold a repeated number, a missing number, two texts that differ only in
    // case and an empty text, which the list of values has to sort out. The dialog reads them
    // through an engine object of its own.
    void SetUp() override {
        ExecutionFixture::SetUp();
        CreateApplication({{"2024-03-01", "08:00:00", 9.5, "b"},
                           {"2024-03-01", "08:10:00", 10.0, "a"},
                           {"2024-03-01", "08:20:00", std::nullopt, "A"},
                           {"2024-03-01", "08:30:00", 9.5, ""}});
        file->OpenFile(vb::Variant(Base()));
        dialog.setJXFile(file);
    }
    std::shared_ptr<jxaccess::JXaccess> file = std::make_shared<jxaccess::JXaccess>();
    InputDialog dialog;
};

TEST_F(PromptTest, ListOffersNullThenEachDistinctValue) {
    struct Case {
        int32_t variable;
        std::vector<std::string> values;
    };
    // In field 4 "A" falls together with "a", and the empty text adds no entry. In field 3 the
    // second 9.5 is dropped and 9.5 comes before 10, which an order by text would turn round.
    for (const Case& c : {Case{4, {"NULL", "a", "b"}}, Case{3, {"NULL", "9.5", "10"}}}) {
        dialog.setVariable(c.variable);
        EXPECT_EQ(dialog.ListValues(), c.values) << c.variable;
        // Listing the values must leave no sort field behind in the file that the caller handed
        // over.
        EXPECT_EQ(file->SortFields()->Count(), 0);
    }
}

TEST_F(PromptTest, HeightFollowsTheOptionsAsLoaded) {
    EXPECT_EQ(dialog.Width(), 5430);
    EXPECT_EQ(dialog.Height(), 2130);
    dialog.setShowOptions(true);
    EXPECT_EQ(dialog.Height(), 2130);  // loaded before the change
    dialog.ShowDialog(0, 0);
    InputDialog other;
    other.setShowOptions(true);
    EXPECT_EQ(other.Height(), 3105);
}

TEST_F(PromptTest, TheHeadlessWindowAsksWithTheSettingsItWasLoadedWith) {
    dialog.setPrompt("first");
    dialog.setTitle("Lot");
    dialog.setDefaultText("A");
    // Reading the width loads the window, so the prompt and the Cancel button set after this line
    // do not reach it.
    dialog.Width();
    dialog.setPrompt("later");
    dialog.setShowCancel(true);
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    // The log may already hold earlier questions, so the test counts from its present size.
    const size_t asked = ui::headless::Log().size();
    dialog.setInputText("before");
    dialog.ShowDialog(0, 0);
    ASSERT_EQ(ui::headless::Log().size(), asked + 1);
    EXPECT_EQ(ui::headless::Log().back().prompt, "first");
    EXPECT_EQ(ui::headless::Log().back().title, "Lot");
    EXPECT_EQ(dialog.InputText(), "before");  // Cancel was not shown when it loaded
    EXPECT_FALSE(dialog.Cancel());
}

TEST_F(PromptTest, AnswersOfTheHeadlessWindow) {
    struct Case {
        bool showCancel;
        std::optional<std::string> typed;
        std::string inputText;
        bool cancel;
    };
    // A typed text replaces the input text. A cancelled prompt empties it and sets Cancel if the
    // button was shown; without the button the text from before stays. The default text does not
    // end up in InputText in these cases.
    for (const Case& c : {Case{false, "7", "7", false}, Case{true, std::nullopt, "", true},
                          Case{false, std::nullopt, "before", false}}) {
        InputDialog d;
        d.setShowCancel(c.showCancel);
        d.setInputText("before");
        d.setDefaultText("default");
        ui::headless::QueueAnswer(ui::Answer::Text(c.typed));
        d.ShowDialog(10, 20);
        EXPECT_EQ(d.InputText(), c.inputText);
        EXPECT_EQ(d.Cancel(), c.cancel);
    }
}

TEST(RecentFiltersTest, AddKeepsOrderAndAddFirstPutsInFront) {
    RecentFilters filters;
    filters.Add("k", "x");
    filters.Add("k", "x");
    filters.AddFirst("y");
    filters.Add("", "z", "key");
    // The order is now y, x, x, z: equal entries without a key are both kept, and AddFirst moved
    // them down by one.
    ASSERT_EQ(filters.Count(), 4);
    EXPECT_EQ(filters.Item(vb::Variant(int32_t{1}))->FilterText(), "y");
    EXPECT_EQ(filters.Item(vb::Variant(int32_t{3}))->FilterText(), "x");
    // Keys are found regardless of case, and a key already in use is refused with an error.
    EXPECT_EQ(filters.Item(vb::Variant("KEY"))->FilterText(), "z");
    EXPECT_THROW(filters.Add("", "again", "key"), vb::Error);
    EXPECT_THROW(filters.Item(vb::Variant(int32_t{5})), vb::Error);
    InputDialog d;
    EXPECT_EQ(d.RecentFilters(), d.RecentFilters());
}

TEST(RecentFiltersTest, AddFirstPutsTheTextOnTopWithAnEmptyKey) {
    RecentFilters list;
    list.AddFirst("x");
    auto top = list.AddFirst("ABC");
    EXPECT_EQ(list.Count(), 2);
    // AddFirst returns the entry that is now on top, and walking the list gives the same order as
    // the index.
    EXPECT_EQ(list.Item(vb::Variant(int32_t{1})), top);
    EXPECT_EQ(top->Key(), "");
    EXPECT_EQ(list.Item(vb::Variant(int32_t{2}))->FilterText(), "x");
    std::vector<std::string> texts;
    for (const RecentFilterPtr& filter : list) texts.push_back(filter->FilterText());
    EXPECT_EQ(texts, (std::vector<std::string>{"ABC", "x"}));
}

TEST(FileHelpersTest, FolderProbeAndCopy) {
    jxtest::TempFolder temp;
    const std::string folder = temp.path().string();
    // True means that the folder cannot be written to, which also covers an empty name and a
    // missing folder.
    EXPECT_TRUE(FolerReadOnly(""));
    EXPECT_FALSE(FolerReadOnly(folder));
    temp.Write("dummy.$$$", "old");
    const auto entries = [&] { return std::distance(std::filesystem::directory_iterator(temp.path()), {}); };
    const auto before = entries();
    EXPECT_FALSE(FolerReadOnly(folder + "/"));
    // A user's file of the old probe's name stays, and the probe leaves nothing behind.
    EXPECT_EQ(temp.Read("dummy.$$$"), "old");
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(FolerReadOnly(folder + "/missing"));
    // Makes writes fail with "permission denied", so the probe meets a read-only folder whatever
    // rights the test runs with. The fault is cleared again before the steps that need to write.
    files::SetWriteFaultForTesting(EACCES);
    EXPECT_TRUE(FolerReadOnly(folder));
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(entries(), before);

    temp.Write("a.txt", "new");
    temp.Write("b.txt", "old");
    // An existing target is overwritten, and a missing source gives false instead of an error.
    EXPECT_TRUE(CopyFile((temp / "a.txt").string(), (temp / "b.txt").string()));
    EXPECT_EQ(temp.Read("b.txt"), "new");
    EXPECT_FALSE(CopyFile((temp / "none.txt").string(), (temp / "c.txt").string()));
}

}  // namespace
}  // namespace jxselect::testing
