// Importing views of another application, with the dialog and the picker scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/fs/File.h"
#include "select/ViewPicker.h"
#include "select/tests/WizardFlowFixture.h"

namespace jxselect::testing {
namespace {

// The two windows are replaced by callbacks that run inside ImportViews. A test therefore sets
// chosen and script first, then calls ImportViews and looks at the log, the files and the
// directory.
class WizardImportTest : public WizardFlowFixture {
protected:
    void SetUp() override {
        WizardFlowFixture::SetUp();
        // Gamma moves from number 5 to 7 in both its file and the directory, which have to agree.
        // The numbers 1, 2 and 7 leave a gap, so a test can tell the number after the highest, 8,
        // from the first free one, 3.
        std::filesystem::rename(temp / "line1.V5", temp / "line1.V7");
        WriteViewsDirectory({{1, "Alpha"}, {2, "Beta"}, {7, "Gamma"}}, 2);
        CreateOther(false, 10);
        SetOtherApplicationPicker([this] { return chosen; });
        SetViewPickerWindow([this](ViewPicker& picker) {
            // The entries are copied before the script can tick any, and they stay readable after
            // the picker is gone. Without a script the window returns with nothing pressed.
            shownEntries.clear();
            for (const ViewPicker::Entry& e : picker.Entries())
                shownEntries.push_back({e.name, e.number, false});
            if (script) script(picker);
        });
        OpenFlow(SelectTabSave);
        // Messages from opening the flow are dropped, so that the tests can compare the log from
        // its first entry.
        ui::headless::Clear();
    }
    void TearDown() override {
        // Both callbacks capture this, so they must be removed before the fixture is destroyed.
        SetOtherApplicationPicker(nullptr);
        SetViewPickerWindow(nullptr);
        files::SetWriteFaultForTesting(0);
        WizardFlowFixture::TearDown();
    }

    std::string Other() const { return (temp / "other" / "line2").string(); }
    // Same variables as the current application unless told otherwise; views 3, 4 and 9.
    void CreateOther(bool extraVariable, int operatorLength, bool withViews = true) {
        // Tests may call this again to replace the other application, so an existing folder is
        // accepted. With operatorLength 10 the structure matches. Length 6 plus the extra Shift of
        // 4 again makes 10, so only the number of variables differs; length 12 changes the record
        // length alone.
        std::filesystem::create_directories(temp / "other");
        jxaccess::JXaccess a;
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        a.Fields()->Add("Diameter", "N", 6, 2);
        a.Fields()->Add("Operator", "T", static_cast<int16_t>(operatorLength));
        if (extraVariable) a.Fields()->Add("Shift", "T", 4);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Other()));
        a.CloseFile();
        files::WriteAllBytes(Other() + ".jxd", "");
        if (!withViews) return;
        // "alpha" differs from the current application's "Alpha" only in letter case, which makes
        // it the namesake the picker has to refuse.
        files::WriteAllBytes(Other() + ".yvm",
                             "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 3,North\r\n"
                             "   VIEW         = 4,South\r\n   VIEW         = 9,alpha\r\n");
        // Each file's text names its own number, so a copy shows which source it came from.
        for (const char* n : {"3", "4", "9"})
            files::WriteAllBytes(Other() + ".V" + n, std::string("view ") + n);
    }
    // Ticks the named entries and presses Ok.
    void Tick(std::vector<std::string> names) {
        // The names are captured by value because the script runs later, inside ImportViews, when
        // the parameter of Tick no longer exists.
        script = [names](ViewPicker& p) {
            for (ViewPicker::Entry& e : p.Entries())
                e.checked = std::find(names.begin(), names.end(), e.name) != names.end();
            p.ClickOk();
        };
    }
    std::string Copied(int number) const { return temp.Read("line1.V" + std::to_string(number)); }

    // Calling Other() here works because the base fixtures, which supply temp, are constructed
    // before this member.
    std::string chosen = Other();
    std::function<void(ViewPicker&)> script;
    std::vector<ViewPicker::Entry> shownEntries;
};

TEST_F(WizardImportTest, TickedViewsTakeTheNumbersAfterTheHighest) {
    Tick({"North", "South"});
    flow->ImportViews();
    ASSERT_EQ(shownEntries.size(), 3u);
    EXPECT_EQ(shownEntries[0].number, 3);
    EXPECT_EQ(shownEntries[2].number, 0);  // "alpha" is "Alpha" here
    // The highest number in use is 7, so view 3 becomes 8 and view 4 becomes 9, in the order of
    // the picker's list.
    EXPECT_EQ(Copied(8), "view 3");
    EXPECT_EQ(Copied(9), "view 4");
    EXPECT_NE(Directory().find("VIEW         = 8,North\r\n   VIEW         = 9,South"), std::string::npos);
    EXPECT_EQ(Entries().size(), 5u);
    EXPECT_EQ(Entries()[3], "    North");
    // Each copy is announced in a message box with an empty title, even when it succeeds.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"COPY " + Other() + ".V3 | " + Base() + ".V8",
                                                  "COPY " + Other() + ".V4 | " + Base() + ".V9"}));
    EXPECT_EQ(ui::headless::Log()[0].title, "");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbOKOnly);
}

TEST_F(WizardImportTest, AFailingCopySkipsItsNumber) {
    // The source file is missing although the other directory still lists North, so the picker
    // offers it and the copy fails.
    std::filesystem::remove(Other() + ".V3");
    Tick({"North", "South"});
    flow->ImportViews();
    // The three messages are the announcement for North, its error and the announcement for South.
    // Number 8 stays unused: South keeps 9, and the directory lists only the view that was copied.
    EXPECT_EQ(Logged().size(), 3u);
    EXPECT_EQ(Logged()[1], "Error copying view '" + Other() + ".V3' to '" + Base() + ".V8' ... skipping.");
    EXPECT_EQ(ui::headless::Log()[1].title, "Import View");
    EXPECT_FALSE(std::filesystem::exists(temp / "line1.V8"));
    EXPECT_EQ(Copied(9), "view 4");
    EXPECT_EQ(Directory().find("North"), std::string::npos);
    EXPECT_NE(Directory().find("VIEW         = 9,South"), std::string::npos);
}

TEST_F(WizardImportTest, ThePickerRefusesNamesakesAndAnEmptyChoice) {
    struct Case {
        std::vector<std::string> ticked;
        std::string message;
    };
    // One namesake among the ticked entries refuses the whole choice: North is not imported
    // either, although its name is free.
    for (const Case& c : {Case{{"North", "alpha"}, "View 'alpha' already exists in Application"},
                          Case{{}, "No Views Selected!"}}) {
        ui::headless::Clear();
        bool stayedOpen = false;
        script = [&](ViewPicker& p) {
            for (ViewPicker::Entry& e : p.Entries())
                e.checked = std::find(c.ticked.begin(), c.ticked.end(), e.name) != c.ticked.end();
            p.ClickOk();
            // The state is taken between Ok and CloseBox, while the picker should still be open
            // with no views accepted. CloseBox then ends it so that ImportViews can return.
            stayedOpen = !p.Hidden() && p.ViewCount() == 0;
            p.CloseBox();
        };
        flow->ImportViews();
        EXPECT_TRUE(stayedOpen) << c.message;
        EXPECT_EQ(Logged(), std::vector<std::string>{c.message});
        EXPECT_EQ(ui::headless::Log()[0].title, "ERROR");
        EXPECT_FALSE(std::filesystem::exists(temp / "line1.V8"));
        EXPECT_EQ(Entries().size(), 3u);
    }
}

TEST_F(WizardImportTest, RefusedApplicationsAndCancelsCopyNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> messages;
    };
    const std::string structure =
        "Cannot Import View from an Application that is different in structure to the original!";
    const std::vector<Case> cases = {
        {"one variable more, same length", [this] { CreateOther(true, 6); }, {structure}},
        {"another record length", [this] { CreateOther(false, 12); }, {structure}},
        {"no template", [this] { chosen = (temp / "none").string(); }, {structure}},
        {"dialog cancelled", [this] { chosen.clear(); }, {}},
        {"picker cancelled", [this] { script = [](ViewPicker& p) { p.ClickCancel(); }; }, {}},
        {"picker closed", [this] { script = [](ViewPicker& p) { p.CloseBox(); }; }, {}},
        {"read-only folder",
         [] { files::SetWriteFaultForTesting(EACCES); },
         {"Error - Application Folder is ReadOnly - Can Not Import Views!"}},
        {"no views",
         [this] {
             // Creating the application without views does not delete the directory left by the
             // reset at the start of the round, so it is removed here. The numbered view files
             // remain, yet without a directory no view is found.
             CreateOther(false, 10, false);
             std::filesystem::remove(Other() + ".yvm");
         },
         {"No Views found in Application!"}},
    };
    const std::string before = Directory();
    for (const Case& c : cases) {
        // Every round starts from a matching application, a valid choice and no script, because
        // the previous case may have changed any of them. The case's own arrangement must come
        // after this reset.
        CreateOther(false, 10);
        chosen = Other();
        script = nullptr;
        c.arrange();
        ui::headless::Clear();
        flow->ImportViews();
        // The fault is lifted at once, since the next round has to write the other application's
        // files again.
        files::SetWriteFaultForTesting(0);
        EXPECT_EQ(Logged(), c.messages) << c.what;
        // The two cancelled cases and the closed picker expect no message, so there would be no
        // first log entry to look at.
        if (!c.messages.empty()) {
            EXPECT_EQ(ui::headless::Log()[0].title, "Import View") << c.what;
        }
        EXPECT_EQ(Directory(), before) << c.what;
        EXPECT_EQ(Entries().size(), 3u) << c.what;
    }
}

}  // namespace
}  // namespace jxselect::testing
