/*
 * Checks the F table from several sides: selected cells to the last digit, the binning of
 * arguments between tabulated points, printed textbook values and the quantile worked out by the
 * generator. Ftable takes the denominator first but FQuantile95 the numerator first, so the calls
 * swap the pair. Numerator 999 means infinity in the table and has to be passed to the generator
 * as 0. A last check on the order within each column would expose rows that had changed places.
 */
#include <gtest/gtest.h>

#include "mathtables/Ftable.h"
#include "mathtables/JXMathClass.h"
#include "mathtables/generator/TableSources.h"

namespace {

using jxmath::Ftable;

// Arguments in the order Ftable takes them, with the value it must return.
struct Cell {
    int32_t df1;  // denominator
    int32_t df2;  // numerator
    double value;
};

TEST(Ftable, PublishedCellsAreVerbatim) {
    const Cell cells[] = {
        {1, 1, 161.446224},     {1, 2, 199.499482},    {1, 5, 230.160367},     {1, 10, 241.881935},
        {1, 24, 249.052391},    {1, 120, 253.254257},  {1, 999, 254.316546},   {2, 1, 18.5127647},
        {2, 2, 19.0000264},     {2, 5, 19.2962943},    {2, 10, 19.395884},     {2, 24, 19.4540917},
        {2, 120, 19.4872882},   {2, 999, 19.4957011},  {5, 1, 6.60787691},     {5, 2, 5.78614845},
        {5, 5, 5.05033881},     {5, 10, 4.73505679},   {5, 24, 4.52715199},    {5, 120, 4.39845849},
        {5, 999, 4.36500613},   {10, 1, 4.96459052},   {10, 2, 4.10281586},    {10, 5, 3.32583738},
        {10, 10, 2.97823988},   {10, 24, 2.7372522},   {10, 120, 2.58012278},  {10, 999, 2.53787391},
        {11, 10, 2.85362489},   {30, 1, 4.17088586},   {30, 2, 3.31583294},    {30, 5, 2.53355381},
        {30, 10, 2.16457963},   {30, 24, 1.88736138},  {30, 120, 1.68345338},  {30, 999, 1.62226499},
        {120, 1, 3.92012112},   {120, 2, 3.07177572},  {120, 5, 2.28985186},   {120, 10, 1.91046112},
        {120, 24, 1.60843783},  {120, 120, 1.3518866}, {120, 999, 1.25385746}, {999, 1, 3.85078636},
        {999, 2, 3.00472891},   {999, 5, 2.22306085},  {999, 10, 1.84016358},  {999, 24, 1.52823887},
        {999, 120, 1.23855237}, {999, 999, 1},
    };
    // Compared for equality, not within a tolerance, so a change in the last digit of a listed
    // cell fails.
    for (const Cell& c : cells) EXPECT_EQ(Ftable(c.df1, c.df2), c.value) << c.df1 << "," << c.df2;
}

TEST(Ftable, ArgumentsAreTakenDownToTheirBin) {
    // Arguments on and beside the bin edges. Numerator 11 falls to 10, so (11, 11) equals (11,
    // 10); 998 falls to 120 on both axes, and only from 999 on are the last row and column read.
    // (119, 23) goes to (60, 20).
    const Cell cells[] = {
        {0, 5, 0},
        {5, 0, 0},
        {-1, -1, 0},
        {1, 1, 161.446224},
        {1, 999, 254.316546},
        {1, 5000, 254.316546},
        {999, 1, 3.85078636},
        {1000000, 1, 3.85078636},
        {11, 10, 2.85362489},
        {11, 11, 2.85362489},
        {10, 11, 2.97823988},
        {998, 998, 1.3518866},
        {999, 999, 1},
        {35, 1, Ftable(30, 1)},
        {59, 59, Ftable(40, 40)},
        {119, 23, Ftable(60, 20)},
    };
    for (const Cell& c : cells) EXPECT_EQ(Ftable(c.df1, c.df2), c.value) << c.df1 << "," << c.df2;
    // Each pair holds the first and last value of a gap between columns: 13 and 14 read column 12,
    // 121 and 998 read column 120.
    for (int32_t df2 : {13, 14}) EXPECT_EQ(Ftable(7, df2), Ftable(7, 12));
    for (int32_t df2 : {16, 19}) EXPECT_EQ(Ftable(7, df2), Ftable(7, 15));
    for (int32_t df2 : {25, 29}) EXPECT_EQ(Ftable(7, df2), Ftable(7, 24));
    for (int32_t df2 : {121, 998}) EXPECT_EQ(Ftable(7, df2), Ftable(7, 120));
    // Shows that GetTableF keeps the argument order: with the two swapped, the cell (10, 11) would
    // give 2.97823988.
    EXPECT_EQ(jxmath::JXMathClass().GetTableF(11, 10), 2.85362489);
}

// Textbook upper 5 per cent points (two decimals); numerator first as textbooks print them.
TEST(Ftable, AgreesWithPrintedTables) {
    struct Printed {
        int32_t numerator;
        int32_t denominator;
        double value;
    };
    const Printed printed[] = {
        {3, 10, 3.71},   {4, 20, 2.87},  {2, 30, 3.32},  {5, 60, 2.37},  {8, 12, 2.85},  {6, 15, 2.79},
        {10, 20, 2.35},  {12, 24, 2.18}, {20, 40, 1.84}, {7, 9, 3.29},   {15, 25, 2.09}, {40, 60, 1.59},
        {60, 120, 1.43}, {9, 3, 8.81},   {1, 4, 7.71},   {30, 30, 1.84},
    };
    for (const Printed& p : printed) {
        // 0.005 is half a unit of the second decimal, the most that rounding to two places can
        // move a value.
        EXPECT_NEAR(Ftable(p.denominator, p.numerator), p.value, 0.005)
            << p.numerator << "," << p.denominator;
        EXPECT_NEAR(static_cast<double>(jxmath::generator::FQuantile95(p.numerator, p.denominator)), p.value,
                    0.005);
    }
}

TEST(Ftable, EveryCellIsWithinTheStatedToleranceOfTheExactQuantile) {
    for (int32_t row : jxmath::kFtableDenominators) {
        for (int32_t column : jxmath::kFtableNumerators) {
            if (row == 999 && column == jxmath::kFtableInfinite) continue;  // the corner holds 1
            int numerator = column == jxmath::kFtableInfinite ? 0 : column;
            // Only the column is mapped to infinity; row 999 is compared with the quantile at
            // exactly 999 degrees of freedom.
            double exact = static_cast<double>(jxmath::generator::FQuantile95(numerator, row));
            // Dividing makes the tolerance relative, as the cells run from about 254 down to
            // little more than 1.
            EXPECT_NEAR(Ftable(row, column) / exact, 1, 1.1e-5) << row << "," << column;
        }
    }
}

TEST(Ftable, ColumnsFallDownTheRows) {
    for (int32_t column : jxmath::kFtableNumerators) {
        for (size_t r = 1; r < jxmath::kFtableDenominators.size(); ++r) {
            // The comparison is strict, so equal neighbours fail too. The corner takes part here:
            // its 1 lies below the 1.25385746 of row 120.
            EXPECT_LT(Ftable(jxmath::kFtableDenominators[r], column),
                      Ftable(jxmath::kFtableDenominators[r - 1], column))
                << jxmath::kFtableDenominators[r] << "," << column;
        }
    }
}

}  // namespace
