#include "platform/ui/Progress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// A window that records what it was told to show, as a real window would repaint it.
class RecordingWindow : public ui::Progress {
public:
    std::vector<std::string> seen;
    bool cancel = false;
    bool CancelRequested() const override { return cancel; }

    void Show() override {
        Progress::Show();
        seen.push_back("show");
    }
    void Unload() override {
        Progress::Unload();
        seen.push_back("hide");
    }
    void SetCaption(std::string_view caption) override {
        Progress::SetCaption(caption);
        seen.push_back(std::string(caption));
    }
    void SetMinimum(int32_t value) override {
        Progress::SetMinimum(value);
        seen.push_back("from " + std::to_string(value));
    }
    void SetMaximum(int32_t value) override {
        Progress::SetMaximum(value);
        seen.push_back("to " + std::to_string(value));
    }
    void SetValue(int32_t value) override {
        Progress::SetValue(value);
        seen.push_back("@" + std::to_string(value));
    }
};

class ProgressTest : public ::testing::Test {
protected:
    void TearDown() override { ui::InstallProgress(nullptr); }
};

TEST_F(ProgressTest, HeadlessProgressKeepsARangeWithItsLowestValue) {
    struct Case {
        int32_t minimum, maximum, value;
    };
    const Case cases[] = {{0, 100, 0}, {1, 7, 7}, {-5, 5, -3}, {2000, 2010, 2005}};
    for (const Case& c : cases) {
        ui::Progress& progress = ui::CurrentProgress();
        progress.SetRange("Reading", c.minimum, c.maximum);
        progress.Step(c.value);
        EXPECT_EQ(progress.Caption(), "Reading");
        EXPECT_EQ(progress.Minimum(), c.minimum);
        EXPECT_EQ(progress.Maximum(), c.maximum);
        EXPECT_EQ(progress.Value(), c.value);
        EXPECT_FALSE(progress.CancelRequested());
    }
}

TEST_F(ProgressTest, TheInstalledWindowIsShownForTheWorkAndToldEveryChange) {
    auto window = std::make_shared<RecordingWindow>();
    ui::InstallProgress(window);
    {
        ui::ProgressShown shown;
        shown->SetRange("Saving", 3, 9);
        shown->SetValue(4);
        shown->Step(4);
        EXPECT_TRUE(window->Shown());
    }
    EXPECT_FALSE(window->Shown());
    EXPECT_EQ(window->seen,
              (std::vector<std::string>{"show", "Saving", "from 3", "to 9", "@4", "@4", "hide"}));
}

TEST_F(ProgressTest, TheWindowIsTakenDownWhenTheWorkFails) {
    auto window = std::make_shared<RecordingWindow>();
    ui::InstallProgress(window);
    try {
        ui::ProgressShown shown;
        throw std::runtime_error("disk full");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(window->Shown());
}

TEST_F(ProgressTest, ACancelReachesTheWorkAndPuttingBackGivesAFreshHeadlessOne) {
    auto window = std::make_shared<RecordingWindow>();
    ui::InstallProgress(window);
    ui::CurrentProgress().SetValue(50);
    window->cancel = true;
    EXPECT_TRUE(ui::CurrentProgress().CancelRequested());
    ui::InstallProgress(nullptr);
    EXPECT_FALSE(ui::CurrentProgress().CancelRequested());
    EXPECT_EQ(ui::CurrentProgress().Value(), 0);
    EXPECT_NE(&ui::CurrentProgress(), window.get());
}

TEST_F(ProgressTest, AWindowReplacedDuringTheWorkIsStillTakenDown) {
    auto first = std::make_shared<RecordingWindow>();
    ui::InstallProgress(first);
    {
        ui::ProgressShown shown;
        ui::InstallProgress(nullptr);
    }
    EXPECT_FALSE(first->Shown());
}

}  // namespace
