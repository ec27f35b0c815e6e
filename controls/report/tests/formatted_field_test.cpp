#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controls/report/FormattedField.h"
#include "controls/report/tests/ReportFixture.h"
#include "platform/vb/DateTime.h"

namespace jxreport::testing {
namespace {

class FormattedFieldTest : public ReportFixture {
protected:
    // Stamps around second, midnight and sign boundaries as numbers and as dates, a few texts,
    // and each of them again so that later rows come from what earlier ones remembered.
    void FillEdgeValues() {
        const double second = 1.0 / 86400;
        const double day = vb::DateSerial(2024, 3, 4);
        const std::vector<double> stamps = {0.0,
                                            -0.0,
                                            day + vb::TimeSerial(14, 7, 9),
                                            day + vb::TimeSerial(14, 7, 9) + 0.49 * second,
                                            day + vb::TimeSerial(14, 7, 9) + 0.5 * second,
                                            day + vb::TimeSerial(14, 7, 9) + 0.51 * second,
                                            day + vb::TimeSerial(14, 8, 9),
                                            day + 1 - 0.4 * second,
                                            day + 1 - 0.6 * second,
                                            day + 1,
                                            day + 31 + vb::TimeSerial(14, 7, 9),
                                            -1.25,
                                            -0.5 - 0.5 * second,
                                            -1 + 0.4 * second,
                                            1.5e9,
                                            1e300};
        int32_t row = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (double stamp : stamps) {
                rep->SetValue(++row, 1, {vb::Variant(stamp), 0, false});
                rep->SetValue(++row, 1, {vb::Variant::FromDate(stamp), 0, false});
            }
            for (const char* text : {"2024-03-04", "14:07:09", "x", ""})
                rep->SetValue(++row, 1, {vb::Variant(std::string(text)), 0, false});
            rep->SetValue(++row, 1, {vb::Variant(int32_t{45355}), 0, false});
            rep->SetValue(++row, 1, {vb::Variant(), 0, false});
        }
    }
};

TEST_F(FormattedFieldTest, SameTextsAsTheRepository) {
    FillEdgeValues();
    const char* patterns[] = {"yyyy-mm-dd", "hh:mm:ss", "mm/dd/yy hh:mm", "d-mmm-yyyy",  "h:m:s",
                              "hh mm",      "mm:ss",    "dddd",           "y",           "q",
                              "0.000000",   "",         "Short Date",     "hh:mm AM/PM", "yyyy;hh"};
    for (const char* pattern : patterns) {
        SCOPED_TRACE(pattern);
        rep->Fields()->Item(vb::Variant(1))->setFormatString(pattern);
        FormattedField field(*rep, 1);
        for (int32_t row = 1; row <= rep->RecordCount(); ++row) {
            SCOPED_TRACE(row);
            std::string expected, error;
            try {
                expected = rep->GetFormattedData(row, 1);
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (error.empty()) {
                EXPECT_EQ(field.Text(row), expected);
            } else {
                EXPECT_ANY_THROW(field.Text(row));
            }
        }
    }
}

TEST_F(FormattedFieldTest, TextFieldsAndRowsOutsideTheView) {
    AddVariable("Operator", jxrep::jxText, 10, 0);
    rep->Fields()->Item(vb::Variant(3))->setUpperCase("Y");
    AddRow(1, {"abc"});
    AddRow(2, {"abc"});
    FormattedField field(*rep, 3);
    EXPECT_EQ(field.Text(1), "ABC");
    EXPECT_EQ(field.Text(2), "ABC");
    EXPECT_ANY_THROW(field.Text(3));
    EXPECT_ANY_THROW(field.Text(0));
}

}  // namespace
}  // namespace jxreport::testing
