/*
 * Gives calculation tests a fixture that holds one repository and keeps the user interface quiet.
 * A test adds fields, fills their columns, sets limits or ranges, runs Calc and then reads single
 * statistics back. Fields, selections and rows count from 1, and the readers default to the first
 * field and selection. FillColumn stands apart from the fixture and fills a column of any
 * repository with random mixed cells.
 */
#pragma once
// A repository with data fields and columns of values, and short reads of a selection's statistics.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {

class CalcTest : public RepositoryTest {
protected:
    // The base goes first, so the repository is created when the test's own system folder and
    // settings store are already in place.
    void SetUp() override {
        RepositoryTest::SetUp();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        repository_ = std::make_shared<JxRepository>();
    }
    // Undoes SetUp in reverse: the repository is released before the base deletes the folder.
    void TearDown() override {
        ui::headless::SetQuiet(false);
        ui::headless::Clear();
        repository_.reset();
        RepositoryTest::TearDown();
    }

    JxRepository& Rep() { return *repository_; }
    // Tests address a field by its place in the order of adding, so the first one added is field 1
    // and uses column 1.
    jxDataFieldPtr AddField(const std::string& name, jxFieldTypes type = jxNumeric, int16_t length = 8,
                            int16_t decimals = 2) {
        return repository_->Fields()->Add(name, type, length, decimals);
    }
    // Stores the values in rows 1, 2, ... of the column; an Empty value leaves the cell empty.
    void Column(int32_t column, const std::vector<vb::Variant>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            repository_->SetValue(static_cast<int32_t>(i) + 1, column, Cell(values[i]));
    }
    // Every entry becomes a cell with a number; use Column with Blank to leave a cell empty.
    void Numbers(int32_t column, const std::vector<double>& values) {
        std::vector<vb::Variant> cells(values.begin(), values.end());
        Column(column, cells);
    }
    // The two setters must belong to the same limit, such as setUSL with setUSLType; nothing here
    // checks that.
    static void Fix(const jxDataFieldPtr& field, void (jxChartLimits::*set)(double),
                    void (jxChartLimits::*setType)(JxLimitType), double value) {
        (field->Limits().get()->*set)(value);
        (field->Limits().get()->*setType)(JXLT_FIXED);
    }
    // The range belongs to the repository's selection and not to one field. Both ends are
    // included, so 2, 2 selects row 2 alone.
    void SetRange(int32_t selection, int32_t start, int32_t end) {
        auto range = repository_->TibSelections()->Item(vb::Variant(selection));
        range->setStartIndex(start);
        range->setEndIndex(end);
    }

    jxSelectionPtr Selection(int32_t field = 1, int32_t selection = 1) {
        return repository_->Fields()->Item(vb::Variant(field))->Selections()->Item(vb::Variant(selection));
    }
    jxStatisticPtr Stat(jxDataStatTypeConstants code, int32_t field = 1, int32_t selection = 1) {
        return Selection(field, selection)->Statistics()->Item(code);
    }
    // Reads the raw value as a number; a statistic that shows as "n/a" is checked through Text.
    double Value(jxDataStatTypeConstants code, int32_t field = 1, int32_t selection = 1) {
        return vb::CDbl(Stat(code, field, selection)->Value());
    }
    std::string Text(jxDataStatTypeConstants code, int32_t field = 1, int32_t selection = 1) {
        return vb::CStr(Stat(code, field, selection)->FormattedValue());
    }
    std::string Reason(jxDataStatTypeConstants code, int32_t field = 1, int32_t selection = 1) {
        return Stat(code, field, selection)->HighlightReason();
    }
    bool Highlighted(jxDataStatTypeConstants code, int32_t field = 1, int32_t selection = 1) {
        return Stat(code, field, selection)->Highlighted();
    }
    // Works out one selection of one field; after a change to cells, limits or ranges it must run
    // again before results are read.
    void Calc(int16_t field = 1, int16_t selection = 1) { repository_->CalcStatistics(field, selection); }

    JxRepositoryPtr repository_;
};

inline const vb::Variant Blank{};

// A column of mixed cells: numbers stored as numbers and as texts, blanks, blank texts, other
// texts and the no-value mark, each kind with its own share (in percent).
struct Mix {
    // The shares should add up to 100 at most; what remains becomes plain numbers.
    int numberTexts, blanks, blankTexts, otherTexts, noValues;
};
// The caller owns the generator, so successive columns differ while one seed still repeats the
// whole grid.
inline void FillColumn(JxRepository& rep, int32_t column, int32_t rows, const Mix& mix,
                       std::mt19937& random) {
    std::uniform_int_distribution<int> percent(0, 99);
    std::normal_distribution<double> value(40, 12);
    for (int32_t row = 1; row <= rows; ++row) {
        const double number = std::round(value(random) * 100) / 100;
        // Each share is taken off the pick until it falls below zero. With 10 number texts and 20
        // blanks, a pick of 25 becomes 15, then -5, and the cell is blank.
        int pick = percent(random);
        if ((pick -= mix.numberTexts) < 0) {
            rep.SetText(row, column, vb::CStr(vb::Variant(number)));
        } else if ((pick -= mix.blanks) < 0) {
            rep.SetValue(row, column, Cell(Blank));
        } else if ((pick -= mix.blankTexts) < 0) {
            rep.SetText(row, column, "  ");
        } else if ((pick -= mix.otherTexts) < 0) {
            rep.SetText(row, column, "n.a." + std::to_string(row % 7));
        } else if ((pick -= mix.noValues) < 0) {
            // The no-value mark is stored as a number, so this cell is not blank to the grid.
            rep.SetNumber(row, column, NullValue);
        } else {
            rep.SetNumber(row, column, number);
        }
    }
}

}  // namespace jxrep::testing
