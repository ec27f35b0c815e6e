/*
 * Checks the numeric functions on Variants by the text of the result and, for Int, Fix, Abs and
 * Sgn, by its type too.
 */
#include "platform/vb/Math.h"

#include <gtest/gtest.h>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace {

using vb::Variant;

TEST(Math, IntFixAbsSgnKeepTheType) {
    struct Case {
        Variant (*fn)(const Variant&);
        Variant in;
        std::string out;
        vb::VarType type;
    };
    // Int goes down and Fix goes towards zero, so -2.5 gives -3 and -2. 32768 does not fit an
    // Integer, so Abs of -32768 widens to Long.
    const Case cases[] = {
        {vb::Int, Variant(-2.5), "-3", vb::VarType::Double},
        {vb::Fix, Variant(-2.5), "-2", vb::VarType::Double},
        {vb::Int, Variant(int16_t{7}), "7", vb::VarType::Integer},
        {vb::Abs, Variant(int32_t{-5}), "5", vb::VarType::Long},
        {vb::Abs, Variant(int16_t{-32768}), "32768", vb::VarType::Long},
        {vb::Sgn, Variant(-0.1), "-1", vb::VarType::Integer},
        {vb::Sgn, Variant("3"), "1", vb::VarType::Integer},
        {vb::Int, Variant(), "0", vb::VarType::Integer},
    };
    for (const Case& c : cases) {
        Variant r = c.fn(c.in);
        EXPECT_EQ(vb::CStr(r), c.out);
        EXPECT_EQ(r.Type(), c.type) << c.out;
    }
    EXPECT_TRUE(vb::Int(Variant::Null()).IsNull());
}

TEST(Math, HexOctAndRound) {
    // The subtype sets the width of a negative value: -1 has four digits as Integer and eight as
    // Long.
    EXPECT_EQ(vb::CStr(vb::Hex(Variant(int32_t{255}))), "FF");
    EXPECT_EQ(vb::CStr(vb::Hex(Variant(int16_t{-1}))), "FFFF");
    EXPECT_EQ(vb::CStr(vb::Hex(Variant(int32_t{-1}))), "FFFFFFFF");
    EXPECT_EQ(vb::CStr(vb::Hex(Variant(2.5))), "2");  // half to even before conversion
    EXPECT_EQ(vb::CStr(vb::Oct(Variant(int32_t{8}))), "10");
    EXPECT_EQ(vb::CStr(vb::Round(Variant(2.5))), "2");
    EXPECT_EQ(vb::CStr(vb::Round(Variant(3.5))), "4");
    EXPECT_EQ(vb::CStr(vb::Round(Variant(2.675), 2)), "2.68");
    // A negative count of places is an error here, while RoundHalfEven accepts one.
    EXPECT_THROW(vb::Round(Variant(1.0), -1), vb::Error);
}

}  // namespace
