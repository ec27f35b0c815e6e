#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "mathtables/generator/TableSources.h"

namespace {

// The folder's sources lie two levels above its test data.
std::string ReadSource(const std::string& name) {
    std::string folder = JX_TEST_DATA;
    folder.resize(folder.rfind("/tests/data"));
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The kept tables are exactly what the generator writes: nobody edited them by hand.
TEST(GeneratedTables, MatchTheGenerator) {
    EXPECT_EQ(ReadSource("FtableData.inc"), jxmath::generator::FtableSource());
    EXPECT_EQ(ReadSource("ZtableData.inc"), jxmath::generator::ZtableSource());
}

}  // namespace
