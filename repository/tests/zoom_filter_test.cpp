/*
 * Checks the two operations that cut rows out of a repository's grid: Zoom, which keeps the marked
 * range, and Filter, which keeps or drops rows of that range by comparing a column with a text.
 * The fixture fills ten rows so that value, limits and row number each tell which original row
 * they came from, and the helpers compare the grid with a list of those rows. Tests set the ranges
 * first and mark the selections valid afterwards, because changing a bound invalidates its
 * selection by itself. A refused call or one without effect must leave rows, ranges and marks as
 * they were.
 */
#include <gtest/gtest.h>

#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

class ZoomFilterTest : public RepositoryTest {
protected:
    // Ten rows: column 1 the row number, column 2 a text, limits and row numbers from the row.
    void SetUp() override {
        RepositoryTest::SetUp();
        repository_ = WithNumericFields(2);
        for (int32_t row = 1; row <= 10; ++row) {
            repository_->SetValue(row, 1, Cell(row * 1.0));
            // Odd rows get a capital letter so that filtering by "odd" also shows that case is
            // ignored.
            repository_->SetValue(row, 2, Cell(row % 2 == 0 ? "even" : "Odd"));
            repository_->SetValueLimits(row, 1, LimitsWith(row * 10.0));
            repository_->setRowData(row, 500 + row);
        }
    }
    // Range 2 is the one that Zoom and Filter work on.
    void MarkRange(int32_t start, int32_t end) {
        auto range = repository_->TibSelections()->Item(vb::Variant(2));
        range->setStartIndex(start);
        range->setEndIndex(end);
    }
    std::vector<double> Column1() const {
        std::vector<double> values;
        for (int32_t row = 1; row <= repository_->RecordCount(); ++row)
            values.push_back(ValueAt(*repository_, row, 1).get<double>());
        return values;
    }
    // `former` names, for each present row, the original row it should be. With {3, 4, 5}, row 1
    // must hold 3.0, the limits made from 30 and row number 503, so a value that moved without its
    // limits or number is noticed.
    void ExpectRowsWere(const std::vector<int32_t>& former) {
        ASSERT_EQ(repository_->RecordCount(), static_cast<int32_t>(former.size()));
        for (int32_t row = 1; row <= repository_->RecordCount(); ++row) {
            int32_t was = former[row - 1];
            EXPECT_EQ(ValueAt(*repository_, row, 1).get<double>(), was);
            DataValueLimits limits;
            repository_->GetValueLimits(row, 1, limits);
            EXPECT_EQ(limits, LimitsWith(was * 10.0));
            EXPECT_EQ(repository_->RowData(row), 500 + was);
        }
    }
    void ExpectAllInvalid() {
        for (int32_t field = 1; field <= 2; ++field)
            for (int32_t selection = 1; selection <= 4; ++selection)
                EXPECT_TRUE(IsInvalid(*repository_, field, selection));
    }
    void ExpectAllValid() {
        for (int32_t field = 1; field <= 2; ++field)
            for (int32_t selection = 1; selection <= 4; ++selection)
                EXPECT_FALSE(IsInvalid(*repository_, field, selection));
    }

    JxRepositoryPtr repository_;
};

TEST_F(ZoomFilterTest, ZoomKeepsTheMarkedRowsWithTheirLimitsAndNumbers) {
    MarkRange(3, 5);
    // Gives range 3 some content, so that finding it empty after the zoom means something.
    repository_->TibSelections()->Item(vb::Variant(3))->setEndIndex(7);
    MarkAllValid(*repository_);
    repository_->Zoom();
    ExpectRowsWere({3, 4, 5});
    // Both the whole-grid range and the marked range now span the three rows left. The compared
    // ranges 3 and 4 are emptied, as their old row numbers would point at other rows.
    EXPECT_EQ(RangeOf(*repository_, 1), (Span{1, 3}));
    EXPECT_EQ(RangeOf(*repository_, 2), (Span{1, 3}));
    EXPECT_EQ(RangeOf(*repository_, 3), (Span{0, 0}));
    EXPECT_EQ(RangeOf(*repository_, 4), (Span{0, 0}));
    ExpectAllInvalid();
}

TEST_F(ZoomFilterTest, ZoomFromTheFirstRowHidesTheRestUntilTheGridGrows) {
    MarkRange(1, 4);
    repository_->Zoom();
    ExpectRowsWere({1, 2, 3, 4});
    // A zoom that starts at row 1 only lowers the row count, and rows 5 to 10 stay stored behind
    // it. Writing one cell of row 5 brings the row back with its old text, number and limits.
    repository_->SetValue(5, 1, Cell(55.0));
    EXPECT_EQ(ValueAt(*repository_, 5, 2).get<std::string>(), "Odd");
    EXPECT_EQ(repository_->RowData(5), 505);
    DataValueLimits limits;
    repository_->GetValueLimits(5, 1, limits);
    EXPECT_EQ(limits, LimitsWith(50.0));
}

TEST_F(ZoomFilterTest, ZoomOfTheWholeGridOrAnEmptyGridChangesNothing) {
    // Marking the full grid leaves nothing to cut, so Zoom returns without emptying range 3 or
    // invalidating a selection.
    MarkRange(1, 10);
    repository_->TibSelections()->Item(vb::Variant(3))->setEndIndex(4);
    MarkAllValid(*repository_);
    repository_->Zoom();
    EXPECT_EQ(repository_->RecordCount(), 10);
    EXPECT_EQ(RangeOf(*repository_, 3), (Span{0, 4}));
    ExpectAllValid();

    JxRepository empty;
    empty.Zoom();
    EXPECT_EQ(empty.RecordCount(), 0);
}

TEST_F(ZoomFilterTest, ZoomOfAnInvalidRangeIsRefusedUnchanged) {
    // Covers an end past row 10, an end before the start, a start below 1 and a range wholly
    // outside. {1, 11} matters because it must not pass for the whole grid.
    const Span invalid[] = {{3, 11}, {5, 4}, {0, 4}, {-2, 3}, {1, 0}, {1, 11}, {11, 12}};
    for (Span span : invalid) {
        MarkRange(span.start, span.end);
        // Has to be repeated after each MarkRange, since the new bounds have just invalidated
        // selection 2.
        MarkAllValid(*repository_);
        vb::Error error = RaisedBy([&] { repository_->Zoom(); });
        EXPECT_EQ(error.Number(), vb::err::SubscriptOutOfRange) << span.start << ".." << span.end;
        ExpectRowsWere({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        EXPECT_EQ(RangeOf(*repository_, 2), span);
        EXPECT_EQ(RangeOf(*repository_, 1), (Span{1, 10}));
        ExpectAllValid();
    }
}

TEST_F(ZoomFilterTest, FilterDropsTheMatchingRowsOfTheMarkedRange) {
    for (int32_t row : {4, 6}) repository_->SetValue(row, 2, Cell("drop me"));
    MarkRange(3, 8);
    repository_->TibSelections()->Item(vb::Variant(4))->setStartIndex(2);
    MarkAllValid(*repository_);
    repository_->Filter(2, vb::Variant("DROP ME"), false);
    ExpectRowsWere({1, 2, 3, 5, 7, 8, 9, 10});
    EXPECT_EQ(RangeOf(*repository_, 1), (Span{1, 8}));
    // The marked range shrinks with its rows: 3 to 8 covered six, two were dropped, and the
    // remaining four are rows 3 to 6.
    EXPECT_EQ(RangeOf(*repository_, 2), (Span{3, 6}));
    EXPECT_EQ(RangeOf(*repository_, 4), (Span{0, 0}));
    ExpectAllInvalid();
}

TEST_F(ZoomFilterTest, FilterKeepsTheMatchingRowsOfTheMarkedRangeAndAllOthers) {
    MarkRange(2, 7);
    repository_->Filter(2, vb::Variant("odd"), true);
    // Rows 2, 4 and 6 go because they do not match. Rows 8 and 10 do not match either, but they
    // lie outside the marked range and stay.
    ExpectRowsWere({1, 3, 5, 7, 8, 9, 10});
    EXPECT_EQ(RangeOf(*repository_, 2), (Span{2, 4}));
}

TEST_F(ZoomFilterTest, FilterComparesTheTextsOfTheValues) {
    struct Case {
        vb::Variant cell;
        vb::Variant source;
        bool matches;
    };
    // Both sides are turned into text before comparing. 12.5 becomes "12.5" and so differs from
    // "12.50", while a 16-bit 7 and a double 7.0 both become "7". Case is ignored, outer spaces
    // count, and an empty cell equals an empty text.
    const Case cases[] = {
        {vb::Variant(12.5), vb::Variant("12.50"), false}, {vb::Variant(12.5), vb::Variant(12.5), true},
        {vb::Variant(12.5), vb::Variant("12.5"), true},   {vb::Variant(int16_t{7}), vb::Variant(7.0), true},
        {vb::Variant("abc"), vb::Variant("ABC"), true},   {vb::Variant("abc "), vb::Variant("abc"), false},
        {vb::Variant("abc"), vb::Variant(" abc"), false}, {vb::Variant(), vb::Variant(""), true},
        {vb::Variant(true), vb::Variant("TRUE"), true},
    };
    for (const Case& c : cases) {
        auto repository = WithNumericFields(1);
        repository->SetValue(1, 1, Cell(c.cell));
        // A second row that does not match is needed: with one row, a match would leave none, and
        // Filter then changes nothing, so the count would be 1 either way.
        repository->SetValue(2, 1, Cell("other"));
        repository->Filter(1, c.source, false);
        EXPECT_EQ(repository->RecordCount(), c.matches ? 1 : 2) << vb::CStr(c.source);
    }
}

TEST_F(ZoomFilterTest, FilterThatKeepsEveryRowStillEmptiesTheComparedRanges) {
    repository_->TibSelections()->Item(vb::Variant(3))->setStartIndex(2);
    repository_->TibSelections()->Item(vb::Variant(3))->setEndIndex(5);
    MarkAllValid(*repository_);
    repository_->Filter(2, vb::Variant("nothing like it"), false);
    EXPECT_EQ(repository_->RecordCount(), 10);
    // Unlike a zoom of the whole grid, a filter that removes no row still resets the compared
    // ranges and invalidates the selections.
    EXPECT_EQ(RangeOf(*repository_, 3), (Span{0, 0}));
    ExpectAllInvalid();
}

TEST_F(ZoomFilterTest, FilterThatKeepsNoRowChangesNothing) {
    repository_->TibSelections()->Item(vb::Variant(3))->setEndIndex(5);
    MarkAllValid(*repository_);
    // With `true` only matching rows stay, and none match. Filter leaves the grid alone instead of
    // emptying it, and ranges and marks are kept too.
    repository_->Filter(2, vb::Variant("nothing like it"), true);
    ExpectRowsWere({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(RangeOf(*repository_, 3), (Span{0, 5}));
    ExpectAllValid();
}

TEST_F(ZoomFilterTest, FilterOfABadColumnOrAnEmptyGridIsRefusedUnchanged) {
    MarkAllValid(*repository_);
    // 0 and 3 are the numbers just outside the two columns.
    for (int32_t column : {0, 3}) {
        EXPECT_EQ(RaisedBy([&] { repository_->Filter(column, vb::Variant("x"), true); }).Number(),
                  vb::err::SubscriptOutOfRange);
    }
    ExpectRowsWere({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ExpectAllValid();

    // Here column 1 exists but there are no rows; the repository after it lacks even the column.
    // Both raise the same error.
    auto empty = WithNumericFields(1);
    EXPECT_EQ(RaisedBy([&] { empty->Filter(1, vb::Variant("x"), true); }).Number(),
              vb::err::SubscriptOutOfRange);
    JxRepository noFields;
    EXPECT_EQ(RaisedBy([&] { noFields.Filter(1, vb::Variant("x"), true); }).Number(),
              vb::err::SubscriptOutOfRange);
}

TEST_F(ZoomFilterTest, FilterAfterAZoomFromTheFirstRowDropsTheHiddenRows) {
    MarkRange(1, 6);
    repository_->Zoom();
    MarkRange(1, 6);
    repository_->Filter(2, vb::Variant("even"), false);
    ExpectRowsWere({1, 3, 5});
    // The zoom had left rows 7 to 10 stored behind the count. After the filter, a newly written
    // row 4 comes up with an empty second column and row number 0, so nothing hidden has returned.
    repository_->SetValue(4, 1, Cell(0.0));
    EXPECT_TRUE(ValueAt(*repository_, 4, 2).IsEmpty());
    EXPECT_EQ(repository_->RowData(4), 0);
}

}  // namespace
}  // namespace jxrep::testing
