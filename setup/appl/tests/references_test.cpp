#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "setup/appl/PathRebase.h"
#include "setup/appl/VarReferences.h"
#include "setup/appl/tests/AppFixture.h"

namespace jxappl {
namespace {

TEST(NextVersionTest, StepsAndWrapsInsideTheWholeNumber) {
    const struct {
        double version, next;
    } cases[] = {{5, 5.001}, {5.997, 5.998}, {5.998, 5}, {5.999, 5}, {5.003, 5.004}};
    for (const auto& c : cases) EXPECT_NEAR(NextVersion(c.version), c.next, 1e-9) << c.version;
}

TEST(PathRebaseTest, ReferencesFollowTheTemplateIntoItsNewFolder) {
    EXPECT_EQ(RelativePath("C:\\Apps\\in.txt", "c:\\apps\\"), "in.txt");
    EXPECT_EQ(RelativePath("D:\\x\\in.txt", "C:\\Apps\\"), "D:\\x\\in.txt");
    const struct {
        const char* reference;
        const char* rebased;
    } cases[] = {
        {"C:\\Apps\\in.txt", "D:\\New\\in.txt"},      {"in.hlp", "D:\\New\\in.hlp"},
        {"sub\\in.txt", "D:\\New\\sub\\in.txt"},      {"C:\\Apps\\sub\\in.txt", "D:\\New\\sub\\in.txt"},
        {"\\\\srv\\s\\in.txt", "\\\\srv\\s\\in.txt"}, {"DDE:srv|item", "DDE:srv|item"},
        {"D:\\Other\\in.txt", "D:\\Other\\in.txt"},   {"", ""},
        {"\\top.txt", "D:\\New\\\\top.txt"},          {"/x/y", "/x/y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RebasePath(c.reference, "C:\\Apps\\", "D:\\New\\"), c.rebased) << c.reference;
}

TEST(PathRebaseTest, APathFromThisPlatformsRootIsAbsolute) {
    EXPECT_EQ(AbsolutePath("/x/y", "/apps/"), "/x/y");
    EXPECT_EQ(AbsolutePath("x/y", "/apps/"), "/apps/x/y");
}

TEST(SortandCompressTest, RunsBecomeRanges) {
    const struct {
        std::vector<int> numbers;
        const char* written;
    } cases[] = {{{3, 1, 2}, "V1..V3"},   {{1, 2, 3, 4, 6}, "V1..V4,V6"}, {{1, 3, 4, 5}, "V1,V3..V5"},
                 {{2, 2, 3}, "V2,V2,V3"}, {{1, 2, 3, 5}, "V1,V2,V3,V5"},  {{7}, "V7"}};
    for (const auto& c : cases) EXPECT_EQ(SortandCompress(c.numbers), c.written);
}

TEST(CollapseCalcRangeTest, ListFunctionsSortOtherListsKeepTheirOrder) {
    const struct {
        const char* formula;
        const char* collapsed;
    } cases[] = {
        {"@AVG[V3,V1,V2]", "@AVG[V1..V3]"},         {"@AVG[V1,V2]", "@AVG[V1,V2]"},
        {"@AVG[V1,V2,V3,V5]", "@AVG[V1,V2,V3,V5]"}, {"@AVG[V1,V2,V4,V5,V6]", "@AVG[V1,V2,V4..V6]"},
        {"@MAX[V9,V2,V5]", "@MAX[V2,V5,V9]"},       {"@CHOOSE[V9,V3,V4,V5]", "@CHOOSE[V9,V3..V5]"},
        {"@IF[V5,V2,V1]", "@IF[V5,V2,V1]"},         {"@SUM[v4, v2, v3] + V10", "@SUM[V2..V4]+V10"},
        {"@SUM[V9,V2,V5*2]", "@SUM[V9,V2,V5*2]"},
    };
    for (const auto& c : cases) {
        std::string calc = c.formula;
        EXPECT_EQ(CollapseCalcRange(calc), c.collapsed) << c.formula;
        EXPECT_EQ(calc, c.collapsed);
        EXPECT_EQ(CollapseCalcRange(calc), c.collapsed) << "second call on " << c.formula;
    }
}

TEST(ExpandCalcRangeTest, RangesWrittenOutMalformedOnesLeft) {
    const struct {
        const char* formula;
        const char* expanded;
        const char* normalized;
    } cases[] = {
        {"@AVG[V1..V3]+V10", "@AVG[V1,V2,V3]+V10", "@AVG[V1,V2,V3]+V10"},
        {"@avg[ v1..v3 ]", "@avg[ V1,V2,V3 ]", "@AVG[V1,V2,V3]"},
        {"V1 + V2", "V1 + V2", "V1+V2"},
        {"@AVG[V5..V3]", "@AVG[V5..V3]", "@AVG[V5..V3]"},
        {"1..V3", "1..V3", "1..V3"},
        {"@SUM[V1..V2,V7..V9]", "@SUM[V1,V2,V7,V8,V9]", "@SUM[V1,V2,V7,V8,V9]"},
    };
    for (const auto& c : cases) {
        std::string calc = c.formula;
        EXPECT_EQ(ExpandCalcRange(calc), c.expanded) << c.formula;
        EXPECT_EQ(calc, c.expanded);
        std::string test = c.formula;
        EXPECT_EQ(ExpandCalcRangeTest(test, 3, true), c.normalized) << c.formula;
    }
}

// Every reference of the expanded text from `from` up raised by one, as an insertion does.
std::string Raised(const std::string& text, int from) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'V' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            size_t end = i + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            int n = std::stoi(text.substr(i + 1, end - i - 1));
            out += "V" + std::to_string(n >= from ? n + 1 : n);
            i = end - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(ExpandCalcRangeTest, InsertingAtThreeRenumbersTheRange) {
    std::string calc = "@AVG[V1..V5]";
    ExpandCalcRangeTest(calc, 3, true);
    calc = Raised(calc, 3);
    EXPECT_EQ(CollapseCalcRange(calc), "@AVG[V1,V2,V4..V6]");
}

class VerifyDeleteTest : public ::testing::Test {
protected:
    VerifyDeleteTest() {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        state.arrVariables = {nullptr};
        for (int i = 1; i <= 13; ++i) {
            auto field = std::make_shared<jxaccess::Field>();
            field->setName("V" + std::to_string(i));
            field->setFieldType("N");
            state.arrVariables.push_back(field);
        }
        state.objJXaccess->setAnnotate1(0);
        state.objJXaccess->setAnnotate2(0);
        state.objJXaccess->setLockVar(0);
        state.objJXaccess->setXaxis(0);
    }
    ~VerifyDeleteTest() override { ui::headless::Clear(); }
    jxaccess::Field& Variable(int i) { return *state.arrVariables[static_cast<size_t>(i)]; }
    const ui::Shown& LastMessage() { return ui::headless::Log().back(); }

    EditorState state;
};

TEST_F(VerifyDeleteTest, ReferencesBlockTheDeleteAndNameTheirPlace) {
    Variable(8).setFieldType("C");
    Variable(8).setCalculation("@AVG[V1..V5]");
    EXPECT_FALSE(Verify_Delete(state, 3));
    EXPECT_EQ(LastMessage().prompt, "Cannot Delete This Variable because it is referenced at V8");
    EXPECT_EQ(LastMessage().title, "Variable Reference Found");
    ui::headless::Clear();
    EXPECT_TRUE(Verify_Delete(state, 6));
    EXPECT_TRUE(ui::headless::Log().empty());

    Variable(8).setCalculation("@AVG[V1,V2]");
    Variable(9).setFieldType("L");
    Variable(9).setLookup(4);
    EXPECT_FALSE(Verify_Delete(state, 4));
    EXPECT_EQ(LastMessage().prompt, "Variable Reference Found at V9, in the Lookup field");
    EXPECT_EQ(LastMessage().title, "Cannot Delete Variable");
    Variable(10).setFieldType("R");
    Variable(10).setRange(6);
    EXPECT_FALSE(Verify_Delete(state, 6));
    EXPECT_EQ(LastMessage().prompt, "Variable Reference Found at V10, in the Range field");
}

TEST_F(VerifyDeleteTest, WholeNumbersAndSettingsCount) {
    Variable(12).setFieldType("C");
    Variable(12).setCalculation("V13*2");
    EXPECT_TRUE(Verify_Delete(state, 1));
    EXPECT_TRUE(Verify_Delete(state, 3));
    EXPECT_FALSE(Verify_Delete(state, 13));
    state.objJXaccess->setAutoNumber(5);
    EXPECT_FALSE(Verify_Delete(state, 5));
    EXPECT_EQ(LastMessage().prompt, "Variable Reference Found in Application Settings.");
    EXPECT_EQ(LastMessage().title, "Cannot Delete Variable");
}

}  // namespace
}  // namespace jxappl
