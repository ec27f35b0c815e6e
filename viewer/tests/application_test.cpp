/*
 * Checks the application object from creation through opening, loading views, zooming and
 * filtering to closing, against a fake window and a copy of the sample. The fixture writes each
 * raised event into `events`, so a test can compare both which events came and in what order.
 * OpenApplication returns false when the application opened and true when it did not. Several
 * tests use the window's enable callback as a way into the middle of an operation, since the
 * window is disabled while work runs.
 */
#include "viewer/shell/Application.h"

#include <gtest/gtest.h>

#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "viewer/tests/ApplicationFixture.h"
#include "viewer/tests/FakeMainWindow.h"

namespace viewer {
namespace {

using testing::FakeMainWindow;

// Title and prompt joined by a bar, the form in which Prompts() returns them.
constexpr const char* kRefused =
    "Open Application|Permission denied.\r\rYou do not have the appropriate security permissions for this "
    "application.";

// The sample's template keeps the last 100 records in its default view.
constexpr int32_t kHistory = 100;

// The engine keeps its last object; what matters is that no application stays open in it.
bool EngineHoldsNoApplication() {
    // Either there is no access object at all, or the one left behind has no file name and finds
    // no file.
    const auto& access = jxselect::CurrentView().Access;
    return !access || (access->Filename().empty() && !access->FileExists());
}

// Sets a window position in twips before creating the application, because creation already places
// the window from it. The event handlers capture the fixture, and TearDown releases the
// application while `events` still exists.
class ApplicationTest : public testing::SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        TheViewerState().windowLeft = 4800;
        TheViewerState().windowTop = 2700;
        TheViewerState().windowWidth = 19200;
        TheViewerState().windowHeight = 10800;
        app = Application::Create(window);
        for (auto [event, name] : {std::pair{&app->OnOpenApplication, "Open"},
                                   {&app->OnCloseApplication, "Close"},
                                   {&app->OnRepositoryChange, "Change"},
                                   {&app->OnZoom, "Zoom"},
                                   {&app->OnFilter, "Filter"}})
            event->Connect([this, name = std::string(name)] { events.push_back(name); });
    }
    void TearDown() override {
        window.held.reset();
        app.reset();
        SampleFixture::TearDown();
    }
    jxrep::JxRepository& Rep() { return *app->RepositoryObject(); }

    FakeMainWindow window;
    std::shared_ptr<Application> app;
    std::vector<std::string> events;
};

// The placement is the stored position in pixels: 4800 / 15 = 320, 2700 / 12 = 225, 19200 / 15 =
// 1280 and 10800 / 12 = 900. It comes before Show, so the window first appears in its place.
TEST_F(ApplicationTest, CreationLoadsHandsOverPlacesAndShows) {
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Load", "setApplicationObject",
                                                      "PlaceHidden 320 225 1280 900", "Show"}));
    EXPECT_EQ(window.held, app);
    EXPECT_FALSE(app->Zoomed());
    EXPECT_FALSE(app->Filtered());
}

TEST_F(ApplicationTest, StoredStateMaximisesOnlyANormalWindowAndOnlyForTwo) {
    struct Case {
        int32_t state;
        bool normal;
        bool maximised;
    };
    // Only state 2 with a normal window ends in Maximize. State 2 with a window that is not
    // normal, and states 1 and 0, leave another call as the last one.
    for (const Case c :
         {Case{2, true, true}, Case{2, false, false}, Case{1, true, false}, Case{0, true, false}}) {
        TheViewerState().windowState = c.state;
        FakeMainWindow other;
        other.normal = c.normal;
        Application::Create(other);
        EXPECT_EQ(other.calls.back() == "Maximize", c.maximised) << c.state << c.normal;
        // Ends the window's hold on the application before the window itself goes out of scope.
        other.held.reset();
    }
}

// Close is raised even though nothing was open before. The open also makes the application's
// folder the current one and leaves the window enabled.
TEST_F(ApplicationTest, OpensTheSampleThroughCloseThenOpen) {
    EXPECT_FALSE(app->OpenApplication(AppPath()));
    EXPECT_EQ(events, (std::vector<std::string>{"Close", "Open"}));
    EXPECT_EQ(app->filename(), AppPath());
    EXPECT_EQ(Rep().RecordCount(), kHistory);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(files::resolve(AppFolder())));
    EXPECT_TRUE(window.enabled);
    EXPECT_FALSE(app->SelectObject()->ReadOnly());
    EXPECT_TRUE(Prompts().empty());
}

// An empty file name asks for the dialog, and with the empty hooks from SetUp no choice comes
// back. The same select object afterwards shows that the open application was not closed and
// opened anew.
TEST_F(ApplicationTest, ACancelledDialogChangesNothing) {
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    events.clear();
    const auto select = app->SelectObject();
    EXPECT_TRUE(app->OpenApplication(""));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(app->SelectObject(), select);
    EXPECT_EQ(TheViewerState().defaultFolder, "");
    EXPECT_TRUE(window.enabled);
}

TEST_F(ApplicationTest, TheDialogListsTheDirFileAndItsReadOnlyChoiceHolds) {
    TheViewerState().directoryListNamed = true;
    TheViewerState().directoryList = "C:\\Lists\\Plant.DIR";
    TheViewerState().defaultFolder = "C:\\Start\\";
    OpenDialogSettings asked;
    // The first hook plays the dialog: it keeps the settings it was given and answers with a file,
    // a folder and "r", which opens the application read-only.
    InstallWindowHooks({[&](const OpenDialogSettings& s) {
                            asked = s;
                            return OpenDialogChoice{AppPath(), AppFolder(), "r"};
                        },
                        {}});
    EXPECT_FALSE(app->OpenApplication(""));
    EXPECT_EQ(asked.FileName, "C:\\Lists\\Plant.DIR");
    EXPECT_EQ(asked.WindowCaption, "Begin - Open Application");
    EXPECT_EQ(asked.AppTitle, "JX 5");
    EXPECT_EQ(asked.InitialPath, "C:\\Start\\");
    EXPECT_FALSE(asked.ShowVariables);
    EXPECT_TRUE(TheViewerState().openAtStart);
    EXPECT_EQ(TheViewerState().defaultFolder, AppFolder());
    EXPECT_TRUE(app->SelectObject()->ReadOnly());
    // Loading a view must not lose the read-only choice, so it is checked again afterwards.
    app->LoadView("");
    EXPECT_TRUE(app->SelectObject()->ReadOnly());
    EXPECT_EQ(events.back(), "Change");
}

// Close has been raised by the time the missing file is reported, but Open never follows, and no
// select object is kept.
TEST_F(ApplicationTest, AMissingTemplateIsToldUnderTheProgramTitle) {
    EXPECT_TRUE(app->OpenApplication((temp / "apps" / "Gone.jxt").string()));
    EXPECT_EQ(Prompts(), std::vector<std::string>{"JX 5|The Jexline Application specified does not exist"});
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
    EXPECT_EQ(events, std::vector<std::string>{"Close"});
    EXPECT_EQ(app->SelectObject(), nullptr);
    EXPECT_TRUE(window.enabled);
}

// The refusal must leave nothing half open: both objects are gone and the engine holds no file,
// while the window can be used again.
TEST_F(ApplicationTest, ARefusedSecurityCheckKeepsNothingOpen) {
    SecureTemplate();
    EXPECT_TRUE(app->OpenApplication(AppPath()));
    EXPECT_EQ(Prompts(), std::vector<std::string>{kRefused});
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbCritical);
    EXPECT_EQ(app->SelectObject(), nullptr);
    EXPECT_EQ(app->RepositoryObject(), nullptr);
    EXPECT_TRUE(EngineHoldsNoApplication());
    EXPECT_EQ(events, std::vector<std::string>{"Close"});
    EXPECT_TRUE(window.enabled);
}

TEST_F(ApplicationTest, TheContinuableErrorIsShownAndTheOpenGoesOn) {
    // The error is thrown when the window is being disabled, which puts it inside the open. For
    // this error the message has no number and the open still reaches its Open event.
    window.onEnabled = [](bool enabled) {
        if (!enabled) throw vb::Error(vb::vbObjectError + 1, "JxRep.JxDataRecords", "Invalid row index.");
    };
    EXPECT_FALSE(app->OpenApplication(AppPath()));
    EXPECT_EQ(Prompts(), std::vector<std::string>{"JxRep.JxDataRecords|Invalid row index."});
    EXPECT_EQ(events, (std::vector<std::string>{"Close", "Open"}));
    EXPECT_EQ(Rep().RecordCount(), kHistory);
}

// Unlike the error in the test above, this one ends the open, and its number follows the text:
// "Boom" with 5 gives "Boom: 5".
TEST_F(ApplicationTest, AnyOtherErrorEndsTheOpenWithItsNumber) {
    bool splashUnloaded = false;
    // The second hook is the one that unloads the splash; the failing open has to call it.
    InstallWindowHooks({{}, [&] { splashUnloaded = true; }});
    // Only disabling throws, so the call that enables the window on the way out gets through.
    window.onEnabled = [](bool enabled) {
        if (!enabled) throw vb::Error(5, "Some.Source", "Boom");
    };
    EXPECT_TRUE(app->OpenApplication(AppPath()));
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Some.Source|Boom: 5"});
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbOKOnly);
    EXPECT_TRUE(splashUnloaded);
    EXPECT_EQ(app->SelectObject(), nullptr);
    EXPECT_TRUE(EngineHoldsNoApplication());
    window.onEnabled = nullptr;
    EXPECT_TRUE(window.enabled);
}

TEST_F(ApplicationTest, TheViewNameIsLoadedBeforeTheViewExecutes) {
    {
        // Saves a view to be found by name later. The block ends this select object's use before
        // the application opens the same files.
        auto select = jxselect::JXselect::Create();
        select->setFilename(AppPath(""));
        select->Initialize(true);
        select->setReturnScreen(jxselect::scrRelate);
        select->SaveView("Shift A");
    }
    app->setViewName("Shift A");
    std::string viewWhenExecuted;
    // Disabling the window marks the moment just before the view executes, so the name read here
    // must already be the requested one.
    window.onEnabled = [&](bool enabled) {
        if (!enabled) viewWhenExecuted = app->SelectObject()->CurrentViewName();
    };
    // The data file's name in upper case opens the application just as the template's name does.
    EXPECT_FALSE(app->OpenApplication(AppPath(".JXD")));
    EXPECT_EQ(viewWhenExecuted, "Shift A");
    EXPECT_EQ(app->SelectObject()->ReturnScreen(), jxselect::scrRelate);
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(ApplicationTest, ZoomAndFilterRaiseOnlyWhenRowsGo) {
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    events.clear();
    // Selects rows 1 to 50 of the 100, so the first Zoom leaves 50. The second finds no row to
    // remove and raises no event.
    Rep().TibSelections()->Item(vb::Variant(2))->setStartIndex(1);
    Rep().TibSelections()->Item(vb::Variant(2))->setEndIndex(50);
    app->Zoom();
    EXPECT_EQ(Rep().RecordCount(), 50);
    EXPECT_TRUE(app->Zoomed());
    app->Zoom();
    EXPECT_EQ(events, std::vector<std::string>{"Zoom"});

    // No row has this value, and neither form of the call may count as a filter or raise an event.
    app->Filter(4, vb::Variant("no such value"), false);
    app->Filter(4, vb::Variant("no such value"), true);
    EXPECT_FALSE(app->Filtered());
    // With false, the rows holding the value are taken out. Row 1 therefore has a different value
    // each round, and all three rounds remove rows.
    for (int i = 0; i < 3; ++i) {
        const int32_t before = Rep().RecordCount();
        app->Filter(4, vb::Variant(Rep().GetFormattedData(1, 4)), false);
        EXPECT_LT(Rep().RecordCount(), before);
    }
    EXPECT_TRUE(app->Filtered());
    EXPECT_EQ(app->FilterCount(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"Zoom", "Filter", "Filter", "Filter"}));
    // Loading the view again undoes the zoom and all three filters and brings back the 100 rows.
    app->LoadView("");
    EXPECT_EQ(app->FilterCount(), 0);
    EXPECT_FALSE(app->Zoomed());
    EXPECT_FALSE(app->Filtered());
    EXPECT_EQ(Rep().RecordCount(), kHistory);
    EXPECT_TRUE(window.enabled);
}

TEST_F(ApplicationTest, LoadViewEnablesTheWindowOnEveryExit) {
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    // First exit: the view name is unknown. The error reaches the caller, and the window is
    // enabled all the same.
    EXPECT_THROW(app->LoadView("No Such View"), vb::Error);
    EXPECT_TRUE(window.enabled);
    // Second exit: the error comes from disabling. The fake window stores false before it throws,
    // so finding true at the end proves that it was enabled again.
    window.onEnabled = [](bool enabled) {
        if (!enabled) throw vb::Error(5, "x", "y");
    };
    EXPECT_THROW(app->LoadView(""), vb::Error);
    window.onEnabled = nullptr;
    EXPECT_TRUE(window.enabled);
}

// Closing an open application raises Close once and releases both the select object and the
// repository.
TEST_F(ApplicationTest, CloseDropsBothObjectsAndSaysSo) {
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    events.clear();
    app->CloseApplication();
    EXPECT_EQ(app->SelectObject(), nullptr);
    EXPECT_EQ(app->RepositoryObject(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"Close"});
}

}  // namespace
}  // namespace viewer
