#include <gtest/gtest.h>

#include "platform/vb/Format.h"
#include "select/CellFormat.h"

namespace jxselect {
namespace {

// The prepared pictures write what Format writes.
TEST(CellFormatTest, WritesWhatFormatWrites) {
    const std::vector<double> values = {0,    0.5,   -0.5,     1.005,  2.675,   9.5,     -12.345, 999.994,
                                        1e-7, -1e-7, 123456.7, 0.125,  -0.0049, 42,      7.25,    1e14 + 0.25,
                                        -3.5, 0.995, 10.4,     100.01, -99.99,  12.5e-3, 1.5,     2.5};
    for (const char* pattern :
         {"####0", "0", "##0.00", ".00", "####0.000", "0.0", "#", "0.00;(0.00)", "#,##0.00"}) {
        const CellFormat format(pattern);
        for (double v : values)
            EXPECT_EQ(format.Apply(vb::Variant(v)), vb::Format(vb::Variant(v), pattern))
                << pattern << " " << v;
    }
    EXPECT_EQ(CellFormat("##0.00").Apply(vb::Variant("text")), "text");
}

}  // namespace
}  // namespace jxselect
