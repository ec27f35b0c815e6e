/*
 * Checks the template written from the merge's target fields, both in memory and as read back from
 * disk. Each test fills the shared merge state with sources, aliases and targets, calls
 * WriteNewTemplate and opens the result with a new reader. The main rules covered are the length
 * of the source variable, the definitions and title carried over, and the replacing of an existing
 * application.
 */
#include "merge/TemplateWriter.h"
#include "merge/tests/MergeFixture.h"
#include "platform/ui/Progress.h"

namespace jxmerge::testing {
namespace {

// Every position the writers set, in order.
class PositionLog : public ui::Progress {
public:
    // Keeps a reference, so the vector must live as long as positions are still being set.
    explicit PositionLog(std::vector<int32_t>& positions) : positions_(positions) {}
    void SetValue(int32_t value) override {
        Progress::SetValue(value);
        positions_.push_back(value);
    }

private:
    std::vector<int32_t>& positions_;
};

class TemplateWriterTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        Merge().TemplateFile = Path("target.jxt");
    }
    // These sources are names only, with no application files behind them; the alias lengths are
    // all that the tests need.
    void AddAliases(const std::vector<std::string>& aliases) {
        for (const std::string& alias : aliases)
            Merge().Sources.Add(alias + ".jxt", "")->TemplateAlias = alias;
    }
    // Reads the template from disk instead of trusting the fields in memory. The reader is a
    // member, so the application stays open while the caller looks at the field.
    jxaccess::FieldPtr Written(int i) {
        reader_ = std::make_unique<jxaccess::JXaccess>();
        reader_->OpenFile(vb::Variant(Merge().TemplateFile));
        return reader_->Fields()->Item(i);
    }
    std::unique_ptr<jxaccess::JXaccess> reader_;
};

TEST_F(TemplateWriterTest, TheSourceVariableTakesTheLongestAlias) {
    // With A and TenLetters, 0V0 gets length 10. With Abcd and L2 it gets 4, so the given 8 can
    // shrink as well as grow. The first item decides: "0V0,1V3" becomes 10, but "1V3,0V0" keeps
    // its 8. P0V0 counts like 0V0.
    struct Case {
        std::vector<std::string> aliases;
        std::string xref;
        int16_t length;
    };
    for (const Case& c : {Case{{"A", "TenLetters"}, "0V0", 10}, Case{{"Abcd", "L2"}, "0V0", 4},
                          Case{{"A", "TenLetters"}, "0V0,1V3", 10}, Case{{"A", "TenLetters"}, "1V3,0V0", 8},
                          Case{{"A", "TenLetters"}, "P0V0", 10}}) {
        // Without the reset, TenLetters from the first case would still be a source and make the
        // Abcd case 10 instead of 4.
        ResetMergeForTesting();
        Merge().TemplateFile = Path("target.jxt");
        AddAliases(c.aliases);
        SetTargets({{{"Source", "T", 8}, c.xref}});
        WriteNewTemplate();
        // The new length must reach the target field in memory as well as the file.
        EXPECT_EQ(Merge().TargetFields(3)->Length(), c.length) << c.xref;
        EXPECT_EQ(Written(3)->Length(), c.length) << c.xref;
    }
}

TEST_F(TemplateWriterTest, LongestAliasLengthIsZeroWithoutSources) {
    EXPECT_EQ(LongestAliasLength(), 0);
    AddAliases({"ab", "abcde", "abc"});
    EXPECT_EQ(LongestAliasLength(), 5);
}

TEST_F(TemplateWriterTest, EveryVariableKeepsItsDefinitionAndTheTemplateItsTitle) {
    SetTargets({{{"Temp", "N", 7, 2}, "1V3,2V3"}, {{"Grade", "P", 4}, "2V9"}, {{"Spare", "N", 6, 1}, "0C5"}});
    Merge().TargetFields(3)->setUSLflag("F");
    Merge().TargetFields(3)->setUSL(12.5);
    Merge().TargetFields(4)->setPopup("grades.ypt");
    Merge().TargetTitle = "Merged Lines";
    std::vector<int32_t> positions;
    ui::InstallProgress(std::make_shared<PositionLog>(positions));
    WriteNewTemplate();
    // One position for each variable: the date, the time and the three targets.
    EXPECT_EQ(positions, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ui::CurrentProgress().Caption(), "Creating Template");
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Merge().TemplateFile));
    ASSERT_TRUE(a.FileExists());
    EXPECT_EQ(a.Title(), "Merged Lines");
    EXPECT_EQ(a.History(), 100);
    EXPECT_EQ(a.RecordCount(), 0);
    ASSERT_EQ(a.Fields()->Count(), 5);
    std::vector<std::string> xrefs;
    for (const auto& f : *a.Fields()) xrefs.push_back(f->XRef());
    // The date and time come first as 0V1 and 0V2. The targets follow in their order with their
    // cross references unchanged, so slot 3 is Temp.
    EXPECT_EQ(xrefs, (std::vector<std::string>{"0V1", "0V2", "1V3,2V3", "2V9", "0C5"}));
    const jxaccess::Field& temp = *a.Fields()->Item(3);
    EXPECT_EQ(temp.Name(), "Temp");
    EXPECT_EQ(temp.FieldType(), "N");
    EXPECT_EQ(temp.Length(), 7);
    EXPECT_EQ(temp.Decimals(), 2);
    EXPECT_EQ(temp.USLflag(), "F");
    EXPECT_DOUBLE_EQ(temp.USL(), 12.5);
    EXPECT_EQ(a.Fields()->Item(4)->FieldType(), "P");
}

TEST_F(TemplateWriterTest, SavingOverAnApplicationLeavesTheNewVariablesAndNoRecords) {
    CreateApplication("target", "Old", {{"Old", "N", 6}}, {{"2005-01-02", "08:00:00", {1.0}}});
    CreateNewTemplate();
    WriteNewTemplate();
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Merge().TemplateFile));
    // No targets are set, so only the date and the time remain; the old variable and its record
    // are gone.
    EXPECT_EQ(a.Fields()->Count(), 2);
    EXPECT_EQ(a.RecordCount(), 0);
    // The test sets no title, and the old application's title must not carry over.
    EXPECT_EQ(a.Title(), "Untitled");
}

}  // namespace
}  // namespace jxmerge::testing
