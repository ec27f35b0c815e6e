// The statistics chooser on the offscreen platform: the two lists, Add, Remove, the order buttons,
// OK with the file written and Cancel with the flags put back.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "ScatterSampleRepository.h"
#include "charts/statlist/qt/StatList.h"
#include "platform/ui/Ui.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxStatProps;

// Drives a chooser that edits a shared set of statistic definitions: which are visible and in what
// order. Add and Remove change the Visible flags at once and Cancel puts them back, while Ok
// stores the order shown in the selected list and writes jxstats.sys to the test's folder. The
// tests call the chooser's methods directly, then look at the two lists, the definitions, the file
// and the count of unload events. The definitions are added in the order A, D, C, B, so stored
// order and alphabetical order can be told apart.
class StatListTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // The message log and its quiet mode are shared by the whole process, so both are reset
        // here and again in TearDown.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        props_->Add(jxrep::DST_AVERAGE, "A", "a", true, jxrep::ValueType_Numeric);
        props_->Add(jxrep::DST_MEDIAN, "D", "d", false, jxrep::ValueType_Numeric);
        props_->Add(jxrep::DST_MAXVALUE, "C", "c", true, jxrep::ValueType_Numeric);
        props_->Add(jxrep::DST_MINVALUE, "B", "b", false, jxrep::ValueType_Numeric);
        chooser_.UnloadControl.Connect([this] { ++unloads_; });
        chooser_.setStatProps(props_);
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
        ChartTest::TearDown();
    }
    static std::vector<std::string> Texts(QListWidget& list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
        return texts;
    }
    // Reads the stored order of the definitions, hidden ones included, and not what the lists
    // show.
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const jxrep::jxStatPropPtr& p : *props_) order.push_back(p->Description());
        return order;
    }
    // Opened in binary so that the CR LF line ends stay visible to the checks. A file that does
    // not exist gives an empty string.
    std::string SysFile() const {
        std::ifstream in(Folder() / "jxstats.sys", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Adds to the current selection, so two calls select two rows. A text that is not in the list
    // selects nothing.
    void Select(QListWidget& list, const std::string& text) {
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->text().toStdString() == text) list.item(i)->setSelected(true);
    }

    // Declared before chooser_ so that the application exists when that widget is constructed.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    std::shared_ptr<jxStatProps> props_ = std::make_shared<jxStatProps>();
    StatList chooser_;
    int unloads_ = 0;
};

TEST_F(StatListTest, ListsSplitByVisibility) {
    EXPECT_EQ(Texts(chooser_.SelectedList()), (std::vector<std::string>{"A", "C"}));
    // The available list is sorted, showing B before D although D was added first; the selected
    // list keeps the definitions' order.
    EXPECT_EQ(Texts(chooser_.AvailableList()), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(chooser_.SelectedList().item(1)->data(Qt::UserRole).toInt(), jxrep::DST_MAXVALUE);
    chooser_.setStatProps(nullptr);
    EXPECT_EQ(chooser_.AvailableList().count(), 0);
    EXPECT_FALSE(chooser_.AvailableList().isEnabled());
    EXPECT_FALSE(chooser_.OkButton().isEnabled());
    EXPECT_EQ(chooser_.SelectedList().count(), 2) << "the selected list keeps its rows";
}

TEST_F(StatListTest, OkStoresTheShownOrderAndWritesTheFile) {
    chooser_.SelectedList().setCurrentRow(0);
    chooser_.Up();
    EXPECT_EQ(Texts(chooser_.SelectedList()), (std::vector<std::string>{"A", "C"})) << "the first row stays";
    chooser_.SelectedList().setCurrentRow(1);
    chooser_.Up();
    EXPECT_EQ(Texts(chooser_.SelectedList()), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(chooser_.SelectedList().currentRow(), 0);
    chooser_.Ok();
    // The selected rows come first as shown, C then A. The hidden ones follow in their stored
    // order D, B, not in the available list's B, D.
    EXPECT_EQ(Order(), (std::vector<std::string>{"C", "A", "D", "B"}));
    EXPECT_EQ(unloads_, 1);
    const std::string file = SysFile();
    const size_t c = file.find("DESCRIPTION=C"), a = file.find("DESCRIPTION=A"),
                 d = file.find("DESCRIPTION=D");
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(c, a);
    EXPECT_LT(a, d);
    EXPECT_NE(file.find("DESCRIPTION=A\r\nABBREVIATION=a\r\nVISIBLE=TRUE"), std::string::npos);
    EXPECT_NE(file.find("DESCRIPTION=D\r\nABBREVIATION=d\r\nVISIBLE=FALSE"), std::string::npos);
}

TEST_F(StatListTest, AddAppendsInAlphabeticalOrderAndCancelPutsTheFlagsBack) {
    Select(chooser_.AvailableList(), "D");
    Select(chooser_.AvailableList(), "B");
    chooser_.Add();
    // D was selected before B, yet they arrive as B, D behind the existing rows: the added group
    // is sorted, the list as a whole is not.
    EXPECT_EQ(Texts(chooser_.SelectedList()), (std::vector<std::string>{"A", "C", "B", "D"}));
    EXPECT_EQ(chooser_.AvailableList().count(), 0);
    EXPECT_TRUE(props_->Item(jxrep::DST_MINVALUE)->Visible()) << "the definitions change at once";
    // Hiding A after showing B and D gives Cancel a change in both directions to undo.
    Select(chooser_.SelectedList(), "A");
    chooser_.Remove();
    EXPECT_FALSE(props_->Item(jxrep::DST_AVERAGE)->Visible());
    chooser_.Cancel();
    EXPECT_EQ(unloads_, 1);
    EXPECT_FALSE(props_->Item(jxrep::DST_MINVALUE)->Visible());
    EXPECT_TRUE(props_->Item(jxrep::DST_AVERAGE)->Visible());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "jxstats.sys"));
}

TEST_F(StatListTest, AFailedWriteWarnsKeepsTheOldFileAndStillUnloads) {
    namespace fs = std::filesystem;
    const fs::path file = Folder() / "jxstats.sys";
    {
        std::ofstream old(file);
        old << "old";
    }
    // A read-only folder (which does not stop root), then a folder in the way of the renamed file.
    fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
    // Tries to create a file in the read-only folder. Root succeeds in spite of the permissions,
    // and the read-only round is then skipped because the write would not fail.
    const bool readOnly = !std::ofstream(Folder() / "probe").is_open();
    fs::permissions(Folder(), fs::perms::owner_all);
    fs::remove(Folder() / "probe");
    // The read-only round has to run first: the other one deletes the old file whose content it
    // checks.
    for (const bool folderInTheWay : {false, true}) {
        if (!folderInTheWay && !readOnly) continue;
        if (folderInTheWay) {
            fs::remove(file);
            // A directory under the file's own name keeps the finished file from being renamed
            // into place.
            fs::create_directory(file);
        } else {
            fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
        }
        ui::headless::Clear();
        unloads_ = 0;
        chooser_.Ok();
        // Restored before any check, since a failing ASSERT leaves the test at once and would
        // leave the folder locked.
        fs::permissions(Folder(), fs::perms::owner_all);
        ASSERT_EQ(ui::headless::Log().size(), 1u) << folderInTheWay;
        EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
        // The path as this machine writes it, with one kind of separator.
        EXPECT_EQ(ui::headless::Log()[0].prompt,
                  "The chosen statistics could not be saved in " + file.string() + ".");
        EXPECT_EQ(unloads_, 1);
        if (folderInTheWay)
            EXPECT_TRUE(fs::is_directory(file));
        else
            EXPECT_EQ(SysFile(), "old");
    }
}

TEST_F(StatListTest, ScreenshotOfTheSampleApplication) {
    testing::SampleRepository sample;
    chooser_.setStatProps(sample.Repository()->StatProps());
    chooser_.show();
    jxtesting::Screenshot(chooser_, "stat_list.png");
}

}  // namespace
}  // namespace jxcharts::qt
