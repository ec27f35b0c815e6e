#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

namespace {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RemoveHooks();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
};

TEST_F(UiTest, HeadlessMsgBoxTakesTheDefaultButtonWhenNothingIsQueued) {
    struct Case {
        int style;
        int answer;
    };
    const Case cases[] = {
        {ui::vbOKOnly, ui::vbOK},
        {ui::vbYesNo, ui::vbYes},
        {ui::vbYesNo | ui::vbDefaultButton2, ui::vbNo},
        {ui::vbYesNoCancel | ui::vbDefaultButton3 | ui::vbQuestion, ui::vbCancel},
        {ui::vbRetryCancel | ui::vbDefaultButton4, ui::vbRetry},  // no fourth button: the first
        {ui::vbAbortRetryIgnore | ui::vbDefaultButton2, ui::vbRetry},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::MsgBox("?", c.style, "T"), c.answer) << c.style;
}

TEST_F(UiTest, QueuedAnswersAreTakenInOrderAndEveryQuestionIsLogged) {
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    ui::headless::QueueAnswer(ui::Answer::Text("42"));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_EQ(ui::MsgBox("Delete?", ui::vbYesNo, "Records"), ui::vbNo);
    EXPECT_EQ(ui::InputBox("Value", "Prompt", "1"), std::optional<std::string>("42"));
    EXPECT_EQ(ui::InputBox("Value", "Prompt", "1"), std::nullopt);
    EXPECT_EQ(ui::InputBox("Value", "Prompt", "7"), std::optional<std::string>("7"));
    ASSERT_EQ(ui::headless::Log().size(), 4u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Delete?");
    EXPECT_EQ(ui::headless::Log()[0].title, "Records");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbYesNo);
}

TEST_F(UiTest, FileDialogsWithoutAnAnswerAreCancelled) {
    EXPECT_EQ(ui::GetOpenFileName({}), std::nullopt);
    ui::headless::QueueAnswer(ui::Answer::Text("/tmp/a.jxt"));
    EXPECT_EQ(ui::GetSaveFileName({}), std::optional<std::string>("/tmp/a.jxt"));
}

TEST_F(UiTest, InstalledHooksReplaceTheHeadlessAnswer) {
    int events = 0;
    ui::Hooks hooks;
    hooks.msgBox = [](const std::string&, int, const std::string&, const ui::HelpRequest*) {
        return ui::vbIgnore;
    };
    hooks.doEvents = [&] { ++events; };
    ui::InstallHooks(hooks);
    EXPECT_EQ(ui::MsgBox("x", ui::vbAbortRetryIgnore), ui::vbIgnore);
    ui::DoEvents();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(ui::headless::Log().empty());
    ui::RemoveHooks();
}

TEST_F(UiTest, HeadlessPrinterDialogConfirmsTheCurrentSettingsUnlessCancelled) {
    const ui::PrinterDialogRequest request{{2, "/tmp/out.pdf"}, true, 0};
    const auto confirmed = ui::ShowPrinterDialog(request);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->orientation, 2);
    EXPECT_EQ(confirmed->outputFile, "/tmp/out.pdf");
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    EXPECT_FALSE(ui::ShowPrinterDialog(request));
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "Printer");
    EXPECT_EQ(ui::headless::Log()[0].style, 1);
}

TEST_F(UiTest, HeadlessHelpLogsEachCommandAndAnswersFromTheQueue) {
    struct Case {
        ui::HelpCommand command;
        std::string keyword;
        int32_t context;
        std::string prompt;
    };
    const Case cases[] = {
        {ui::HelpCommand::contents, "", 0, ""},
        {ui::HelpCommand::keyword, "[Enter a keyword]", 0, "[Enter a keyword]"},
        {ui::HelpCommand::context, "", 102, "102"},
        {ui::HelpCommand::close, "", 0, ""},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        EXPECT_TRUE(ui::ShowHelp({"/opt/jx/jx50.hlp", c.command, c.keyword, c.context, 0}));
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        const ui::Shown& shown = ui::headless::Log()[0];
        EXPECT_EQ(shown.kind, "Help");
        EXPECT_EQ(shown.title, "/opt/jx/jx50.hlp");
        EXPECT_EQ(shown.prompt, c.prompt);
        EXPECT_EQ(shown.style, static_cast<int>(c.command));
    }
    ui::headless::QueueAnswer(ui::Answer::Button(0));
    EXPECT_FALSE(ui::ShowHelp({"x.hlp", ui::HelpCommand::contents, "", 0, 0}));
}

}  // namespace

#include "platform/ui/EventLoop.h"

namespace {

TEST(EventLoop, HeadlessTimersFireFromDoEventsOnceDue) {
    ui::headless::UseManualClock(true);
    int ticks = 0;
    ui::TimerId id = ui::StartTimer(10, [&] { ++ticks; });
    ui::DoEvents();
    EXPECT_EQ(ticks, 0);
    ui::headless::AdvanceClock(10);
    ui::DoEvents();
    EXPECT_EQ(ticks, 1);
    ui::Sleep(25);
    ui::DoEvents();
    EXPECT_EQ(ticks, 2);  // one tick per pass, however late
    ui::StopTimer(id);
    ui::headless::AdvanceClock(100);
    ui::DoEvents();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(ui::headless::SleptMs(), 25);
    ui::headless::UseManualClock(false);
}

TEST(EventLoop, ATimerMayStopItselfInsideItsTick) {
    ui::headless::UseManualClock(true);
    int ticks = 0;
    ui::TimerId id = 0;
    id = ui::StartTimer(5, [&] {
        ++ticks;
        ui::StopTimer(id);
    });
    ui::headless::AdvanceClock(5);
    ui::DoEvents();
    ui::headless::AdvanceClock(5);
    ui::DoEvents();
    EXPECT_EQ(ticks, 1);
    ui::headless::UseManualClock(false);
}

}  // namespace
