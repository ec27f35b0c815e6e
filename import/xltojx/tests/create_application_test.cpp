#include <gtest/gtest.h>

#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "import/xltojx/Importer.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "testing/TempFolder.h"

namespace {

using vb::Variant;
using xltojx::Importer;

class Creating : public ::testing::Test {
protected:
    void SetUp() override { vb::SetClockForTesting(vb::DateSerial(2026, 3, 4) + vb::TimeSerial(12, 0, 0)); }
    void TearDown() override { vb::ResetClockForTesting(); }

    // Columns: A dates, B a number column, C a text column. Rows 1-4 data, 5 LSL, 6 UCL.
    void Load(std::vector<std::vector<Variant>> rows, std::vector<bool> hidden = {}) {
        xlsx::Sheet sheet;
        sheet.name = "Sheet1";
        sheet.cells = std::move(rows);
        importer.mDataRows = static_cast<int32_t>(sheet.cells.size());
        importer.mDataCols = 3;
        importer.xData.Assign(sheet, importer.mDataRows, 3);
        importer.HiddenRows = hidden.empty() ? std::vector<bool>(sheet.cells.size(), false) : hidden;
        importer.mTitle = "Export from book.xlsx{Sheet1}";
        importer.mDateCol = 1;
        importer.mTimeCol = 0;
        importer.mDataBegCol = 2;
        importer.mDataEndCol = 3;
        importer.mDataBegRow = 1;
    }
    std::unique_ptr<jxaccess::JXaccess> Made(int dataEndRow) {
        importer.mDataEndRow = dataEndRow;
        importer.AnalyseLayout();
        importer.CreateApplication(path);
        auto access = std::make_unique<jxaccess::JXaccess>();
        access->OpenFile(Variant(path));
        return access;
    }
    std::vector<std::string> Column(jxaccess::JXaccess& access, int field) {
        std::vector<std::string> values;
        for (int32_t n = 1; n <= access.RecordCount(); ++n) {
            access.GetRecord(Variant(n));
            values.push_back(vb::CStr(access.Value(Variant(int32_t{field}))));
        }
        return values;
    }

    jxtest::TempFolder folder;
    std::string path = (folder / "made.jxt").string();
    Importer importer;
};

TEST_F(Creating, TemplateHoldsTheFieldsAndTheLimitsOfNumericColumns) {
    Load({{Variant("2005-08-25"), Variant(1.5), Variant("a")},
          {Variant(), Variant(2.25), Variant("b")},
          {Variant("2005-08-27"), Variant(3.0), Variant("c")},
          {Variant(), Variant(), Variant()},
          {Variant(), Variant("blank"), Variant("BLANK")},
          {Variant(), Variant(12.5), Variant(1.0)},
          {Variant(), Variant(" BLANK"), Variant()},
          {Variant(), Variant("  "), Variant()}});
    importer.mLSLrow = 5;
    importer.mUCLrow = 6;
    importer.mTGTrow = 7;
    importer.mUSLrow = 8;
    auto access = Made(3);
    EXPECT_EQ(access->Title(), "Export from book.xlsx{Sheet1}");
    EXPECT_NE(access->History(), 0);
    const auto fields = access->Fields();
    ASSERT_EQ(fields->Count(), 4);
    const struct {
        std::string name, type;
        int length, decimals;
    } want[] = {{"Date", "T", 8, 0}, {"Time", "T", 8, 0}, {"Field3", "N", 5, 2}, {"Field4", "T", 1, 0}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(fields->Item(i)->Name(), want[i - 1].name);
        EXPECT_EQ(fields->Item(i)->FieldType(), want[i - 1].type);
        EXPECT_EQ(fields->Item(i)->Length(), want[i - 1].length) << i;
        EXPECT_EQ(fields->Item(i)->Decimals(), want[i - 1].decimals) << i;
    }
    const jxaccess::Field defaults;
    const auto number = fields->Item(3);
    EXPECT_EQ(number->LSLflag(), "B");
    EXPECT_EQ(number->UCLflag(), "F");
    EXPECT_DOUBLE_EQ(number->UCL(), 12.5);
    EXPECT_EQ(number->TGTflag(), defaults.TGTflag());
    EXPECT_EQ(number->USLflag(), defaults.USLflag());
    const auto text = fields->Item(4);
    EXPECT_EQ(text->LSLflag(), defaults.LSLflag());
    EXPECT_EQ(text->UCLflag(), defaults.UCLflag());
    EXPECT_EQ(Column(*access, 1), (std::vector<std::string>{"2005-08-25", "2005-08-25", "2005-08-27"}));
    EXPECT_EQ(Column(*access, 2), (std::vector<std::string>{"00:00:00", "00:00:00", "00:00:00"}));
    EXPECT_EQ(Column(*access, 3), (std::vector<std::string>{"1.5", "2.25", "3"}));
    EXPECT_EQ(Column(*access, 4), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Creating, HiddenLinesAreLeftOutAndLeadingLinesTakeTheStartMoment) {
    Load({{Variant(), Variant(1.0), Variant("a")},
          {Variant("2005-08-26"), Variant(2.0), Variant("b")},
          {Variant("2005-08-27"), Variant(3.0), Variant("c")}},
         {false, true, false});
    auto access = Made(3);
    EXPECT_EQ(Column(*access, 1), (std::vector<std::string>{"2026-03-04", "2005-08-27"}));
    EXPECT_EQ(Column(*access, 2), (std::vector<std::string>{"12:00:00", "00:00:00"}));
    EXPECT_EQ(Column(*access, 4), (std::vector<std::string>{"a", "c"}));
}

TEST_F(Creating, AllLinesHiddenGivesATemplateWithoutRecords) {
    Load({{Variant("2005-08-25"), Variant(1.0), Variant("a")},
          {Variant("2005-08-26"), Variant(2.0), Variant("b")}},
         {true, true});
    auto access = Made(2);
    EXPECT_TRUE(access->FileExists());
    EXPECT_EQ(access->Fields()->Count(), 4);
    EXPECT_EQ(access->RecordCount(), 0);
}

TEST_F(Creating, NumbersInACommaLocaleAreStoredAsNumbers) {
    importer.Locale.DecimalString = ",";
    Load({{Variant("2005-08-25"), Variant(1.5), Variant("a")},
          {Variant("2005-08-26"), Variant(-2.25), Variant("b")},
          {Variant(), Variant("7,5"), Variant()}});
    importer.mUCLrow = 3;
    auto access = Made(2);
    EXPECT_EQ(Column(*access, 3), (std::vector<std::string>{"1.5", "-2.25"}));
    EXPECT_DOUBLE_EQ(access->Fields()->Item(3)->UCL(), 7.5);
}

}  // namespace
