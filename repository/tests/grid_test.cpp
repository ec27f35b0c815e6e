/*
 * Checks the record grid, partly through JxRepository and partly on DataGrid itself. Storing a
 * cell beyond the last row grows the grid to that row, with a column for each field. Growth and
 * deletion then adjust the four selection ranges, and rows carry their limits, row numbers,
 * attributes and remembered numbers with them when they move. Many tests run two routes to the
 * same state, such as a typed store against a store by value, or a kept column against a plain
 * one, and require equal readings. Rows, columns and selections count from 1, and the tests at the
 * edges fix which calls raise an error, which ignore a bad index and which answer with an empty
 * record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/vb/Collection.h"
#include "repository/DataGrid.h"
#include "repository/Errors.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

using GridTest = RepositoryTest;

// The ranges start as {0, 0}, which stands for no rows chosen yet.
TEST_F(GridTest, NewRepositoryHasItsInitialSettings) {
    JxRepository repository;
    EXPECT_EQ(repository.RecordCount(), 0);
    EXPECT_EQ(repository.LimitPercent(), 20);
    EXPECT_EQ(repository.LimitMin(), 20);
    EXPECT_EQ(repository.LimitMax(), 100);
    EXPECT_EQ(repository.SpecLimitMultiplier(), 4);
    EXPECT_EQ(repository.ControlLimitMultiplier(), 3);
    EXPECT_EQ(repository.WarningLimitMultiplier(), 1.5);
    EXPECT_EQ(repository.NullValue(), -9E+99);
    EXPECT_EQ(repository.LimitCount(), 0);
    ASSERT_EQ(repository.TibSelections()->Count(), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(RangeOf(repository, i), (Span{0, 0}));
        EXPECT_EQ(repository.TibSelections()->Item(vb::Variant(i))->Index(), i);
    }
    // The setter can be called, but the count does not take the value.
    repository.setLimitCount(7);
    EXPECT_EQ(repository.LimitCount(), 0);
}

TEST_F(GridTest, StoringBeyondTheLastRowGrowsTheGrid) {
    auto repository = WithNumericFields(3);
    // Row 5 of an empty grid brings rows 1 to 5 into being at once; rows 1 to 4 hold empty cells
    // without attribute or exclusion.
    repository->SetValue(5, 2, Cell(42.5, jxAttribute_Highlight, true));
    EXPECT_EQ(repository->RecordCount(), 5);

    DataValueType stored;
    repository->GetValue(5, 2, stored);
    EXPECT_EQ(stored.Value.get<double>(), 42.5);
    EXPECT_EQ(stored.Attribute, jxAttribute_Highlight);
    EXPECT_TRUE(stored.Excluded);

    DataValueType gap;
    repository->GetValue(3, 1, gap);
    EXPECT_TRUE(gap.Value.IsEmpty());
    EXPECT_EQ(gap.Attribute, 0);
    EXPECT_FALSE(gap.Excluded);

    // Growth stretches the first two ranges over all the rows and leaves the last two unset. Code
    // that relies on ranges 3 and 4 must set them itself.
    EXPECT_EQ(RangeOf(*repository, 1), (Span{1, 5}));
    EXPECT_EQ(RangeOf(*repository, 2), (Span{1, 5}));
    EXPECT_EQ(RangeOf(*repository, 3), (Span{0, 0}));
    EXPECT_EQ(RangeOf(*repository, 4), (Span{0, 0}));
}

TEST_F(GridTest, ReadsOutsideTheGridGiveTheEmptyRecord) {
    auto repository = WithNumericFields(2);
    repository->SetValue(2, 1, Cell(1.0));
    struct Case {
        int32_t row, column;
    };
    for (Case c : {Case{0, 1}, Case{3, 1}, Case{1, 0}, Case{1, 3}, Case{-5, -5}}) {
        // The record is filled with junk beforehand, so a read that merely returned without
        // touching its output would fail. The limits below are prepared in the same way.
        DataValueType cell = Cell("junk", 1, true);
        repository->GetValue(c.row, c.column, cell);
        EXPECT_TRUE(cell.Value.IsEmpty()) << c.row << "," << c.column;
        EXPECT_EQ(cell.Attribute, 0);
        EXPECT_FALSE(cell.Excluded);

        DataValueLimits limits = LimitsWith(9);
        repository->GetValueLimits(c.row, c.column, limits);
        EXPECT_EQ(limits, DataValueLimits{});
    }
}

TEST_F(GridTest, StoringOutsideTheColumnsIsRefusedButTheGrowthStays) {
    auto repository = WithNumericFields(2);
    for (int32_t column : {0, 3}) {
        // The row is dealt with before the column: the grid grows to 4 rows and only then is
        // column 0 or 3 refused. A caller that catches the error therefore finds four empty rows.
        vb::Error error = RaisedBy([&] { repository->SetValue(4, column, Cell(1.0)); });
        EXPECT_EQ(error.Number(), vb::err::SubscriptOutOfRange);
    }
    EXPECT_EQ(repository->RecordCount(), 4);
    // Row 0 is refused too, but asks for no growth, so the count stays as it was.
    EXPECT_EQ(RaisedBy([&] { repository->SetValue(0, 1, Cell(1.0)); }).Number(),
              vb::err::SubscriptOutOfRange);
    EXPECT_EQ(repository->RecordCount(), 4);
}

TEST_F(GridTest, GrowthWithoutFieldsIsRefusedBeforeAnythingChanges) {
    // Two ways of having no fields: here the field collection is never asked for, and below it is
    // fetched but left empty. Both must be refused before the row count or the ranges change,
    // unlike a bad column in a grid that has fields.
    JxRepository noCollection;
    EXPECT_EQ(RaisedBy([&] { noCollection.SetValue(3, 1, Cell(1.0)); }).Number(),
              vb::err::SubscriptOutOfRange);
    EXPECT_EQ(noCollection.RecordCount(), 0);
    EXPECT_EQ(RangeOf(noCollection, 1), (Span{0, 0}));

    JxRepository emptyCollection;
    emptyCollection.Fields();
    EXPECT_EQ(RaisedBy([&] { emptyCollection.SetValue(1, 1, Cell(1.0)); }).Number(),
              vb::err::SubscriptOutOfRange);
    EXPECT_EQ(emptyCollection.RecordCount(), 0);
}

TEST_F(GridTest, GrowthAfterTheFieldsChangedIsRefusedUntilClear) {
    auto repository = WithNumericFields(2);
    repository->SetValue(2, 1, Cell(7.0));
    // The stored rows have two columns and the fields now number three. Growing would need rows of
    // another width, so it is refused, while the existing cells stay readable.
    repository->Fields()->Add("Late", jxNumeric, 5, 0);

    EXPECT_EQ(RaisedBy([&] { repository->SetValue(3, 1, Cell(1.0)); }).Number(),
              vb::err::SubscriptOutOfRange);
    EXPECT_EQ(repository->RecordCount(), 2);
    EXPECT_EQ(ValueAt(*repository, 2, 1).get<double>(), 7.0);
    // Column 3 is a field now but no column of the stored rows.
    DataValueType cell;
    // This read raises instead of giving the empty record: 3 is a valid field number, so the
    // position does not count as outside, but the stored rows have no such column.
    EXPECT_EQ(RaisedBy([&] { repository->GetValue(1, 3, cell); }).Number(), vb::err::SubscriptOutOfRange);

    // ClearRecords is not enough to change the width. It removes the rows but keeps the limits
    // held by cell position, and the next store is still refused.
    repository->ClearRecords();
    repository->Fields()->Add("Later", jxNumeric, 5, 0);
    EXPECT_EQ(RaisedBy([&] { repository->SetValue(1, 1, Cell(1.0)); }).Number(),
              vb::err::SubscriptOutOfRange);

    // Clear also empties the field list and forgets the width, so the grid can be built again with
    // four columns.
    repository->Clear();
    for (int i = 0; i < 4; ++i) repository->Fields()->Add("G", jxNumeric, 5, 0);
    repository->SetValue(1, 4, Cell(3.0));
    EXPECT_EQ(ValueAt(*repository, 1, 4).get<double>(), 3.0);
}

// Every kind of value a cell may hold comes back as it was stored, whatever its size.
TEST_F(GridTest, CellsKeepEveryKindOfValue) {
    auto array = vb::Variant::MakeArray({vb::Variant(1.0), vb::Variant("two")});
    auto object = std::make_shared<vb::Collection>();
    // The texts lie on both sides of eight characters, since short and long ones are held
    // differently. The text with a zero byte is built with its length, because a plain literal
    // would end at that byte.
    const std::vector<vb::Variant> values = {
        vb::Variant(),
        vb::Variant::Null(),
        vb::Variant(int16_t{-12}),
        vb::Variant(int32_t{123456789}),
        vb::Variant(1.5f),
        vb::Variant(-2.25),
        vb::Variant(vb::Currency{123456}),
        vb::Variant::FromDate(38051.5),
        vb::Variant(""),
        vb::Variant("12345678"),
        vb::Variant("123456789 is longer than a cell"),
        vb::Variant(std::string("a\0b", 3)),
        vb::Variant(vb::ErrorValue{448}),
        vb::Variant(true),
        vb::Variant(uint8_t{200}),
        vb::Variant(vb::ObjectPtr(object)),
        array,
    };
    auto repository = WithNumericFields(1);
    for (size_t i = 0; i < values.size(); ++i)
        repository->SetValue(static_cast<int32_t>(i + 1), 1, Cell(values[i], static_cast<int32_t>(i)));
    // Reading starts after all the values are stored, so a cell damaged by a later store or by
    // growth would show. The attribute holds the index, which ties each cell to its own row.
    for (size_t i = 0; i < values.size(); ++i) {
        DataValueType cell;
        repository->GetValue(static_cast<int32_t>(i + 1), 1, cell);
        EXPECT_EQ(cell.Value.Type(), values[i].Type()) << i;
        EXPECT_EQ(cell.Attribute, static_cast<int32_t>(i));
        if (values[i].IsString()) {
            EXPECT_EQ(cell.Value.get<std::string>(), values[i].get<std::string>());
        }
        // A text is also read where it lies; no other value is.
        std::string_view stored;
        CellBlock::TextRoom room;
        const bool isText = repository->Grid().StoredText(static_cast<int32_t>(i + 1), 1, stored, room);
        EXPECT_EQ(isText, values[i].IsString()) << i;
        if (isText) {
            EXPECT_EQ(stored, values[i].get<std::string>()) << i;
        }
        if (values[i].IsObject()) {
            // The comparison is between pointers: the cell gives back the same shared object, not
            // a copy of it.
            EXPECT_EQ(cell.Value.AsObject(), object);
        }
        if (values[i].holds<double>()) {
            EXPECT_EQ(cell.Value.get<double>(), values[i].get<double>());
        }
        if (values[i].holds<vb::Date>()) {
            EXPECT_EQ(cell.Value.get<vb::Date>(), values[i].get<vb::Date>());
        }
        if (values[i].holds<vb::Currency>()) {
            EXPECT_EQ(cell.Value.get<vb::Currency>(), values[i].get<vb::Currency>());
        }
    }
    // Row 17 holds the array, the last value of the list. Its data counts from 0, so data[1] is
    // the second element.
    ASSERT_TRUE(ValueAt(*repository, 17, 1).IsArray());
    EXPECT_EQ(ValueAt(*repository, 17, 1).AsArray()->data[1].get<std::string>(), "two");
}

// Texts and numbers stored without building a value leave the cells as storing the value does,
// over what the cells held before: nothing, a short text, a long one, a text whose number was read.
TEST_F(GridTest, TypedStoresLeaveTheCellsThatStoringTheValueLeaves) {
    const std::vector<vb::Variant> values = {
        vb::Variant(""),
        vb::Variant(" "),
        vb::Variant("12345678"),
        vb::Variant("123456789"),
        vb::Variant("-0.5"),
        vb::Variant(std::string("a\0b", 3)),
        vb::Variant(0.0),
        vb::Variant(-0.0),
        vb::Variant(-2.25),
        vb::Variant(1e300),
        vb::Variant(std::numeric_limits<double>::infinity()),
        vb::Variant(std::numeric_limits<double>::quiet_NaN()),
        vb::Variant("a text longer than any cell holds"),
    };
    // What a cell may hold before the store: nothing, a short text, a long text and a number.
    // Crossed with the 13 new values this makes 52 rows, one for each pair.
    const std::vector<vb::Variant> before = {vb::Variant(), vb::Variant("7"),
                                             vb::Variant("a long text, boxed"), vb::Variant(3.5)};
    auto byValue = WithNumericFields(2);
    auto typed = WithNumericFields(2);
    int32_t row = 0;
    for (const vb::Variant& old : before) {
        for (const vb::Variant& v : values) {
            ++row;
            // Both repositories get the same old cell, highlighted and excluded. The store that
            // follows must reset both marks, since a plain Cell(v) carries neither.
            for (auto* r : {byValue.get(), typed.get()}) {
                r->SetValue(row, 1, Cell(old, jxAttribute_Highlight, true));
                double ignored = 0;
                // Reading the number now lets the cell remember it. A typed store that forgot to
                // drop it would go on answering 7 for a cell that no longer holds "7".
                r->NumericCell(row, 1, ignored);  // the old text's number is known
            }
            byValue->SetValue(row, 1, Cell(v));
            if (v.IsString()) {
                typed->SetText(row, 1, v.get<std::string>());
            } else {
                typed->SetNumber(row, 1, v.get<double>());
            }
            DataValueType expected, actual;
            byValue->GetValue(row, 1, expected);
            typed->GetValue(row, 1, actual);
            const std::string what =
                vb::CStr(old) + " then " + (v.IsString() ? v.get<std::string>() : vb::CStr(v));
            // The index tells which type the variant holds, so a number that came back as a text
            // of the same digits would be caught here, though the next line would let it pass.
            EXPECT_EQ(actual.Value.storage().index(), expected.Value.storage().index()) << what;
            EXPECT_EQ(vb::CStr(actual.Value), vb::CStr(expected.Value)) << what;
            EXPECT_EQ(actual.Attribute, expected.Attribute) << what;
            EXPECT_EQ(actual.Excluded, expected.Excluded) << what;
            double a = 0, e = 0;
            const bool numeric = byValue->NumericCell(row, 1, e);
            EXPECT_EQ(typed->NumericCell(row, 1, a), numeric) << what;
            // NaN is unequal to itself, so for that value it is enough that both sides agree on
            // whether the cell is numeric.
            if (numeric && !std::isnan(e)) {
                EXPECT_EQ(a, e) << what;
            }
        }
    }
    EXPECT_EQ(typed->RecordCount(), byValue->RecordCount());
    // Storing beyond the last row grows the grid alike.
    typed->SetText(row + 3, 2, "x");
    byValue->SetValue(row + 3, 2, Cell("x"));
    EXPECT_EQ(typed->RecordCount(), byValue->RecordCount());
    EXPECT_EQ(ValueAt(*typed, row + 3, 2).get<std::string>(), "x");
    EXPECT_TRUE(ValueAt(*typed, row + 2, 2).IsEmpty());
}

// Room reserved ahead changes nothing that can be seen.
TEST_F(GridTest, ReservedRowsAreNotRows) {
    auto repository = WithNumericFields(2);
    repository->SetValue(2, 1, Cell(1.0));
    // Reserving sets memory aside without creating records: the count stays 2 and row 3 still
    // reads as outside the grid. The store into row 600 then uses the ordinary growth.
    repository->ReserveRows(1000);
    EXPECT_EQ(repository->RecordCount(), 2);
    EXPECT_TRUE(ValueAt(*repository, 3, 1).IsEmpty());
    repository->SetNumber(600, 2, 4.5);
    EXPECT_EQ(repository->RecordCount(), 600);
    EXPECT_EQ(ValueAt(*repository, 2, 1).get<double>(), 1.0);
    EXPECT_EQ(ValueAt(*repository, 600, 2).get<double>(), 4.5);
}

// Rows written apart from the grid, as a reading on several threads writes them.
TEST_F(GridTest, RowsWrittenApartBecomeTheRecords) {
    auto repository = WithNumericFields(2);
    // The storage is lent as one flat run of cells, row after row: 4 rows of 2 fields make 8
    // cells. The grid itself has no rows until they are handed back.
    CellStorage cells = repository->TakeRowStorage(4);
    ASSERT_EQ(cells.size(), 8u);
    // Rows count from 0 here but from 1 in the grid, so cells[row * 2] becomes column 1 of record
    // row + 1. The second row gets an empty text, which must come back as a text and not as an
    // empty cell.
    for (size_t row = 0; row < 4; ++row) {
        cells[row * 2] = CellBlock::NumberCell(1.5 + static_cast<double>(row));
        cells[row * 2 + 1] = CellBlock::TextCell(row == 1 ? std::string_view() : "12.50");
    }
    // Of the four rows written only the first three are kept.
    cells.resize(6);
    // The cells and the row numbers must fit together: 6 cells in 2 columns are 3 rows, and there
    // are 3 numbers. The cells are moved in, so the caller's storage is given up. The first two
    // ranges are set to the new rows, as growth by SetValue does.
    repository->AdoptRows(std::move(cells), {7, 8, 9});
    EXPECT_EQ(repository->RecordCount(), 3);
    EXPECT_EQ(RangeOf(*repository, 1), (Span{1, 3}));
    EXPECT_EQ(ValueAt(*repository, 3, 1).get<double>(), 3.5);
    EXPECT_EQ(ValueAt(*repository, 1, 2).get<std::string>(), "12.50");
    EXPECT_EQ(ValueAt(*repository, 2, 2).get<std::string>(), "");
    EXPECT_EQ(repository->RowData(3), 9);
    double number = 0;
    ASSERT_TRUE(repository->NumericCell(3, 2, number));
    EXPECT_EQ(number, 12.5);
    // Rows grown after them are empty, whatever the storage held beyond the kept rows.
    repository->SetText(5, 1, "a text longer than eight");
    EXPECT_TRUE(ValueAt(*repository, 4, 1).IsEmpty());
    EXPECT_TRUE(ValueAt(*repository, 4, 2).IsEmpty());
    EXPECT_TRUE(ValueAt(*repository, 5, 2).IsEmpty());
    EXPECT_EQ(repository->RowData(4), 0);
    EXPECT_EQ(ValueAt(*repository, 5, 1).get<std::string>(), "a text longer than eight");
}

TEST_F(GridTest, OnlyAGridWithoutRowsLendsAndTakesRowsApart) {
    auto repository = WithNumericFields(2);
    CellStorage unused = repository->TakeRowStorage(3);
    unused.clear();
    // Handing back no rows is allowed and leaves an empty grid that accepts ordinary stores.
    repository->AdoptRows(std::move(unused), {});
    EXPECT_EQ(repository->RecordCount(), 0);
    repository->SetNumber(1, 1, 2.0);
    // Once there is a record, both lending and adopting are refused, as either would replace rows
    // in use. The record is checked afterwards to be unchanged.
    EXPECT_EQ(RaisedBy([&] { repository->TakeRowStorage(2); }).Number(), vb::err::SubscriptOutOfRange);
    CellStorage none;
    EXPECT_EQ(RaisedBy([&] { repository->AdoptRows(std::move(none), {}); }).Number(),
              vb::err::SubscriptOutOfRange);
    EXPECT_EQ(repository->RecordCount(), 1);
    EXPECT_EQ(ValueAt(*repository, 1, 1).get<double>(), 2.0);
    // Cells that do not make whole rows of the fields are refused.
    repository->Clear();
    repository->Fields()->Add("F1", jxNumeric, 8, 2);
    CellStorage cells = repository->TakeRowStorage(1);
    // Two cells now stand against a single row number in a grid of one column, where one cell is
    // expected.
    cells.push_back(CellBlock::NumberCell(1));
    EXPECT_EQ(RaisedBy([&] { repository->AdoptRows(std::move(cells), {1}); }).Number(),
              vb::err::SubscriptOutOfRange);
}

// A row written from cells made apart reads as SetText and SetNumber write it, over whatever the
// row held, also a long text and an attribute.
TEST_F(GridTest, ARowOfCellsMadeApartReadsAsTheCellsWrittenOneByOne) {
    auto made = WithNumericFields(3);
    auto written = WithNumericFields(3);
    // Both grids start from the same used row: a long text in column 3 and a highlighted, excluded
    // number in column 2. SetRowCells must release the one and reset the other, just as the single
    // stores do.
    for (const auto& repository : {made, written}) {
        repository->SetText(2, 3, "a text longer than eight");
        repository->SetValue(2, 2, Cell(1.0, jxAttribute_Highlight, true));
    }
    const CellStorage cells{CellBlock::NumberCell(3.5), CellBlock::TextCell(" 12.50"),
                            CellBlock::TextCell("ab")};
    made->SetRowCells(2, cells);
    written->SetNumber(2, 1, 3.5);
    written->SetText(2, 2, " 12.50");
    written->SetText(2, 3, "ab");
    for (int32_t column = 1; column <= 3; ++column) {
        DataValueType a, b;
        // The cells are compared by text, by held type, by attribute and by exclusion, as equal
        // texts alone would not tell 3.5 from "3.5".
        made->GetValue(2, column, a);
        written->GetValue(2, column, b);
        EXPECT_EQ(vb::CStr(a.Value), vb::CStr(b.Value)) << column;
        EXPECT_EQ(a.Value.storage().index(), b.Value.storage().index()) << column;
        EXPECT_EQ(a.Attribute, b.Attribute) << column;
        EXPECT_EQ(a.Excluded, b.Excluded) << column;
    }
    double number = 0;
    // The text cell made apart can also be read as a number, leading blank included.
    ASSERT_TRUE(made->NumericCell(2, 2, number));
    EXPECT_EQ(number, 12.5);
    // Fewer cells leave the others; a row beyond the grid grows it; too many cells are refused.
    made->SetRowCells(4, std::span(cells).first(1));
    EXPECT_EQ(made->RecordCount(), 4);
    EXPECT_EQ(ValueAt(*made, 4, 1).get<double>(), 3.5);
    EXPECT_TRUE(ValueAt(*made, 4, 2).IsEmpty());
    // Four cells for three columns. The refusal comes before anything is written, so cell (1, 1)
    // is still empty.
    const CellStorage tooMany(4, CellBlock::NumberCell(1));
    EXPECT_EQ(RaisedBy([&] { made->SetRowCells(1, tooMany); }).Number(), vb::err::SubscriptOutOfRange);
    EXPECT_TRUE(ValueAt(*made, 1, 1).IsEmpty());
}

TEST_F(GridTest, OverwritingLongTextsKeepsEachCellItsOwn) {
    // Odd rows write to column 2 and even rows to column 1. Three rounds put long texts over long
    // texts in the same cells, which must neither mix up nor share their contents.
    auto repository = WithNumericFields(2);
    for (int round = 0; round < 3; ++round)
        for (int32_t row = 1; row <= 20; ++row)
            repository->SetValue(row, 1 + row % 2,
                                 Cell("a text longer than eight, row " + std::to_string(row)));
    // A number replaces a long text just before the rows move. Deleting row 2 then turns row 3
    // into 2, row 4 into 3 and row 20 into 19, and each must bring its own contents along.
    repository->SetValue(4, 1, Cell(4.0));
    repository->DeleteRecord(2);
    EXPECT_EQ(ValueAt(*repository, 2, 2).get<std::string>(), "a text longer than eight, row 3");
    EXPECT_EQ(ValueAt(*repository, 3, 1).get<double>(), 4.0);
    EXPECT_EQ(ValueAt(*repository, 19, 1).get<std::string>(), "a text longer than eight, row 20");
    EXPECT_TRUE(ValueAt(*repository, 19, 2).IsEmpty());
}

// A text cell and the number it reads as, if any.
struct TextReading {
    const char* text;
    // No value means that the text does not read as a number.
    std::optional<double> reads;
};

// Statistics read a text cell's number once; each change of the cell must read it again.
TEST_F(GridTest, TextNumbersFollowTheirCellThroughRewritesMovesAndDeletes) {
    auto repository = WithNumericFields(1);
    // Turns the pair of a success flag and an output number into one optional, so a case can
    // compare both at once.
    auto number = [&](int32_t row) {
        double value = 0;
        return repository->NumericCell(row, 1, value) ? std::optional<double>(value) : std::nullopt;
    };
    // Blanks around a number are allowed and &H introduces a hexadecimal one, so "&H10" reads as
    // 16. "1e999" is too large for a double and counts as no number, not as infinity.
    const TextReading cases[] = {
        {"12.5", 12.5},
        {" -3 ", -3.0},
        {"&H10", 16.0},
        {"1e999", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"a text longer than eight 7", std::nullopt},
        {"123456789.25", 123456789.25},
    };
    int32_t row = 0;
    for (const auto& c : cases) {
        repository->SetValue(++row, 1, Cell(c.text));
        EXPECT_EQ(number(row), c.reads) << c.text;
        // The second read may be answered from what the first one remembered, so it also has to
        // repeat a "not a number" answer.
        EXPECT_EQ(number(row), c.reads) << c.text << " (read again)";
    }
    // Rewrites in both directions: row 1 turns from a number into none, and row 5 from "12a" into
    // 41.5. An outdated answer would show in either.
    repository->SetValue(1, 1, Cell("abc"));
    EXPECT_EQ(number(1), std::nullopt);
    repository->SetValue(5, 1, Cell("41.5"));
    EXPECT_EQ(number(5), 41.5);
    // The old rows 3, 5 and 8 are now 2, 4 and 7, which is where the checks look for 16, 41.5 and
    // 123456789.25. Seven rows remain, so the next store creates row 8 anew.
    repository->DeleteRecord(2);  // rows 3.. move up one place with what was read of them
    EXPECT_EQ(number(2), 16.0);
    EXPECT_EQ(number(4), 41.5);
    EXPECT_EQ(number(7), 123456789.25);
    repository->SetValue(8, 1, Cell(2.0));
    EXPECT_EQ(number(8), 2.0);
    repository->SetValue(8, 1, Cell("9"));
    EXPECT_EQ(number(8), 9.0);
}

// Short numeric texts are held by their digits: each is given back as it was stored, however it is
// read, and reads as the same number as any other text.
TEST_F(GridTest, ShortDecimalTextsComeBackAsStoredAndReadAsTheirNumber) {
    // None of the texts is longer than eight characters. Signs, leading zeros, blanks and a bare
    // point at either end must survive in the text although they do not change the number:
    // "007.50" reads as 7.5 but comes back with its zeros.
    const TextReading cases[] = {
        {"12.50", 12.5},
        {"  -3.25 ", -3.25},
        {"+7", 7.0},
        {"007.50", 7.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"0", 0.0},
        {"-0", -0.0},
        {"12345678", 12345678.0},
        {" 0.1  ", 0.1},
        {"9999999.", 9999999.0},
        {"1.2.3", std::nullopt},
        {"\t5", 5.0},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"  ", std::nullopt},
        {"1 2", std::nullopt},
    };
    auto repository = WithNumericFields(1);
    int32_t row = 0;
    for (const auto& c : cases) repository->SetValue(++row, 1, Cell(c.text));
    std::vector<double> numbers;
    std::vector<uint8_t> numeric;
    // The whole column is read in one call before any cell is read singly, so the bulk reading
    // cannot lean on numbers remembered by NumericCell. Both are then compared with the same
    // expected value.
    repository->Grid().Numbers(1, row, 1, 1, numbers, numeric);
    row = 0;
    for (const auto& c : cases) {
        ++row;
        EXPECT_EQ(repository->Grid().Value(row, 1).get<std::string>(), c.text);
        std::string_view stored;
        CellBlock::TextRoom room;
        ASSERT_TRUE(repository->Grid().StoredText(row, 1, stored, room)) << c.text;
        EXPECT_EQ(stored, c.text);
        double number = 0;
        ASSERT_EQ(repository->NumericCell(row, 1, number), c.reads.has_value()) << c.text;
        if (!c.reads) continue;
        // Comparing the bits tells -0 from 0, which an ordinary comparison treats as equal; the
        // text "-0" must read as negative zero.
        EXPECT_EQ(std::bit_cast<uint64_t>(number), std::bit_cast<uint64_t>(*c.reads)) << c.text;
        EXPECT_EQ(std::bit_cast<uint64_t>(numbers[static_cast<size_t>(row - 1)]),
                  std::bit_cast<uint64_t>(*c.reads))
            << c.text;
        // Rewritten as a text that is no decimal.
        repository->SetText(row, 1, std::string(c.text) + "x");
        EXPECT_FALSE(repository->NumericCell(row, 1, number)) << c.text;
    }
}

TEST_F(GridTest, StoringIntoAnExistingRowLeavesTheRangesAlone) {
    auto repository = WithNumericFields(1);
    repository->SetValue(3, 1, Cell(1.0));
    // Selection 2 goes from {1, 3} to {2, 3}, and selection 3 from {0, 0} to {0, 3}. Only growth
    // and deletion may touch the ranges, so a store into row 2 must keep these settings.
    repository->TibSelections()->Item(vb::Variant(2))->setStartIndex(2);
    repository->TibSelections()->Item(vb::Variant(3))->setEndIndex(3);
    repository->SetValue(2, 1, Cell(5.0));
    EXPECT_EQ(RangeOf(*repository, 2), (Span{2, 3}));
    EXPECT_EQ(RangeOf(*repository, 3), (Span{0, 3}));
}

TEST_F(GridTest, LimitsAreStoredOnlyForExistingRows) {
    auto repository = WithNumericFields(2);
    repository->SetValue(2, 1, Cell(1.0));
    repository->SetValueLimits(2, 2, LimitsWith(10));
    // Limits for a row that does not exist are dropped without an error, and the grid does not
    // grow for them as it would for a value.
    repository->SetValueLimits(3, 1, LimitsWith(20));
    repository->SetValueLimits(0, 1, LimitsWith(20));
    EXPECT_EQ(repository->RecordCount(), 2);

    DataValueLimits limits;
    repository->GetValueLimits(2, 2, limits);
    EXPECT_EQ(limits, LimitsWith(10));
    // The cell next to the one just written still has default limits, so limits belong to single
    // cells and not to rows.
    repository->GetValueLimits(2, 1, limits);
    EXPECT_EQ(limits, DataValueLimits{});
    // A column outside an existing row is an error, unlike a row outside the grid.
    EXPECT_EQ(RaisedBy([&] { repository->SetValueLimits(1, 3, LimitsWith(1)); }).Number(),
              vb::err::SubscriptOutOfRange);
}

TEST_F(GridTest, RowNumbersBelongToExistingRows) {
    auto repository = WithNumericFields(1);
    EXPECT_EQ(repository->RowData(1), 0);
    // There is no row yet, so the number is dropped. It is not kept for later either: when row 1
    // comes into being it starts at 0.
    repository->setRowData(1, 99);
    repository->SetValue(2, 1, Cell(1.0));
    EXPECT_EQ(repository->RowData(1), 0);
    repository->setRowData(2, 1234);
    repository->setRowData(0, 5);
    repository->setRowData(3, 5);
    EXPECT_EQ(repository->RowData(2), 1234);
    EXPECT_EQ(repository->RowData(0), 0);
    EXPECT_EQ(repository->RowData(3), 0);
}

TEST_F(GridTest, DeleteRecordMovesTheLaterRowsUpWithTheirLimitsAndNumbers) {
    // Each row gets its own value, text, limits and row number, so a part that failed to move with
    // the rest shows up as belonging to another row.
    auto repository = WithNumericFields(2);
    for (int32_t row = 1; row <= 4; ++row) {
        repository->SetValue(row, 1, Cell(row * 1.0));
        repository->SetValue(row, 2, Cell("text of row " + std::to_string(row)));
        repository->SetValueLimits(row, 1, LimitsWith(row * 10.0));
        repository->setRowData(row, 100 + row);
    }
    // The statistics are marked valid first, as otherwise the later check that the deletion made
    // them invalid would prove nothing.
    MarkAllValid(*repository);
    repository->DeleteRecord(2);

    ASSERT_EQ(repository->RecordCount(), 3);
    // The old number of the row now found at each place: after row 2 is gone, place 2 holds old
    // row 3 and place 3 holds old row 4.
    const int32_t remaining[] = {1, 3, 4};
    for (int32_t row = 1; row <= 3; ++row) {
        int32_t was = remaining[row - 1];
        EXPECT_EQ(ValueAt(*repository, row, 1).get<double>(), was);
        EXPECT_EQ(ValueAt(*repository, row, 2).get<std::string>(), "text of row " + std::to_string(was));
        DataValueLimits limits;
        repository->GetValueLimits(row, 1, limits);
        EXPECT_EQ(limits, LimitsWith(was * 10.0));
        EXPECT_EQ(repository->RowData(row), 100 + was);
    }
    // One deletion makes the results of both fields in all four selections invalid, not just those
    // whose range held the row.
    for (int32_t field = 1; field <= 2; ++field)
        for (int32_t selection = 1; selection <= 4; ++selection)
            EXPECT_TRUE(IsInvalid(*repository, field, selection));
    EXPECT_EQ(RangeOf(*repository, 1), (Span{1, 3}));
    EXPECT_EQ(RangeOf(*repository, 2), (Span{1, 3}));
}

TEST_F(GridTest, DeletingTheOnlyRowLeavesAnEmptyGrid) {
    auto repository = WithNumericFields(1);
    repository->SetValue(1, 1, Cell(1.0));
    repository->DeleteRecord(1);
    EXPECT_EQ(repository->RecordCount(), 0);
    // The end falls below the start, which marks a range without rows. A new repository has {0, 0}
    // instead, so code testing for an empty range must allow for both forms.
    EXPECT_EQ(RangeOf(*repository, 1), (Span{1, 0}));
    EXPECT_EQ(RangeOf(*repository, 2), (Span{1, 0}));
    // An empty grid takes new fields again.
    repository->Fields()->Add("Other", jxText, 4);
    repository->SetValue(1, 2, Cell("ok"));
    EXPECT_EQ(ValueAt(*repository, 1, 2).get<std::string>(), "ok");
}

TEST_F(GridTest, DeleteRecordOfARowOutsideTheGridRaisesInvalidRowIndex) {
    auto repository = WithNumericFields(1);
    repository->SetValue(2, 1, Cell(1.0));
    for (int32_t row : {0, -1, 3}) {
        vb::Error error = RaisedBy([&] { repository->DeleteRecord(row); });
        // Object errors count up from 0x80040000. The literal does not fit a signed 32-bit number,
        // hence the cast to the negative value that Number gives.
        EXPECT_EQ(error.Number(), static_cast<int32_t>(0x80040001u));
        EXPECT_EQ(error.Source(), "JxRep.JxDataRecords");
        EXPECT_EQ(error.Description(), "Invalid row index.");
    }
    EXPECT_EQ(repository->RecordCount(), 2);
}

TEST_F(GridTest, ObjectErrorsCarryTheirNumbersAndTexts) {
    struct Case {
        DataRecordsError error;
        uint32_t number;
        const char* text;
    };
    const Case cases[] = {
        {DataRecordsError::InvalidRowIndex, 0x80040001u, "Invalid row index."},
        {DataRecordsError::InvalidColumnIndex, 0x80040002u, "Invalid column index."},
        {DataRecordsError::InvalidSelectionIndex, 0x80040003u, "Invalid selection index."},
        {DataRecordsError::InvalidSelectionStartIndex, 0x80040004u, "Invalid selection start index."},
        {DataRecordsError::InvalidSelectionEndIndex, 0x80040005u, "Invalid selection end index."},
    };
    for (const Case& c : cases) {
        vb::Error error = MakeDataRecordsError(c.error);
        EXPECT_EQ(static_cast<uint32_t>(error.Number()), c.number);
        EXPECT_EQ(error.Source(), "JxRep.JxDataRecords");
        EXPECT_EQ(error.Description(), c.text);
    }
}

TEST_F(GridTest, ClearHighlightClearsOnlyTheMarksOfOneColumn) {
    auto repository = WithNumericFields(2);
    for (int32_t row = 1; row <= 3; ++row) {
        // Column 1 is also excluded, to show that clearing the highlight leaves the exclusion and
        // the value in place.
        repository->SetValue(row, 1, Cell(row * 1.0, jxAttribute_Highlight, true));
        repository->SetValue(row, 2, Cell(row * 2.0, jxAttribute_Highlight));
    }
    repository->ClearHighlight(1);
    for (int32_t row = 1; row <= 3; ++row) {
        DataValueType first, second;
        repository->GetValue(row, 1, first);
        repository->GetValue(row, 2, second);
        EXPECT_EQ(first.Attribute, jxAttribute_None);
        EXPECT_TRUE(first.Excluded);
        EXPECT_EQ(first.Value.get<double>(), row * 1.0);
        EXPECT_EQ(second.Attribute, jxAttribute_Highlight);
    }
    for (int32_t column : {0, 3}) {
        // A bad column gives the object error for columns here, not the subscript error that
        // SetValue raises.
        vb::Error error = RaisedBy([&] { repository->ClearHighlight(column); });
        EXPECT_EQ(error.Number(), static_cast<int32_t>(0x80040002u));
        EXPECT_EQ(error.Description(), "Invalid column index.");
    }
}

TEST_F(GridTest, ColumnAttributesAreSetRowByRowUpToTheStorage) {
    struct Case {
        int32_t column, firstRow, lastRow;
        bool raises;
        std::vector<int32_t> setRows;  // of the column, in rows 1..3
    };
    // The rows are set one after the other, so a range of 2 to 5 in three rows sets rows 2 and 3
    // and raises at row 4; what was set stays set. A range that runs backwards, 3 to 1, does
    // nothing and raises nothing. A bad column raises before any row is set.
    const Case cases[] = {
        {2, 1, 3, false, {1, 2, 3}}, {2, 2, 2, false, {2}}, {2, 3, 1, false, {}},
        {2, 2, 5, true, {2, 3}},     {3, 1, 3, true, {}},   {2, 4, 4, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << " " << c.firstRow << ".." << c.lastRow);
        DataGrid grid;
        grid.Resize(3, 2);
        // Everything starts highlighted, so cells the call cleared stand out against those it
        // should have left alone, column 1 included.
        for (int32_t row = 1; row <= 3; ++row)
            for (int32_t column = 1; column <= 2; ++column)
                grid.SetAttribute(row, column, jxAttribute_Highlight);
        if (c.raises)
            EXPECT_EQ(RaisedBy([&] {
                          grid.SetColumnAttribute(c.column, c.firstRow, c.lastRow, jxAttribute_None);
                      }).Number(),
                      vb::err::SubscriptOutOfRange);
        else
            grid.SetColumnAttribute(c.column, c.firstRow, c.lastRow, jxAttribute_None);
        for (int32_t row = 1; row <= 3; ++row) {
            DataValueType first, second;
            grid.GetValue(row, 1, first);
            grid.GetValue(row, 2, second);
            EXPECT_EQ(first.Attribute, jxAttribute_Highlight);
            const bool set = std::find(c.setRows.begin(), c.setRows.end(), row) != c.setRows.end();
            EXPECT_EQ(second.Attribute, set ? jxAttribute_None : jxAttribute_Highlight) << row;
        }
    }
}

// Attributes are kept apart from the cells: they follow their rows through every change of the
// rows, and rows that come new hold none.
TEST_F(GridTest, AttributesFollowTheirRowsThroughEveryChangeOfTheRows) {
    struct Change {
        const char* name;
        std::function<void(DataGrid&)> apply;
        std::vector<int32_t> column2;  // the attribute of each row of column 2 afterwards
    };
    // Before each change, rows 1..5 of column 2 hold attribute 10 + row on rows 2 and 4 only.
    const Change changes[] = {
        {"nothing", [](DataGrid&) {}, {0, 12, 0, 14, 0}},
        {"rows grown", [](DataGrid& grid) { grid.Resize(7, 3); }, {0, 12, 0, 14, 0, 0, 0}},
        {"rows cut and grown again",
         [](DataGrid& grid) {
             grid.Resize(3, 3);
             grid.Resize(5, 3);
         },
         {0, 12, 0, 0, 0}},
        {"the first rows dropped", [](DataGrid& grid) { grid.KeepSpan(2, 3); }, {12, 0, 14}},
        {"a row removed", [](DataGrid& grid) { grid.RemoveRow(1, 5); }, {12, 0, 14, 0}},
        {"some rows kept",
         [](DataGrid& grid) {
             grid.KeepRows({1, 4, 5});
         },
         {0, 14, 0}},
        {"a cell stored into",
         [](DataGrid& grid) { grid.SetDouble(4, 2, 1, jxAttribute_None, false); },
         {0, 12, 0, 0, 0}},
        {"the column cleared",
         [](DataGrid& grid) { grid.SetColumnAttribute(2, 1, 5, jxAttribute_None); },
         {0, 0, 0, 0, 0}},
        {"the records released",
         [](DataGrid& grid) {
             grid.ReleaseRecords();
             grid.Resize(2, 3);
         },
         {0, 0}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        DataGrid grid;
        grid.Resize(5, 3);
        for (int32_t row : {2, 4}) grid.SetAttribute(row, 2, 10 + row);
        change.apply(grid);
        std::vector<int32_t> column2, others;
        for (int32_t row = 1; row <= grid.Rows(); ++row) {
            DataValueType cell;
            grid.GetValue(row, 2, cell);
            // The attribute can be read with the whole cell or alone, and both ways must agree.
            EXPECT_EQ(cell.Attribute, grid.Attribute(row, 2));
            column2.push_back(cell.Attribute);
            // Columns 1 and 3 never had an attribute. A mark that slipped into the wrong column
            // while the rows moved would show here.
            for (int32_t column : {1, 3}) others.push_back(grid.Attribute(row, column));
        }
        EXPECT_EQ(column2, change.column2);
        EXPECT_EQ(others, std::vector<int32_t>(others.size(), jxAttribute_None));
    }
}

// A kept column answers what its cells answer, whatever changed the grid since it was read.
TEST_F(GridTest, AKeptColumnReadsAsItsCellsAfterEveryChange) {
    struct Change {
        const char* name;
        std::function<void(DataGrid&)> apply;
    };
    // The changes touch kept rows, add rows, remove rows at the front and in the middle, and turn
    // a number into a text. Cutting to 2 rows and growing back to 5 leaves rows 3 and 5 empty, so
    // their earlier numbers must not reappear.
    const Change changes[] = {
        {"nothing", [](DataGrid&) {}},
        {"rows appended",
         [](DataGrid& grid) {
             grid.Resize(7, 3);
             for (int32_t row = 6; row <= 7; ++row)
                 grid.SetDouble(row, 2, row * 10.0, jxAttribute_None, false);
         }},
        {"a kept row stored into", [](DataGrid& grid) { grid.SetDouble(3, 2, -1, jxAttribute_None, false); }},
        {"a kept row made a text",
         [](DataGrid& grid) { grid.SetText(4, 2, "n/a", jxAttribute_None, false); }},
        {"the first rows dropped", [](DataGrid& grid) { grid.KeepSpan(3, 3); }},
        {"a row removed", [](DataGrid& grid) { grid.RemoveRow(2, 5); }},
        {"the rows cut and grown again",
         [](DataGrid& grid) {
             grid.Resize(2, 3);
             grid.Resize(5, 3);
             grid.SetDouble(4, 2, 99, jxAttribute_None, false);
         }},
        {"an attribute set", [](DataGrid& grid) { grid.SetAttribute(2, 2, jxAttribute_Highlight); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // The two grids get the same cells and the same change; only one keeps its numbers. The
        // plain grid therefore supplies the expected answer without a list for each change.
        DataGrid grid, plain;
        for (DataGrid* g : {&grid, &plain}) {
            g->Resize(5, 3);
            for (int32_t row = 1; row <= 5; ++row) g->SetDouble(row, 2, row + 0.5, jxAttribute_None, false);
        }
        // Keeping is switched on and the column is read once before the change, so that there are
        // kept numbers that could go out of date.
        grid.KeepNumbers(2);
        std::vector<double> numbers, expected;
        std::vector<uint8_t> numeric, expectedNumeric;
        grid.Numbers(1, 5, 2, 2, numbers, numeric);
        change.apply(grid);
        change.apply(plain);
        // Numbers appends to its vectors instead of replacing their contents, so the first reading
        // has to be cleared away.
        numbers.clear(), numeric.clear();
        grid.Numbers(1, grid.Rows(), 2, 2, numbers, numeric);
        plain.Numbers(1, plain.Rows(), 2, 2, expected, expectedNumeric);
        EXPECT_EQ(numbers, expected);
        EXPECT_EQ(numeric, expectedNumeric);
        // A part of the rows, appended after what the vectors hold.
        grid.Numbers(2, 2, 2, 2, numbers, numeric);
        // Just row 2 was added, at the end, and expected[1] is row 2 as the vector counts from 0.
        EXPECT_EQ(numbers.back(), expected[1]);
        EXPECT_EQ(numbers.size(), expected.size() + 1);
    }
}

TEST_F(GridTest, ClearEmptiesTheGridAndResetsTheViewSettingsOnly) {
    auto repository = WithNumericFields(2);
    // These pointers are held across Clear and compared afterwards: the collections are emptied in
    // place and not replaced, so callers that hold one still see the repository's own.
    auto fields = repository->Fields();
    auto rules = repository->Rules();
    rules->Add("R1");
    repository->SetValue(3, 1, Cell(1.0));
    repository->setCurrentRecord(2);
    repository->setCurrentField(2);
    repository->setTitle("Line 1");
    repository->setAxisField(2);
    repository->setAnnotatedField1(1);
    repository->setAnnotatedField2(2);
    repository->setLockVar(3);
    repository->setHelpFile("h.hlp");
    repository->setPreProcess("pre");
    repository->setPostProcess("post");
    // Besides the value this writes the captions of the two warning limit statistics, which
    // matters for the last check.
    repository->setWarningLimitMultiplier(2);
    repository->setLimitMin(5);
    repository->setLimitMax(50);
    repository->setLimitPercent(10);
    repository->setDateFormat("DD.MM.YYYY");
    repository->setCompare(true);
    auto colours = repository->ApplicationColors();

    repository->Clear();

    EXPECT_EQ(repository->RecordCount(), 0);
    EXPECT_EQ(repository->CurrentRecord(), 0);
    EXPECT_EQ(repository->CurrentField(), 0);
    EXPECT_EQ(repository->Fields(), fields);
    EXPECT_EQ(fields->Count(), 0);
    EXPECT_EQ(repository->Rules(), rules);
    EXPECT_EQ(rules->Count(), 0);
    EXPECT_EQ(repository->Title(), "");
    EXPECT_EQ(repository->AxisField(), 0);
    EXPECT_EQ(repository->AnnotatedField1(), 0);
    EXPECT_EQ(repository->AnnotatedField2(), 0);
    EXPECT_EQ(repository->LockVar(), 0);
    EXPECT_EQ(repository->HelpFile(), "");
    EXPECT_EQ(repository->PreProcess(), "");
    EXPECT_EQ(repository->PostProcess(), "");
    EXPECT_EQ(repository->WarningLimitMultiplier(), 1.5);
    EXPECT_EQ(repository->LimitMin(), 20);
    EXPECT_EQ(repository->LimitMax(), 100);
    EXPECT_EQ(repository->LimitPercent(), 20);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(RangeOf(*repository, i), (Span{0, 0}));
    // Kept: formats, compare switch, colours and the captions written by the multiplier.
    EXPECT_EQ(repository->DateFormat(), "DD.MM.YYYY");
    EXPECT_TRUE(repository->Compare());
    EXPECT_EQ(repository->ApplicationColors(), colours);
    // The multiplier is back at 1.5, but the caption still reads 2S, because Clear resets the
    // number without writing the captions again.
    EXPECT_EQ(repository->StatProps()->Item(DST_CALCUWL)->Description(), "Average + 2S");
}

TEST_F(GridTest, ClearRecordsKeepsTheLimitsOfEachCellPosition) {
    auto repository = WithNumericFields(2);
    repository->SetValue(2, 2, Cell(1.0));
    // Limits are set on two cells, (1, 1) and (2, 2), to show that they are held by position and
    // do not depend on the records.
    repository->SetValueLimits(1, 1, LimitsWith(7));
    repository->SetValueLimits(2, 2, LimitsWith(8));
    repository->setRowData(1, 11);
    repository->setCurrentRecord(2);

    repository->ClearRecords();
    EXPECT_EQ(repository->RecordCount(), 0);
    EXPECT_EQ(repository->CurrentRecord(), 0);
    EXPECT_EQ(repository->Fields()->Count(), 2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(RangeOf(*repository, i), (Span{0, 0}));

    // Storing row 2 first brings back the limits of both rows.
    repository->SetValue(2, 1, Cell(5.0));
    DataValueLimits limits;
    repository->GetValueLimits(1, 1, limits);
    EXPECT_EQ(limits, LimitsWith(7));
    repository->GetValueLimits(2, 2, limits);
    EXPECT_EQ(limits, LimitsWith(8));
    // Row numbers and cell contents do not come back with the limits; both start afresh.
    EXPECT_EQ(repository->RowData(1), 0);
    DataValueType cell;
    repository->GetValue(2, 2, cell);
    EXPECT_TRUE(cell.Value.IsEmpty());
}

TEST_F(GridTest, CursorTakesOnlyExistingRowsAndFields) {
    JxRepository repository;
    // Without any field even field 1 is refused, silently, and the cursor stays at 0.
    repository.setCurrentField(1);
    EXPECT_EQ(repository.CurrentField(), 0);
    repository.Fields()->Add("A", jxNumeric, 5);
    repository.Fields()->Add("B", jxNumeric, 5);
    repository.SetValue(3, 1, Cell(1.0));
    struct Case {
        int32_t value;
        int32_t record, field;
    };
    // Starting from record 2 and field 2 each time.
    for (Case c : {Case{0, 2, 2}, Case{1, 1, 1}, Case{3, 3, 2}, Case{4, 2, 2}, Case{-1, 2, 2}}) {
        repository.setCurrentRecord(2);
        repository.setCurrentField(2);
        repository.setCurrentRecord(c.value);
        repository.setCurrentField(c.value);
        EXPECT_EQ(repository.CurrentRecord(), c.record) << c.value;
        EXPECT_EQ(repository.CurrentField(), c.field) << c.value;
    }
}

TEST_F(GridTest, WindowSettingsInvalidateOnlyWhenTheyChange) {
    auto repository = WithNumericFields(2);
    struct Case {
        const char* name;
        std::function<void(JxRepository&)> write;
        bool invalidates;
    };
    // The cases share one repository and run in order: each "same" case writes the starting value
    // and so must come before the "new" case that changes it. The multipliers have no such test
    // for equality; writing the 3 already in place still makes the results invalid.
    const Case cases[] = {
        {"LimitMax same", [](JxRepository& r) { r.setLimitMax(100); }, false},
        {"LimitMax new", [](JxRepository& r) { r.setLimitMax(90); }, true},
        {"LimitMin same", [](JxRepository& r) { r.setLimitMin(20); }, false},
        {"LimitMin new", [](JxRepository& r) { r.setLimitMin(21); }, true},
        {"LimitPercent same", [](JxRepository& r) { r.setLimitPercent(20); }, false},
        {"LimitPercent new", [](JxRepository& r) { r.setLimitPercent(25); }, true},
        {"multiplier same", [](JxRepository& r) { r.setControlLimitMultiplier(3); }, true},
        {"multiplier new", [](JxRepository& r) { r.setSpecLimitMultiplier(5); }, true},
    };
    for (const Case& c : cases) {
        // Marked valid again for each case, so that an invalid mark left by the case before is not
        // taken for the work of this one.
        MarkAllValid(*repository);
        c.write(*repository);
        for (int32_t field = 1; field <= 2; ++field)
            for (int32_t selection = 1; selection <= 4; ++selection)
                EXPECT_EQ(IsInvalid(*repository, field, selection), c.invalidates) << c.name;
    }
}

TEST_F(GridTest, MultipliersRewriteTheirTwoStatisticCaptions) {
    struct Case {
        std::function<void(JxRepository&, double)> write;
        jxDataStatTypeConstants upper, lower;
    };
    const Case cases[] = {
        {[](JxRepository& r, double k) { r.setWarningLimitMultiplier(k); }, DST_CALCUWL, DST_CALCLWL},
        {[](JxRepository& r, double k) { r.setControlLimitMultiplier(k); }, DST_CALCUCL, DST_CALCLCL},
        {[](JxRepository& r, double k) { r.setSpecLimitMultiplier(k); }, DST_CALCUSL, DST_CALCLSL},
    };
    for (const Case& c : cases) {
        JxRepository repository;
        // The starting abbreviation is in another form, "+3S", than the "Avg + 2S" that a setter
        // writes. The captions take the new form only once a multiplier has been written.
        EXPECT_EQ(repository.StatProps()->Item(DST_CALCUCL)->Abbreviation(), "+3S");
        c.write(repository, 2);
        auto props = repository.StatProps();
        EXPECT_EQ(props->Item(c.upper)->Description(), "Average + 2S");
        EXPECT_EQ(props->Item(c.upper)->Abbreviation(), "Avg + 2S");
        EXPECT_EQ(props->Item(c.lower)->Description(), "Average - 2S");
        EXPECT_EQ(props->Item(c.lower)->Abbreviation(), "Avg - 2S");
        // A second write replaces the caption in full, and a multiplier with a fraction shows it.
        c.write(repository, 4.5);
        EXPECT_EQ(props->Item(c.upper)->Description(), "Average + 4.5S");
        EXPECT_EQ(props->Item(c.lower)->Abbreviation(), "Avg - 4.5S");
    }
    JxRepository repository;
    repository.setWarningLimitMultiplier(2);
    // Writing the warning multiplier leaves the captions of the control limits, and the separate
    // limit captions, as they were.
    EXPECT_EQ(repository.StatProps()->Item(DST_CALCUCL)->Description(), "Upper Process Capability (+3S)");
    EXPECT_EQ(repository.LimitProps()->Item(LNC_UWL)->Caption(), "UWL");
}

TEST_F(GridTest, ScriptsReachEveryPropertyByItsName) {
    JxRepository repository;
    const auto& table = JxRepository::Properties();
    // Names are matched without regard to case, which "TITLE" here and "recordcount" below rely
    // on.
    const ScriptProperty<JxRepository>* title = FindScriptProperty(table, "TITLE");
    ASSERT_NE(title, nullptr);
    title->let(repository, vb::Variant("Line 2"));
    EXPECT_EQ(repository.Title(), "Line 2");
    // The text "2" is converted to a number on the way in. The changed abbreviation shows that the
    // script route has the same side effects as calling the setter.
    FindScriptProperty(table, "WarningLimitMultiplier")->let(repository, vb::Variant("2"));
    EXPECT_EQ(repository.WarningLimitMultiplier(), 2);
    EXPECT_EQ(repository.StatProps()->Item(DST_CALCUWL)->Abbreviation(), "Avg + 2S");
    // A property that scripts may only read has no let function, so a caller must test for null
    // before writing. An unknown name gives a null entry.
    EXPECT_EQ(FindScriptProperty(table, "recordcount")->let, nullptr);
    EXPECT_EQ(FindScriptProperty(table, "NullValue")->get(repository).get<double>(), -9E+99);
    EXPECT_EQ(FindScriptProperty(table, "NoSuchMember"), nullptr);
}

TEST_F(GridTest, RangesReplacedByNoneLeaveTheGridWorking) {
    auto repository = WithNumericFields(1);
    // Growth, deletion and Clear each adjust the ranges elsewhere in these tests, so each of them
    // has to cope with there being no ranges at all.
    repository->setTibSelections(nullptr);
    repository->SetValue(2, 1, Cell(1.0));
    repository->DeleteRecord(1);
    repository->Clear();
    EXPECT_EQ(repository->RecordCount(), 0);
}

}  // namespace
}  // namespace jxrep::testing
