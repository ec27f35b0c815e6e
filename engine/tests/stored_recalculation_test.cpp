// Storing a record and recalculating it: the values the recalculation leaves on disk and what the
// call reports of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "engine/StoredRecalculation.h"
#include "engine/tests/EngineTestSupport.h"
#include "platform/vb/Strings.h"
#include "testing/TempFolder.h"

namespace {

using jxaccess::JXaccess;
using jxaccess::LookBack;
using jxaccess::StoredRecord;

// 63-byte records of Date, Time, an entered X, Double = X * 2 and Sum = X of this and the previous
// record; 32-byte records of Date, Time and X alone without them.
std::string Template(bool formulas) {
    std::vector<std::string> lines{
        "[GENERAL]", "TITLE=Calc", "[SYSTEM]", formulas ? "RECORDLEN=63" : "RECORDLEN=32",
        "[FIELD]",   "NAME=Date",  "TYPE=T",   "LENGTH=8",
        "[FIELD]",   "NAME=Time",  "TYPE=T",   "LENGTH=8",
        "[FIELD]",   "NAME=X",     "TYPE=N",   "LENGTH=7",
        "DECIMALS=2"};
    if (formulas) {
        for (const char* line :
             {"[FIELD]", "NAME=Double", "TYPE=C", "LENGTH=7", "DECIMALS=2", "CALC=V3*2", "[FIELD]",
              "NAME=Sum", "TYPE=C", "LENGTH=8", "DECIMALS=2", "CALC=@MSUM[V3,2]"})
            lines.push_back(line);
    }
    return enginetest::CrLf(lines);
}

class StoredRecalculationTest : public ::testing::Test {
protected:
    void Open(JXaccess& a, bool formulas = true) {
        if (!std::filesystem::exists(temp / "app/calc.jxt")) temp.Write("app/calc.jxt", Template(formulas));
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant((temp / "app" / "calc").string()));
        ASSERT_TRUE(a.FileExists());
    }
    static void Fill(JXaccess& a, const std::string& x, const std::string& time = "08:00:00") {
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant("20261201"));
        a.setValue(vb::Variant(2), vb::Variant(time));
        a.setValue(vb::Variant(3), vb::Variant(x));
    }
    // Field `field` of record n as stored.
    static std::string Stored(const std::string& path, int32_t n, int field) {
        JXaccess reader;
        reader.OpenFile(vb::Variant(path));
        reader.GetRecord(vb::Variant(n));
        return vb::Trim(vb::CStr(reader.GetFieldText(field)));
    }
    std::string App() const { return (temp / "app" / "calc").string(); }

    jxtest::TempFolder temp;
};

TEST_F(StoredRecalculationTest, ARunOfAppendsStoresEachRecordRecalculated) {
    struct Case {
        std::string x;
        std::string doubled, sum;
    };
    const std::vector<Case> cases = {{"1", "2.00", "1.00"}, {"2", "4.00", "3.00"}, {"4", "8.00", "6.00"}};
    JXaccess a;
    Open(a);
    for (size_t i = 0; i < cases.size(); ++i) {
        Fill(a, cases[i].x);
        const int32_t n = static_cast<int32_t>(i) + 1;
        const StoredRecord stored = jxaccess::AppendRecalculated(a, jxaccess::LookBackInRun(n));
        EXPECT_EQ(stored.recordNo, n);
        EXPECT_TRUE(stored.recalculated);
        EXPECT_TRUE(stored.rewritten);
    }
    a.CloseFile();
    for (size_t i = 0; i < cases.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i) + 1;
        EXPECT_EQ(Stored(App(), n, 4), cases[i].doubled) << "record " << n;
        EXPECT_EQ(Stored(App(), n, 5), cases[i].sum) << "record " << n;
    }
}

TEST_F(StoredRecalculationTest, WhatTheCallReportsOfEachKindOfRecord) {
    struct Case {
        std::string what;
        bool formulas;
        std::function<bool(JXaccess&, int32_t)> beforeRewrite;  // unset: none
        StoredRecord expected;
        std::string storedX, storedDouble;
    };
    const std::vector<Case> cases = {
        {"an application without formulas is stored once", false, {}, {1, false, false}, "1.50", ""},
        {"a step that changes the record has it stored again",
         false,
         [](JXaccess& a, int32_t) {
             a.setValue(vb::Variant(3), vb::Variant("7"));
             return true;
         },
         {1, false, true},
         "7.00",
         ""},
        {"a step that refuses keeps the record as first appended",
         true,
         [](JXaccess&, int32_t) { return false; },
         {1, true, false},
         "1.50",
         ""},
        {"a step sees the recalculated record and its number",
         true,
         [](JXaccess& a, int32_t n) { return n == 1 && vb::Trim(vb::CStr(a.GetFieldText(4))) == "3.00"; },
         {1, true, true},
         "1.50",
         "3.00"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(temp / "app");
        JXaccess a;
        Open(a, c.formulas);
        Fill(a, "1.5");
        jxaccess::StoreSteps steps;
        if (c.beforeRewrite) steps.beforeRewrite = [&](int32_t n) { return c.beforeRewrite(a, n); };
        const StoredRecord stored = jxaccess::AppendRecalculated(a, LookBack::SetUp, steps);
        a.CloseFile();
        EXPECT_EQ(stored.recordNo, c.expected.recordNo) << c.what;
        EXPECT_EQ(stored.recalculated, c.expected.recalculated) << c.what;
        EXPECT_EQ(stored.rewritten, c.expected.rewritten) << c.what;
        EXPECT_EQ(Stored(App(), 1, 3), c.storedX) << c.what;
        if (c.formulas) {
            EXPECT_EQ(Stored(App(), 1, 4), c.storedDouble) << c.what;
        }
    }
}

TEST_F(StoredRecalculationTest, ARecordAlreadyRecalculatedIsNotWrittenAgain) {
    JXaccess a;
    Open(a);
    Fill(a, "2");
    jxaccess::AppendRecalculated(a);
    const StoredRecord again = jxaccess::RecalculateStored(a);
    EXPECT_EQ(again.recordNo, 1);
    EXPECT_TRUE(again.recalculated);
    EXPECT_FALSE(again.rewritten);
}

// The number comes from the append itself, not from the count: another writer's records may stand
// between this writer's.
TEST_F(StoredRecalculationTest, TheRecordNumberIsThisWritersAppend) {
    JXaccess a, b;
    Open(a);
    Open(b);
    Fill(a, "1");
    EXPECT_EQ(jxaccess::AppendRecalculated(a).recordNo, 1);
    Fill(b, "2");
    EXPECT_EQ(jxaccess::AppendRecalculated(b).recordNo, 2);
    Fill(a, "4");
    const StoredRecord third = jxaccess::AppendRecalculated(a);
    EXPECT_EQ(third.recordNo, 3);
    a.CloseFile();
    b.CloseFile();
    EXPECT_EQ(Stored(App(), 3, 5), "6.00");
}

TEST_F(StoredRecalculationTest, TheDateCheckHoldsForTheAppendAloneAndIsPutBack) {
    JXaccess a;
    Open(a);
    Fill(a, "1", "09:00:00");
    jxaccess::AppendRecalculated(a);
    Fill(a, "2", "08:00:00");
    jxaccess::AppendRecalculated(a, LookBack::MoveOn, {true, {}});
    EXPECT_FALSE(a.CheckDatesBeforeWrite());
    Fill(a, "4", "07:00:00");
    jxaccess::AppendRecalculated(a, LookBack::MoveOn);
    a.CloseFile();
    EXPECT_EQ(Stored(App(), 2, 2), "09:00:00");
    EXPECT_EQ(Stored(App(), 3, 2), "07:00:00");
}

TEST_F(StoredRecalculationTest, AChangedRecordCarriesOnToTheRecordsThatLookBackAtIt) {
    JXaccess a;
    Open(a);
    for (const char* x : {"1", "2", "4"}) {
        Fill(a, x);
        jxaccess::AppendRecalculated(a, LookBack::MoveOn);
    }
    a.GetRecord(vb::Variant(2));
    a.setValue(vb::Variant(3), vb::Variant("5"));
    a.PutRecord(vb::Variant(2));
    EXPECT_TRUE(jxaccess::RecalculateStored(a).rewritten);
    EXPECT_EQ(jxaccess::RecalculateFollowing(a, 2), 1);
    a.CloseFile();
    EXPECT_EQ(Stored(App(), 2, 5), "6.00");
    EXPECT_EQ(Stored(App(), 3, 5), "9.00");
}

}  // namespace
