// The plain parts of the main window: script menus, recent files, caption and record texts, layout,
// tabs and letter keys, the Views menu, added filter rows and the statistics refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ViewCollections.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/FilterRows.h"
#include "viewer/shell/MainLayout.h"
#include "viewer/shell/RecentList.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ScriptMenus.h"
#include "viewer/shell/ToolbarButtons.h"
#include "viewer/shell/ViewsMenu.h"
#include "viewer/shell/WindowTexts.h"
#include "viewer/tests/ApplicationFixture.h"
#include "viewer/tests/FakeMainWindow.h"

namespace viewer {
namespace {

// Element 0 of the array holds the number of names as a 16-bit integer and the names follow from
// element 1. Without names it is still an array holding 0, a different input from an empty
// Variant.
vb::Variant ModuleList(const std::vector<std::string>& names) {
    std::vector<vb::Variant> list{vb::Variant(static_cast<int16_t>(names.size()))};
    for (const std::string& name : names) list.emplace_back(name);
    return vb::Variant::MakeArray(std::move(list));
}

TEST(ScriptMenus, MenuProceduresKeepTheirNamesBesideTheirCaptions) {
    // The first four letters are matched without regard to case and the character after them is
    // dropped whatever it is, so MENUReport gives eport. The rest is trimmed for the caption,
    // while the procedure keeps its exact text, spaces included. Tidy lacks the prefix and is left
    // out; MENU alone stays, with an empty caption.
    const auto entries = ScriptMenuEntries(
        ModuleList({"MENU_Report", "Menu Print", "MENUReport", "Tidy", "menu_ Daily Report ", "MENU"}));
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& e : entries) got.emplace_back(e.caption, e.procedure);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"Report", "MENU_Report"},
                                                                     {"Print", "Menu Print"},
                                                                     {"eport", "MENUReport"},
                                                                     {"Daily Report", "menu_ Daily Report "},
                                                                     {"", "MENU"}}));
}

TEST(ScriptMenus, NoMenuProceduresOrNoListGiveNoEntries) {
    EXPECT_TRUE(ScriptMenuEntries(ModuleList({"Tidy", "JX_Security"})).empty());
    EXPECT_TRUE(ScriptMenuEntries(ModuleList({})).empty());
    EXPECT_TRUE(ScriptMenuEntries(vb::Variant()).empty());
    // A count beyond the names given reads only the names there are.
    std::vector<vb::Variant> lying{vb::Variant(int16_t{5}), vb::Variant("MENU_One")};
    EXPECT_EQ(ScriptMenuEntries(vb::Variant::MakeArray(std::move(lying))).size(), 1u);
}

TEST(RecentList, TheLoadedApplicationGoesFirstOnceAndTheListIsCut) {
    std::vector<std::string> list = {"C:\\A.JXT", "c:\\b.jxt", "C:\\C.JXT", "C:\\B.JXT"};
    // c:\b.jxt matches without regard to case and is taken out before the new path goes in front.
    // The search ends at that first match, so the C:\B.JXT further down stays and the list still
    // has four entries.
    PutRecentFirst(list, "C:\\B.JXT");
    EXPECT_EQ(list, (std::vector<std::string>{"C:\\B.JXT", "C:\\A.JXT", "C:\\C.JXT", "C:\\B.JXT"}));
    std::vector<std::string> empty;
    PutRecentFirst(empty, "x");
    EXPECT_EQ(empty, std::vector<std::string>{"x"});
    std::vector<std::string> many(12, "f");
    KeepRecent(many, kRecentKept);
    EXPECT_EQ(many.size(), 9u);
    // In menu text & marks the next character as the access key, so entry 20 answers to 2.
    EXPECT_EQ(RecentMenuCaption(20, "C:\\Apps\\Line1.jxt"), "&20 C:\\Apps\\Line1.jxt");
}

TEST(MainLayout, NavigationBarWidthByTheDropDownsWidth) {
    struct Case {
        double dropDown;
        double expected;
    };
    // With 6000 as second argument the width follows the drop-down between 3000 and 6000: 4500
    // passes unchanged, 2000 rises to 3000 and 9000 falls to 6000.
    const Case cases[] = {{9000, 6000}, {2000, 3000}, {0, 3000}, {4500, 4500}, {3000, 3000}, {6000, 6000}};
    for (const Case& c : cases) EXPECT_EQ(NavigationWidth(c.dropDown, 6000), c.expected) << c.dropDown;
}

TEST(MainLayout, TheTabStripFillsTheSpaceBetweenTheBarsOrNothingWhenTooSmall) {
    const TwipsRect client{0, 0, 9000, 6000};
    // The strip starts below the first two heights, 400 + 300 = 700, and ends above the third,
    // which leaves 6000 - 700 - 350 = 4950.
    const auto withNavigation = TabStripPlace(client, {400, 300, 350});
    ASSERT_TRUE(withNavigation);
    EXPECT_EQ(withNavigation->top, 700);
    EXPECT_EQ(withNavigation->height, 4950);
    EXPECT_EQ(TabStripPlace(client, {400, 0, 350})->top, 400);
    // The bars need 1050 of a client height of 600, so the result is empty; callers must test it
    // before reading a place from it.
    EXPECT_FALSE(TabStripPlace({0, 0, 9000, 600}, {400, 300, 350}));
}

TEST(ScreenTabs, KeysScreensLettersAndActions) {
    // Tabs are numbered from 1 and their keys matched without regard to case. A key that is no tab
    // gives an empty optional, not 0.
    EXPECT_EQ(TabIndexOfKey("log"), 1);
    EXPECT_EQ(TabIndexOfKey("ADD"), 9);
    EXPECT_FALSE(TabIndexOfKey("Limits"));
    EXPECT_EQ(TabIndexOfScreen(jxselect::scrCompare), 5);
    EXPECT_FALSE(TabIndexOfScreen(jxselect::scrDefault));
    struct Case {
        char key;
        const char* tab;
    };
    const Case tabs[] = {{'l', "Log"},     {'S', "Summary"}, {'p', "Prioritize"},
                         {'C', "Control"}, {'r', "Relate"},  {'m', "Compare"},
                         {'O', "Report"},  {'t', "Trieto"},  {'a', "Add"}};
    for (const Case& c : tabs) {
        const auto command = LetterCommandOf(c.key);
        ASSERT_TRUE(command) << c.key;
        // The command's tab counts from 1 and kScreenTabs from 0, hence the minus one.
        EXPECT_EQ(kScreenTabs[static_cast<size_t>(command->tab - 1)].key, std::string(c.tab)) << c.key;
    }
    EXPECT_TRUE(LetterCommandOf('b')->openApplication);
    EXPECT_FALSE(LetterCommandOf('v'));
    EXPECT_FALSE(LetterCommandOf('x'));
    // Joined into one text, the letters fix both value and order: 1 is A, 2 is E, 3 is I, 4 is C
    // and 5 is D.
    EXPECT_EQ(ActionLetter(1) + ActionLetter(2) + ActionLetter(3) + ActionLetter(4) + ActionLetter(5),
              "AEICD");
    EXPECT_EQ(ActionLetter(6), "");
}

TEST(Toolbar, TheRangeButtonsLookFollowsTheRangeChart) {
    // The caption names what the next press does, not the present state: while the range chart
    // shows, the button reads Range Off.
    EXPECT_EQ(std::string(RangeButtonFor(true).caption), "Range Off");
    EXPECT_EQ(std::string(RangeButtonFor(true).image), "Chart");
    EXPECT_EQ(std::string(RangeButtonFor(false).caption), "Range On");
    EXPECT_EQ(std::string(RangeButtonFor(false).image), "Range");
    // Every button finds its image by its key.
    for (const ToolbarButton& button : kToolbarButtons) {
        bool found = false;
        for (const char* image : kToolbarImages) found = found || std::string(image) == button.key;
        EXPECT_TRUE(found) << button.key;
    }
}

TEST(FilterRows, EveryAddedRowGoesTheViewsOwnStay) {
    jxselect::WhereTypes where;
    where.Add(0, "", 3, ">", "1", "");
    where.Add(1, "", 4, "<", "9", "");
    // Three rows as the Trieto filters add them, whether they removed records or not.
    for (const char* value : {"A", "B", "C"}) where.Add(1, "", 5, "=", value, "");
    // The second argument is the number of rows to keep from the front. Five rows become two, and
    // Item counts from 1, so Item(2) is the view's own row with value 9.
    RemoveAddedFilterRows(where, 2);
    ASSERT_EQ(where.Count(), 2);
    EXPECT_EQ(where.Item(2)->Value, "9");
    // Asking to keep more rows than there are removes nothing.
    RemoveAddedFilterRows(where, 5);
    EXPECT_EQ(where.Count(), 2);
}

// Opens the sample application and puts its objects into the shared TheViewerState(), where the
// functions under test look for them. The state outlives each test, so TearDown has to drop the
// pointers that SetUp stored.
class OpenedSampleTest : public testing::SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        app = Application::Create(window);
        // A false result means the application opened. Otherwise ASSERT leaves SetUp here, before
        // the state is filled, and the test body does not run.
        ASSERT_FALSE(app->OpenApplication(AppPath()));
        TheViewerState().select = app->SelectObject();
        TheViewerState().repository = app->RepositoryObject();
        TheViewerState().appFile = app->filename();
        TheViewerState().appTitle = TheViewerState().repository->Title();
    }
    void TearDown() override {
        TheViewerState().select.reset();
        TheViewerState().repository.reset();
        window.held.reset();
        app.reset();
        SampleFixture::TearDown();
    }
    // Declared before app, which is created on it: members are destroyed in reverse order, so the
    // window outlasts the application.
    testing::FakeMainWindow window;
    std::shared_ptr<Application> app;
};

TEST_F(OpenedSampleTest, RefreshFindsTheNumericFieldsAndEndsWithTheWindowEnabled) {
    std::vector<std::string> shown;
    RefreshProgress progress;
    progress.setWindowEnabled = [&](bool on) { shown.push_back(on ? "enabled" : "disabled"); };
    progress.show = [&](int32_t max, const std::string& text) {
        shown.push_back("show " + std::to_string(max) + " " + text);
    };
    progress.step = [&](int32_t position) { shown.push_back("step " + std::to_string(position)); };
    progress.close = [&] { shown.push_back("close"); };
    RefreshRepository(TheViewerState(), progress);
    // Index 0 holds a filler 0 and the field numbers start at index 1, so the count is 4 although
    // the vector has five elements.
    EXPECT_EQ(TheViewerState().numericFields, (std::vector<int32_t>{0, 4, 5, 6, 7}));
    EXPECT_EQ(TheViewerState().numericFieldCount, 4);
    EXPECT_EQ(TheViewerState().chartableFieldCount, 4);
    const int32_t fields = TheViewerState().repository->Fields()->Count();
    EXPECT_EQ(shown.front(), "disabled");
    EXPECT_EQ(shown[1], "show " + std::to_string(fields) + " " + TheViewerState().appFile +
                            "\r\n...Calculating Statistics");
    // The first step carries 4, the number of the first numeric field, not a running count from 1.
    EXPECT_EQ(shown[2], "step 4");
    EXPECT_EQ((std::vector<std::string>(shown.end() - 2, shown.end())),
              (std::vector<std::string>{"close", "enabled"}));
    const auto stats = TheViewerState()
                           .repository->Fields()
                           ->Item(vb::Variant(int32_t{4}))
                           ->Selections()
                           ->Item(2)
                           ->Statistics();
    EXPECT_FALSE(stats->StatsInvalid());
}

TEST_F(OpenedSampleTest, AFailingRefreshStillEnablesTheWindow) {
    std::vector<bool> enabled;
    RefreshProgress progress;
    progress.setWindowEnabled = [&](bool on) { enabled.push_back(on); };
    // The error comes in the middle of the refresh, after the window was disabled. It must reach
    // the caller, yet the window must be enabled on the way out, or a failed refresh would leave
    // it dead to the user.
    progress.step = [](int32_t) { throw vb::Error(vb::err::OutOfMemory); };
    EXPECT_THROW(RefreshRepository(TheViewerState(), progress), vb::Error);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
}

TEST_F(OpenedSampleTest, CaptionAndRecordTextOfTheOpenApplication) {
    EXPECT_EQ(WindowCaption(TheViewerState()), "JX 5 - Line 1 - Shaft machining");
    EXPECT_EQ(TheViewerState().viewName, "");
    EXPECT_EQ(RecordInfoText(TheViewerState(), 7),
              "Record 7 of " + std::to_string(TheViewerState().repository->RecordCount()));
    // Without a select object and a repository the caption falls back to the bare program name and
    // the record text has no value, so both functions can be called with no application open.
    TheViewerState().select.reset();
    TheViewerState().repository.reset();
    EXPECT_EQ(WindowCaption(TheViewerState()), "JX 5");
    EXPECT_FALSE(RecordInfoText(TheViewerState(), 7));
}

TEST_F(OpenedSampleTest, TheViewsMenuListsTheSavedViewsAfterItsFixedEntries) {
    jxselect::JXselect& select = *TheViewerState().select;
    auto texts = [&select] {
        std::vector<std::string> got;
        for (const ViewsMenuEntry& e : ViewsMenuEntries(*select.JXaccess()))
            got.push_back(e.key + "|" + e.text + "|" + e.tag);
        return got;
    };
    const std::vector<std::string> fixed = {"bmViewsMenu|&Views Manager|",
                                            "bmRefreshView|&Refresh Current View|",
                                            "bmDefaultView|&Default View|", "bmSep|-|"};
    EXPECT_EQ(texts(), fixed);
    // Written after the menu was built once, so the views must be read again at each call.
    // VIEW=1,Shift A becomes key V1, text "&1 - Shift A" and the bare name as tag.
    temp.Write("apps/Line1.yvm", "[VIEWS]\r\nVIEW=1,Shift A\r\nVIEW=2,Shift B\r\n");
    std::vector<std::string> withViews = fixed;
    withViews.push_back("V1|&1 - Shift A|Shift A");
    withViews.push_back("V2|&2 - Shift B|Shift B");
    EXPECT_EQ(texts(), withViews);
    select.setCurrentViewName("Shift B");
    EXPECT_EQ(WindowCaption(TheViewerState()), "JX 5 - Line 1 - Shaft machining [Shift B]");
    EXPECT_EQ(TheViewerState().viewName, "Shift B");
}

}  // namespace
}  // namespace viewer
