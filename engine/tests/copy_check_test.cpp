/*
 * Checks the copying of templates and fields between JXaccess objects, and the short summaries
 * read from an application's or a popup table's files. SetUp opens a source application in src,
 * and the tests copy from it or call the check methods on it. The copy tests follow what happens
 * to file paths as a template moves from the source's folder to another one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/JXaccess.h"
#include "engine/tests/EngineTestSupport.h"
#include "testing/TempFolder.h"

using namespace jxaccess;
using enginetest::CrLf;
using enginetest::Fixture;

namespace {

class CopyCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp.Write("system/JXRULES.SYS", Fixture("JXRULES.SYS"));
        temp.Write("src/press.jxt", Fixture("full.jxt"));
        // Created after the rules file, which an object reads when it is created.
        sourceObject = std::make_unique<JXaccess>();
        sourceObject->OpenFile(vb::Variant(Path("src/press")));
    }
    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    jxtest::TempFolder temp;
    JXaccess& source() { return *sourceObject; }

    // Declared after temp and therefore destroyed before it, so the object is gone when the folder
    // goes.
    std::unique_ptr<JXaccess> sourceObject;
};

}  // namespace

TEST_F(CopyCheckTest, CopyTemplateKeepsOwnLimitsAndMovesPaths) {
    JXaccess target;
    // The target has no file open yet, so paths within the source's folder can only be kept
    // relative; OpenFile below gives them a folder.
    target.CopyTemplate(source());
    EXPECT_EQ(target.Title(), "Press line 3");
    EXPECT_EQ(target.AutoNumber(), 3);
    EXPECT_EQ(target.AttrKeys(), 3);
    EXPECT_EQ(target.AttrKey(vb::Variant(3)), 9);
    EXPECT_DOUBLE_EQ(target.LimitPercent(), 20);
    EXPECT_EQ(target.LimitMin(), 20);
    EXPECT_EQ(target.LimitMax(), 100);
    EXPECT_EQ(target.HelpFile(), "");
    EXPECT_EQ(target.LogFile(), "audit\\trail.log");  // no folder of its own yet

    ASSERT_EQ(target.Fields()->Count(), 9);
    const FieldPtr lot = target.Fields()->Item(3);
    // A DDE link is no file path and is copied unchanged.
    EXPECT_EQ(lot->InputFile(), "DDE:Excel|Sheet1!R1C1");
    EXPECT_EQ(lot->OutputFile(), "out\\lot.txt");
    // Unlike the log and output files, the popup keeps pointing into the source's folder, where
    // its table is.
    EXPECT_EQ(target.Fields()->Item(4)->Popup(), Path("src/") + "popups\\defects");
    EXPECT_EQ(target.Fields()->Item(5)->Rules(), "CA");
    EXPECT_EQ(target.Fields()->Item(5)->VariableNo(), 5);
    EXPECT_EQ(target.Layout()[3].Mask, "ZZZZZZZZZZ");
    EXPECT_EQ(target.RuleNames(), (std::vector<std::string>{"R1", "R2", "R3"}));

    // Written as a new application, the moved paths land in the new folder.
    std::filesystem::create_directories(temp / "dst");
    // The open mode has to be set before OpenFile, which then creates the application from the
    // copied template and completes the relative paths with dst.
    target.setOpenMode(FileCreate);
    target.OpenFile(vb::Variant(Path("dst/archive")));
    EXPECT_EQ(target.LogFile(), Path("dst/") + "audit\\trail.log");
    EXPECT_EQ(target.Fields()->Item(3)->OutputFile(), Path("dst/") + "out\\lot.txt");
    EXPECT_EQ(target.RecordLen(), 98);
}

TEST_F(CopyCheckTest, CopyTemplateIntoAnOpenFolderAndFromItself) {
    temp.Write("other/x.jxt", CrLf({"[FIELD]", "NAME=Date"}));
    JXaccess target;
    target.OpenFile(vb::Variant(Path("other/x")));
    // This target already has a folder, so the log path is completed during the copy itself.
    target.CopyTemplate(source());
    EXPECT_EQ(target.LogFile(), Path("other/") + "audit\\trail.log");

    // Copying an object onto itself leaves it without fields, while CopyField onto the same field,
    // tested below, keeps its contents.
    source().CopyTemplate(source());
    EXPECT_EQ(source().Fields()->Count(), 0);
}

TEST_F(CopyCheckTest, CopyFieldCopiesEveryMember) {
    Field target;
    target.setName("Before");
    const FieldPtr from = source().Fields()->Item(6);
    source().CopyField(*from, target);
    // Walks the property table instead of naming members, so a property added to the table is
    // checked without a change here. Comparing storage() compares the type held as well as the
    // value.
    for (const Property<Field>& p : Field::Properties()) {
        EXPECT_TRUE(p.get(target).storage() == p.get(*from).storage()) << p.name;
    }
    source().CopyField(target, target);
    EXPECT_EQ(target.Name(), "Weight");
}

TEST_F(CopyCheckTest, CheckJXTfileReadsTitleCountAndTime) {
    std::string title, dateTime;
    int32_t count = -1;
    // Any member's path will do, here with .JXD. No data file exists yet, so the count must change
    // from -1 to 0 and the time stay empty.
    source().CheckJXTfile(Path("src/press.JXD"), title, count, dateTime);
    EXPECT_EQ(title, "Press line 3");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(dateTime, "");

    // Four records of 98 bytes and 10 bytes over: the incomplete record at the end is not counted.
    temp.Write("src/press.jxd", std::string(98 * 4 + 10, ' '));
    std::filesystem::last_write_time(temp / "src/press.jxd", std::filesystem::file_time_type::clock::now());
    source().CheckJXTfile(Path("src/press"), title, count, dateTime);
    EXPECT_EQ(count, 4);
    // ASSERT, because the lines below index into the text.
    ASSERT_EQ(dateTime.size(), 19u);
    EXPECT_EQ(dateTime[4], '-');
    EXPECT_EQ(dateTime[10], ' ');
    EXPECT_EQ(dateTime[13], ':');

    // The results of the call before are still in the variables, so this shows that a missing
    // template clears them.
    source().CheckJXTfile(Path("src/missing"), title, count, dateTime);
    EXPECT_EQ(title, "");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(dateTime, "");
}

TEST_F(CopyCheckTest, CheckYPTfileReadsTheQuotedTitleAndTableSize) {
    temp.Write("pop/defects.ypt",
               CrLf({"\"Defect codes\"", "2", "2,\"Area?\"", "2,\"Kind?\"", "1", "5,20,\"Name\""}));
    std::string header(32, '\0');
    header[8] = 97;   // header length
    header[10] = 50;  // record length
    temp.Write("pop/defects.ypd", header + std::string(1000 - 32, ' '));
    std::string title, dateTime;
    int32_t count = 0;
    source().CheckYPTfile(Path("pop/defects.YPI"), title, count, dateTime);
    EXPECT_EQ(title, "Defect codes");
    // (1000 - 97) / 50 is 18.06, and the part of a record is dropped.
    EXPECT_EQ(count, 18);
    EXPECT_EQ(dateTime.size(), 19u);

    // A first line without a line end gives no title, and without a table file the count is 0.
    temp.Write("pop/plain.ypt", "no line end");
    source().CheckYPTfile(Path("pop/plain"), title, count, dateTime);
    EXPECT_EQ(title, "");
    EXPECT_EQ(count, 0);
}
