/*
 * Checks how the merge window uses its registry values: LastFolder and AutoPrefix under the
 * program key, and size, position and state under the window key. A test arranges the keys first,
 * then runs the reading code or a whole window over them and compares what is returned, shown or
 * left in the registry. The program key has to be there before a start: without it RunMergeWindow
 * ends with status 1 and no window.
 */
#include <QAction>
#include <string>
#include <vector>

#include "merge/qt/MergeSettings.h"
#include "merge/qt/MergeWindowLayer.h"
#include "merge/qt/frmMerge.h"
#include "merge/qt/tests/WindowFixture.h"
#include "platform/qt/Units.h"
#include "platform/registry/Registry.h"

namespace jxmerge::testing {
namespace {

class SettingsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        App();
    }
    static void Install(const std::string& lastFolder, const std::string& autoPrefix) {
        const registry::Key key = registry::CreateKey(qt::kProgramKey);
        key.SetString("LastFolder", lastFolder);
        key.SetString("AutoPrefix", autoPrefix);
    }
    static std::vector<std::string> WindowValues() {
        std::vector<std::string> values;
        // Listed as EnumValues returns them, unsorted, so that a comparison also fixes their
        // order.
        for (const registry::NamedValue& v : registry::OpenKey(qt::kWindowKey)->EnumValues())
            values.push_back(v.name + "=" + v.value.text);
        return values;
    }
};

TEST_F(SettingsTest, WithoutTheProgramKeyTheProgramEndsWithoutAWindow) {
    registry::DeleteKey(qt::kProgramKey);
    ASSERT_FALSE(registry::OpenKey(qt::kProgramKey).has_value());
    EXPECT_EQ(qt::RunMergeWindow(), 1);
    // ASSERT, not EXPECT: the next line indexes the log, which must not be empty by then.
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Failed Installation! Please Re-Install Jexline");
    EXPECT_EQ(CurrentWindow(), nullptr);
}

TEST_F(SettingsTest, TheFirstStartCreatesTheWindowValuesInTheirOrder) {
    Install("", "");
    qt::frmMerge window;
    ASSERT_TRUE(window.LoadPlacementAndSettings());
    EXPECT_EQ(WindowValues(),
              (std::vector<std::string>{"Height=8400", "Left=0", "Top=0", "Width=8800", "State=0"}));
    EXPECT_EQ(registry::OpenKey(qt::kProgramKey)->QueryString("LastFolder"), "");
}

TEST_F(SettingsTest, TheLastFolderAndAutoPrefixAreRead) {
    struct Case {
        std::string folder, autoPrefix;
        std::string expectedFolder;
        bool expectedPrefix;
    };
    // A folder gets the closing separator of its own style, and one that has it stays as it is. In
    // the third row 17 counts the 12 characters of the path, the NUL and "junk"; the result ends
    // at the NUL. An empty folder gives back the argument unchanged. "True" and "-1" read as true,
    // "" and "0" as false.
    const std::vector<Case> cases = {
        {"C:\\M", "", "C:\\M\\", false},
        {"C:\\M\\", "True", "C:\\M\\", true},
        {std::string("/data/merges\0junk", 17), "0", "/data/merges/", false},
        {"", "-1", "/program", true},
    };
    for (const Case& c : cases) {
        Install(c.folder, c.autoPrefix);
        // Starts from the opposite value, so a read that leaves AutoPrefix alone fails the check.
        Merge().AutoPrefix = !c.expectedPrefix;
        EXPECT_EQ(qt::ReadRegSettings("/program"), c.expectedFolder) << c.folder;
        EXPECT_EQ(Merge().AutoPrefix, c.expectedPrefix) << c.autoPrefix;
    }
}

TEST_F(SettingsTest, AMissingValueIsCreatedEmpty) {
    registry::CreateKey(qt::kProgramKey);
    EXPECT_EQ(qt::ReadRegSettings("/program"), "/program");
    EXPECT_EQ(registry::OpenKey(qt::kProgramKey)->QueryString("AutoPrefix"), "");
}

TEST_F(SettingsTest, ClosedMaximisedReopensMaximisedAndMinimisedReopensNormal) {
    // State is stored as text, "2" for maximised and "0" for normal. A minimised window is stored
    // as "0" too, so it never comes back minimised.
    struct Case {
        Qt::WindowState closed;
        std::string state;
        bool maximised;
    };
    for (const Case& c : {Case{Qt::WindowMaximized, "2", true}, Case{Qt::WindowMinimized, "0", false}}) {
        Install("", "True");
        {
            // This window is destroyed at the end of the block, before the second one loads the
            // stored placement.
            qt::frmMerge window;
            SetMergeWindow(&window);
            ASSERT_TRUE(window.LoadPlacementAndSettings());
            window.CreateNewApplication();
            window.show();
            window.setWindowState(c.closed);
            // Lets the new window state take effect before closing stores it.
            QApplication::processEvents();
            EXPECT_TRUE(window.close());
            EXPECT_EQ(registry::OpenKey(qt::kWindowKey)->QueryString("State"), c.state);
            EXPECT_EQ(registry::OpenKey(qt::kProgramKey)->QueryString("AutoPrefix"), "True");
        }
        qt::frmMerge again;
        ASSERT_TRUE(again.LoadPlacementAndSettings());
        again.show();
        QApplication::processEvents();
        EXPECT_EQ(again.isMaximized(), c.maximised) << c.state;
        EXPECT_FALSE(again.isMinimized());
        EXPECT_TRUE(again.mnuAutoPRefix().isChecked());
    }
}

TEST_F(SettingsTest, TheMinimumSizeHolds) {
    Install("", "");
    qt::CreateRegWindowInfo();
    // The key must exist before OpenKey's result is used. 1000 twips lies below both minimums,
    // 8985 and 6480, so the loaded size cannot be the stored one.
    registry::OpenKey(qt::kWindowKey)->SetString("Width", "1000");
    registry::OpenKey(qt::kWindowKey)->SetString("Height", "1000");
    qt::frmMerge window;
    ASSERT_TRUE(window.LoadPlacementAndSettings());
    EXPECT_GE(window.width(), jxqt::TwipsToPixels(8985));
    EXPECT_GE(window.height(), jxqt::TwipsToPixels(6480));
}

}  // namespace
}  // namespace jxmerge::testing
