/*
 * Drives the class as a script would, from registration through creation by name to calls with
 * Variant arguments, and checks the type as well as the value of the UCI results.
 */
#include <gtest/gtest.h>

#include "mathtables/JXMathClass.h"
#include "platform/com/ClassFactory.h"

namespace {

// Other libraries and scripts reach the class by name and call its members by name.
TEST(JXMathClass, CreatedByProgramIdentifierAndCalledByName) {
    // Has to come before CreateObject, which finds the class by its registered identifier.
    jxmath::RegisterJXMathClass();
    com::DispatchPtr math = com::CreateObject("JXMath.JXMathClass");
    ASSERT_TRUE(math);
    EXPECT_EQ(math->TypeName(), "JXMathClass");

    vb::Variant bound = com::CallMethod(*math, "UCI", {vb::Variant(int32_t{2}), vb::Variant(0.0)});
    ASSERT_TRUE(bound.holds<double>());
    EXPECT_EQ(bound.get<double>(), 0.877602928173325);
    // The lower-case name shows that member look-up ignores case.
    vb::Variant none = com::CallMethod(*math, "uci", {vb::Variant(int32_t{1}), vb::Variant(5.0)});
    EXPECT_TRUE(none.holds<int16_t>());

    EXPECT_EQ(
        com::CallMethod(*math, "GetTableF", {vb::Variant(int32_t{1}), vb::Variant(int32_t{1})}).get<double>(),
        161.446224);
    EXPECT_EQ(com::CallMethod(*math, "GetTableZ", {vb::Variant(1.0)}).get<double>(), 0.1587);
}

}  // namespace
