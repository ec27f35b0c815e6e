/*
 * Checks how the rows of a sheet become a tree of popup items. Sheet builds an ImportState by
 * hand, and the import steps then work on that one state in turn. ImportWithkey builds the tree
 * from the keys in column 1; for rows without keys, ReorderMatrix first brings equal texts
 * together, ImportNokey builds and numbers the tree, and AutoGenKeys spreads the numbers out.
 * CopyItems finally fills a PopupClass from the imported tree. Dump and Column turn the tree and
 * the matrix into text for comparison.
 */
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "popup/ImportTree.h"

namespace {

using popup::ImportState;

// A sheet of text cells, rows and columns from 1.
ImportState Sheet(int16_t levels, int16_t values, const std::vector<std::vector<vb::Variant>>& rows) {
    // Column 1 holds the key, then comes one text per level, then the values after the first,
    // because the text of the lowest level is itself the first value. Two levels and two values
    // thus take 1 + 2 + 1 = 4 columns.
    ImportState state;
    state.PopupLevelCount = levels;
    state.PopupValueCount = values;
    // An empty row 0, and an empty cell 0 in each row below, let the indexes of the matrix agree
    // with sheet positions that count from 1.
    state.ImportMatrix.emplace_back();
    for (const auto& row : rows) {
        std::vector<vb::Variant> cells{vb::Variant()};
        cells.insert(cells.end(), row.begin(), row.end());
        // The widest row sets the column count; the placeholder cell is not counted.
        state.SheetColumnCount = std::max<int32_t>(state.SheetColumnCount, static_cast<int32_t>(row.size()));
        state.ImportMatrix.push_back(std::move(cells));
    }
    state.SheetRowCount = static_cast<int32_t>(rows.size());
    return state;
}

// Writes each item as 'key'[value][value]^parent key; with its children right after it. A top item
// has no ^ part, so a missing parent link shows up in the comparison.
std::string Dump(popup::PopupItems& items) {
    std::string text;
    for (const auto& item : items) {
        text += "'" + item->PopupKey() + "'";
        for (const auto& v : *item->Values()) text += "[" + v->Value() + "]";
        text += item->Parent() ? "^" + item->Parent()->PopupKey() : std::string();
        text += ";";
        text += Dump(*item->Children());
    }
    return text;
}

std::string Column(const ImportState& state, int column) {
    std::string text;
    for (int32_t r = 1; r <= state.SheetRowCount; ++r) text += popup::CellText(state.Cell(r, column)) + ",";
    return text;
}

vb::Variant T(const char* text) {
    return vb::Variant(text);
}

TEST(ImportTree, FormatbaseKey) {
    // The last pair of digits moves to the right end and blanks fill the gap: 1020 in six places
    // becomes "10  20". Blanks at the end of the input are ignored, and a key of full length stays
    // as it is.
    EXPECT_EQ(popup::FormatbaseKey("10", 6), "    10");
    EXPECT_EQ(popup::FormatbaseKey("1020  ", 6), "10  20");
    EXPECT_EQ(popup::FormatbaseKey("102030", 6), "102030");
}

TEST(ImportTree, KeyedRowsNameTheirAncestorsAndTheFirstRowGivesTheText) {
    // Key 0101 implies a parent 01, which takes its text A from this first row. The row 0103 comes
    // last and says Z, but the parent already exists, so Z is dropped and the item still joins its
    // siblings under 01.
    auto state = Sheet(2, 1,
                       {{T("0101"), T("A"), T("a1")},
                        {T("0102"), T("A"), T("a2")},
                        {T("0201"), T("B"), T("b1")},
                        {T("0103"), T("Z"), T("z1")}});
    ASSERT_TRUE(popup::ImportWithkey(state));
    EXPECT_EQ(Dump(*state.ImportItems),
              "'  01'[A];'0101'[a1]^  01;'0102'[a2]^  01;'0103'[z1]^  01;'  02'[B];'0201'[b1]^  02;");
}

TEST(ImportTree, KeyedUpperItemsGetEmptyFurtherValues) {
    // The 2.5 belongs to the lowest item. The parent made from the same row gets an empty second
    // value, so that both have as many values as the popup has fields.
    auto state = Sheet(2, 2, {{T("0101"), T("A"), T("a1"), vb::Variant(2.5)}});
    ASSERT_TRUE(popup::ImportWithkey(state));
    EXPECT_EQ(Dump(*state.ImportItems), "'  01'[A][];'0101'[a1][2.5]^  01;");
}

TEST(ImportTree, KeysOfOddOrUnequalLengthAreRefusedWithTheirMessage) {
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    // Each level takes two digits, so three characters cannot be divided into levels.
    auto odd = Sheet(2, 1, {{T("011"), T("A"), T("a")}});
    EXPECT_FALSE(popup::ImportWithkey(odd));
    // The first key sets the length to four; the second has two, is refused and appears as the
    // title of its message.
    auto unequal = Sheet(2, 1, {{T("0101"), T("A"), T("a")}, {T("01"), T("B"), T("b")}});
    EXPECT_FALSE(popup::ImportWithkey(unequal));
    const auto& shown = ui::headless::Log();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt,
              "Invalid Key! Please check that your keys conform to Jexline 5.0 Popup Key Standards");
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(shown[0].style, ui::vbOKOnly);
    EXPECT_EQ(shown[1].prompt,
              "Invalid Key! the Keys found in the excel sheet are not all the same size. Please check that "
              "your keys "
              "conform to Jexline 5.0 Popup Key Standards.");
    EXPECT_EQ(shown[1].title, "01");
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

TEST(ImportTree, UnkeyedRowsAreGroupedBuiltAndRenumbered) {
    auto state = Sheet(
        2, 1,
        {{T(""), T("Fruit"), T("Apple")}, {T(""), T("Veg"), T("Carrot")}, {T(""), T("Fruit"), T("Pear")}});
    popup::ReorderMatrix(state);
    // Pear moves up behind Apple because both are Fruit. ImportNokey can then number them 01 and
    // 02 under one parent.
    EXPECT_EQ(Column(state, 3), "Apple,Pear,Carrot,");
    ASSERT_TRUE(popup::ImportNokey(state));
    EXPECT_EQ(Dump(*state.ImportItems),
              "'  01'[Fruit];'0101'[Apple]^  01;'0102'[Pear]^  01;'  02'[Veg];'0201'[Carrot]^  02;");
    // Groups this small get a step of 10, so number 2 becomes 20, and Carrot, first under the
    // second parent, goes from 0201 to 2010.
    popup::AutoGenKeys(state);
    EXPECT_EQ(Dump(*state.ImportItems),
              "'  10'[Fruit];'1010'[Apple]^  10;'1020'[Pear]^  10;'  20'[Veg];'2010'[Carrot]^  20;");
}

TEST(ImportTree, GroupingIsStableByFirstAppearanceAndExact) {
    auto state = Sheet(2, 1,
                       {{T(""), T("A"), T("x")},
                        {T(""), T("B"), T("x")},
                        {T(""), T("A"), T("y")},
                        {T(""), T("a"), T("z")},
                        {T(""), T("B"), T("w")},
                        {T(""), T("B"), T("x")}});
    popup::ReorderMatrix(state);
    // Upper and lower case differ, so "a" forms a group of its own after A and B.
    EXPECT_EQ(Column(state, 2), "A,A,B,B,B,a,");
    // Grouping goes on within the second level: under B the two x rows come together ahead of w,
    // although w stood between them. Equal rows are kept, not merged.
    EXPECT_EQ(Column(state, 3), "x,y,x,x,w,z,");
}

// Each expected step is 99 divided by the number of siblings, rounded down and held at 10. Twelve
// siblings give 8, so the last key is 96; nine would give 11 but get 10, so the last is 90. Fifty
// siblings already leave a step of 1.
TEST(ImportTree, StepsFollowTheLargestSiblingGroupOfEachLevel) {
    const struct {
        int siblings;
        int16_t step;
    } cases[] = {{9, 10}, {12, 8}, {33, 3}, {50, 1}, {99, 1}};
    for (const auto& c : cases) {
        std::vector<std::vector<vb::Variant>> rows;
        for (int i = 0; i < c.siblings; ++i)
            rows.push_back({T(""), T("P"), vb::Variant("c" + std::to_string(i))});
        auto state = Sheet(2, 1, rows);
        ASSERT_TRUE(popup::ImportNokey(state));
        popup::AutoGenKeys(state);
        EXPECT_EQ(state.KeySteps[2], c.step) << c.siblings;
        // The rows share the one parent P, so level 1 has a single item and keeps the step 10,
        // whatever the number of children.
        EXPECT_EQ(state.KeySteps[1], 10);
        const auto& children = *state.ImportItems->Item(vb::Variant(int32_t{1}))->Children();
        EXPECT_EQ(
            children.Item(vb::Variant(children.Count()))->PopupKey(),
            "10" + std::string(c.step * c.siblings < 10 ? "0" : "") + std::to_string(c.step * c.siblings));
    }
}

TEST(ImportTree, TheHundredthItemUnderOneParentFails) {
    std::vector<std::vector<vb::Variant>> rows;
    // Two digits per level end at 99, so the hundredth child has no number left. The import raises
    // 457, the error for a key already in the collection, instead of returning false.
    for (int i = 0; i < 100; ++i) rows.push_back({T(""), T("P"), vb::Variant("c" + std::to_string(i))});
    auto state = Sheet(2, 1, rows);
    try {
        popup::ImportNokey(state);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 457);
    }
}

TEST(ImportTree, CopyLiftsTheFirstValueAllChildrenShareUnderABlankParent) {
    auto state = Sheet(2, 3,
                       {{T(""), T("Metal"), T("Iron"), T("Kg"), T("bar")},
                        {T(""), T("Metal"), T("Tin"), T("Kg"), T("bar")},
                        {T(""), T("Cloth"), T("Silk"), T("m"), T("roll")},
                        {T(""), T("Cloth"), T("Wool"), T("Kg"), T("roll")}});
    ASSERT_TRUE(popup::ImportNokey(state));
    popup::PopupClass target;
    popup::CopyItems(state, target, nullptr, nullptr);
    // Under Metal both Kg and bar are shared, but just the first of them, Kg, is lifted and the
    // next stays blank. Under Cloth the units m and Kg differ, so the first shared value is roll.
    // The children keep their own values.
    EXPECT_EQ(Dump(*target.Items()),
              "'  01'[Metal][Kg][ ];'0101'[Iron][Kg][bar]^  01;'0102'[Tin][Kg][bar]^  01;"
              "'  02'[Cloth][ ][roll];'0201'[Silk][m][roll]^  02;'0202'[Wool][Kg][roll]^  02;");
    EXPECT_EQ(
        target.Items()->Item(vb::Variant(int32_t{1}))->Children()->Item(vb::Variant(int32_t{1}))->Level(), 2);
}

TEST(ImportTree, CompanionValuesInPlainDecimal) {
    // Very large and very small numbers are written out in full, without an exponent. Text passes
    // through unchanged.
    EXPECT_EQ(popup::ValueText(vb::Variant(1e20)), "100000000000000000000");
    EXPECT_EQ(popup::ValueText(vb::Variant(0.1)), "0.1");
    EXPECT_EQ(popup::ValueText(vb::Variant(12.5)), "12.5");
    EXPECT_EQ(popup::ValueText(vb::Variant(1.5e-7)), "0.00000015");
    EXPECT_EQ(popup::ValueText(vb::Variant("x")), "x");
}

}  // namespace
