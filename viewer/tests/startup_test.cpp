/*
 * Runs Main with a made-up environment and judges it by its status, its messages and the calls
 * that a fake main window recorded. Start supplies the arguments, the screen size and a function
 * that makes the window; Main then opens the application named in the arguments or asks with the
 * open dialog. The registered script language is shared by the whole process, so the fixture
 * registers VBScript again before and after each test.
 */
#include "viewer/shell/Startup.h"

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "platform/script/ScriptEngine.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "repository/basRegistry.h"
#include "select/JXselect.h"
#include "viewer/tests/ApplicationFixture.h"
#include "viewer/tests/FakeMainWindow.h"

namespace viewer {
namespace {

using testing::FakeMainWindow;

class StartupTest : public testing::SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        vbs::RegisterVBScript();
    }
    void TearDown() override {
        // One test registers a language that cannot be created. Without this line that
        // registration would outlast the fixture.
        vbs::RegisterVBScript();
        // The fake window shares ownership of the application, which has to be released before the
        // base fixture tears down.
        window.held.reset();
        SampleFixture::TearDown();
    }
    StartupResult Start(std::vector<std::string> arguments) {
        StartupEnvironment environment;
        environment.arguments = std::move(arguments);
        // The one option name Main will accept; another one ends the start with the usage status.
        environment.runOptionNames = {"--screen"};
        environment.screen = {28800, 16200};
        // Notes that the window was asked for and which width the state held at that moment, which
        // shows whether the options had been read by then. The window stays a member of the
        // fixture; Main gets a reference.
        environment.makeMainWindow = [this]() -> MainWindow& {
            made = true;
            widthWhenMade = TheViewerState().windowWidth;
            return window;
        };
        return Main(environment);
    }
    // Answers the dialog with a cancel, keeping what it was asked.
    void RecordDialog() {
        InstallWindowHooks({[this](const OpenDialogSettings& s) {
                                dialogFileNames.push_back(s.FileName);
                                return OpenDialogChoice{};
                            },
                            {}});
    }
    // Usable only after a Start that got as far as giving the window its application.
    Application& App() { return *window.held; }

    FakeMainWindow window;
    bool made = false;
    int32_t widthWhenMade = 0;
    std::vector<std::string> dialogFileNames;
};

TEST_F(StartupTest, OptionsAreReadBeforeTheWindowIsMadeAndPlaced) {
    registry::Key placement = registry::CreateKey(std::string(jxrep::ProductKey) + "\\Window");
    for (const auto& [name, text] :
         {std::pair{"Left", "150"}, {"Top", "120"}, {"Width", "9000"}, {"Height", "6000"}, {"State", "2"}})
        placement.SetString(name, text);
    RecordDialog();
    const StartupResult result = Start({});
    EXPECT_EQ(result.status, kStartedStatus);
    EXPECT_EQ(widthWhenMade, 9000);
    // The stored 150 and 9000 arrive as 10 and 600, a fifteenth, while 120 and 6000 arrive as 10
    // and 500, a twelfth, so swapped axes would show. State 2 becomes Maximize, which comes after
    // Show.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Load", "setApplicationObject",
                                                      "PlaceHidden 10 10 600 500", "Show", "Maximize"}));
    EXPECT_EQ(TheViewerState().generalFont.Size, 11.25);
    EXPECT_TRUE(TheViewerState().classicColor);
    // Without arguments the dialog is asked with an empty name. Cancelling it leaves no
    // application open, yet the start still counts as successful.
    EXPECT_EQ(dialogFileNames, std::vector<std::string>{""});
    EXPECT_EQ(App().SelectObject(), nullptr);
}

TEST_F(StartupTest, ADirListIsGivenToTheDialog) {
    const std::string list = temp.Write("lists/Plant.DIR", "").string();
    RecordDialog();
    // A view name means nothing for a directory list, so the bracketed argument must leave
    // ViewName empty.
    Start({list, "[ignored]"});
    EXPECT_EQ(dialogFileNames, std::vector<std::string>{list});
    EXPECT_TRUE(TheViewerState().directoryListNamed);
    EXPECT_EQ(App().ViewName(), "");
}

TEST_F(StartupTest, ANamedApplicationOpensWithItsView) {
    {
        auto select = jxselect::JXselect::Create();
        select->setFilename(AppPath(""));
        select->Initialize(true);
        select->SaveView("Shift A");
    }
    RecordDialog();
    // The blank in the view's name splits it into two arguments, "[Shift" and "A]", which Main has
    // to join into "Shift A". The option in front is handed back in runOptions and not taken for a
    // file name.
    const StartupResult result = Start({"--screen=Control", AppPath(), "[Shift", "A]"});
    EXPECT_EQ(result.runOptions, std::vector<std::string>{"--screen=Control"});
    EXPECT_TRUE(dialogFileNames.empty());
    ASSERT_NE(App().SelectObject(), nullptr);
    EXPECT_EQ(App().ViewName(), "Shift A");
    EXPECT_EQ(App().SelectObject()->CurrentViewName(), "Shift A");
    EXPECT_EQ(TheViewerState().defaultFolder, AppFolder() + "/");
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(StartupTest, AMissingScriptLanguageIsToldAndNoWindowComes) {
    // Replaces the working VBScript registration with one that fails on creation. Main has to
    // notice before it asks for the window.
    script::RegisterScriptLanguage("VBScript", []() -> std::unique_ptr<script::ScriptEngine> {
        throw vb::Error(vb::err::CantCreateObject);
    });
    const StartupResult result = Start({AppPath()});
    EXPECT_EQ(result.status, kNoScriptHostStatus);
    EXPECT_FALSE(made);
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0],
              std::string("JX 5 - Component Missing|Jexline requires the services of the Microsoft "
                          "Windows Scripting Host application.\r\n\r\n") +
                  JX_INSTALL_NOTES + "\r\n\r\nActiveX component can't create object");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
}

TEST_F(StartupTest, AnErrorWhileTheWindowIsMadeIsToldUnderItsSource) {
    struct Case {
        int32_t number;
        std::string expected;
    };
    // An ordinary number is added to the message, giving "Broken: 5"; one counted from
    // vbObjectError is left out.
    for (const Case& c : {Case{5, "frmMain|Broken: 5"}, Case{vb::vbObjectError + 3, "frmMain|Broken"}}) {
        ui::headless::Clear();
        window.calls.clear();
        window.onLoad = [&] { throw vb::Error(c.number, "frmMain", "Broken"); };
        EXPECT_EQ(Start({}).status, kStartedStatus);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.expected});
        // The error ends the work on the window at Load: it is neither placed nor shown.
        EXPECT_EQ(window.calls, std::vector<std::string>{"Load"});
    }
}

TEST_F(StartupTest, AnUnknownRunOptionEndsWithTheUsage) {
    EXPECT_EQ(Start({"--bogus", AppPath()}).status, kUsageStatus);
    EXPECT_FALSE(made);
}

}  // namespace
}  // namespace viewer
