/*
 * Feeds small three-column recordsets to TransposeRecords and compares the pivoted table it
 * returns with expected text, then checks the recordset itself through its script members and its
 * C++ row access. Input builds the recordset from literal rows and Describe turns a result back
 * into lines, so a case reads as input rows followed by printed rows. A transposition that
 * succeeds closes its input, while the failures checked here leave it open, so several tests look
 * at State afterwards.
 */
#include "tool/database/Transpose.h"

#include <gtest/gtest.h>

#include "platform/com/Dispatch.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "tool/testing/ErrorNumber.h"

namespace {

using vb::Variant;
using Rows = std::vector<std::vector<Variant>>;

// A date is a count of days, so the time goes in as a fraction of 86400 seconds: At(8, 1) adds
// 28860 / 86400. Fractional seconds let a case place two stamps inside the same second.
Variant At(int hour, int minute, double second = 0) {
    return Variant::FromDate(vb::DateSerial(2024, 3, 1) + (hour * 3600 + minute * 60 + second) / 86400.0);
}
Variant T(const char* text) {
    return Variant(std::string(text));
}

// Renders the header and then the rows, with "|" after each cell. A cell that holds a double
// prints bare and anything else prints in quotes, so 2 and '2' tell a converted number from text,
// and '' is a cell that has no value yet. The cursor is left at the end of the table.
std::vector<std::string> Describe(const std::shared_ptr<jxtool::DbRecordset>& table) {
    std::vector<std::string> lines;
    std::string header;
    for (const std::string& name : table->Columns()) header += name + "|";
    lines.push_back(header);
    for (table->MoveFirst(); !table->EOF_(); table->MoveNext()) {
        std::string line = vb::Format(table->ValueAt(0), "hh:mm:ss") + "|";
        for (size_t c = 1; c < table->Columns().size(); ++c) {
            const Variant& v = table->ValueAt(static_cast<int32_t>(c));
            line += v.holds<double>() ? vb::CStr(v) : "'" + vb::CStr(v) + "'";
            line += "|";
        }
        lines.push_back(line);
    }
    return lines;
}

std::shared_ptr<jxtool::DbRecordset> Input(Rows rows) {
    return std::make_shared<jxtool::DbRecordset>(std::vector<std::string>{"Stamp", "Name", "Reading"},
                                                 std::move(rows));
}

// Each new stamp opens a row that starts from the values of the row before. The cases also fix
// that numeric text comes out as a double ("2" prints as 2), that a Null leaves the carried value
// in place, that "a" and "A" are separate columns, and that 08:00 coming back after 08:01 opens a
// third row instead of reopening the first.
TEST(Transpose, CarriesValuesForwardAndStartsARowAtEachNewStamp) {
    struct Case {
        const char* what;
        Rows input;
        std::vector<std::string> table;
    } cases[] = {
        {"carried values",
         {{At(8, 0), T("A"), Variant(1.0)},
          {At(8, 0), T("B"), T("2")},
          {At(8, 1), T("A"), Variant(int32_t{3})},
          {At(8, 2), T("B"), T("x")}},
         {"Stamp|A|B|", "08:00:00|1|2|", "08:01:00|3|2|", "08:02:00|3|'x'|"}},
        {"late category and a Null",
         {{At(8, 0), T("A"), Variant(1.0)},
          {At(8, 1), T("B"), Variant(5.0)},
          {At(8, 2), T("B"), Variant::Null()}},
         {"Stamp|A|B|", "08:00:00|1|''|", "08:01:00|1|5|", "08:02:00|1|5|"}},
        {"a stamp that comes back",
         {{At(8, 0), T("a"), Variant(1.0)},
          {At(8, 1), T("A"), Variant(2.0)},
          {At(8, 0), T("a"), Variant(3.0)}},
         {"Stamp|a|A|", "08:00:00|1|''|", "08:01:00|1|2|", "08:00:00|3|2|"}},
        {"cells without a value of their own take the row before's",
         {{At(8, 0), T("A"), Variant(1.0)},
          {At(8, 0), T("B"), T("x")},
          {At(8, 1), T("C"), Variant(7.0)},
          {At(8, 1), T("A"), Variant::Null()},
          {At(8, 2), T("B"), T("y")},
          {At(8, 2), T("B"), Variant::Null()},
          {At(8, 3), T("A"), Variant(2.0)},
          {At(8, 3), T("A"), T("3")}},
         {"Stamp|A|B|C|", "08:00:00|1|'x'|''|", "08:01:00|1|'x'|7|", "08:02:00|1|'y'|7|",
          "08:03:00|3|'y'|7|"}},
        {"fractions of a second",
         {{At(8, 0, 0.2), T("A"), Variant(1.0)}, {At(8, 0, 0.4), T("A"), Variant(2.0)}},
         {"Stamp|A|", "08:00:00|2|"}},
    };
    for (const Case& c : cases) {
        // Input receives a copy of the rows, so c.input still has its full size when the steps are
        // compared with it below.
        auto input = Input(c.input);
        int steps = 0;
        // The callback runs once for each input row, including rows that share a stamp or hold
        // Null. The first case therefore counts 4 steps for 3 table rows.
        auto table = jxtool::TransposeRecords(input, [&steps] { ++steps; });
        ASSERT_TRUE(table) << c.what;
        EXPECT_EQ(Describe(table), c.table) << c.what;
        EXPECT_EQ(steps, static_cast<int>(c.input.size())) << c.what;
        EXPECT_EQ(input->State(), jxtool::DbRecordset::kStateClosed) << c.what;
    }
}

// Describe prints hh:mm:ss and would hide a leftover fraction, so this compares the date number
// itself: 08:00:00.4 has to come back equal to 08:00:00.
TEST(Transpose, StampsHoldWholeSeconds) {
    auto table = jxtool::TransposeRecords(Input({{At(8, 0, 0.4), T("A"), Variant(1.0)}}), {});
    table->MoveFirst();
    ASSERT_TRUE(table->ValueAt(0).holds<vb::Date>());
    EXPECT_DOUBLE_EQ(vb::CDate(table->ValueAt(0)), vb::CDate(At(8, 0)));
}

// No recordset and a recordset without rows both give a null table, not an empty one. A missing
// third column and a Null stamp raise vb::Error instead, and the narrow input stays open because
// the work did not finish.
TEST(Transpose, NothingForNoRowsAndTheDataLayersErrorsPassOn) {
    EXPECT_EQ(jxtool::TransposeRecords(nullptr, {}), nullptr);
    EXPECT_EQ(jxtool::TransposeRecords(Input({}), {}), nullptr);
    auto narrow = std::make_shared<jxtool::DbRecordset>(std::vector<std::string>{"Stamp", "Name"},
                                                        Rows{{At(8, 0), T("A")}});
    EXPECT_THROW(jxtool::TransposeRecords(narrow, {}), vb::Error);
    EXPECT_EQ(narrow->State(), jxtool::DbRecordset::kStateOpen);
    EXPECT_THROW(jxtool::TransposeRecords(Input({{Variant::Null(), T("A"), Variant(1.0)}}), {}), vb::Error);
}

// Categories become column names, so an empty one has no name to give and "Stamp" would clash with
// the first column. The bad category sits in the second row, after a valid one, so the input must
// stay open even when the failure comes partway through.
TEST(Transpose, ACategoryThatCannotNameAColumnRaises5AndLeavesTheInputOpen) {
    const struct {
        const char* what;
        Variant category;
    } cases[] = {{"empty", T("")}, {"the stamp column's name", T("Stamp")}};
    for (const auto& c : cases) {
        auto input = Input({{At(8, 0), T("A"), Variant(1.0)}, {At(8, 1), c.category, Variant(2.0)}});
        EXPECT_EQ(jxtooltest::ErrorNumberOf([&] { jxtool::TransposeRecords(input, {}); }),
                  vb::err::InvalidProcedureCall)
            << c.what;
        EXPECT_EQ(input->State(), jxtool::DbRecordset::kStateOpen) << c.what;
    }
}

// Positions count from 0 here, so Item(2) is the third column, Reading, and names match ignoring
// case.
TEST(DbRecordset, ScriptMembersReadForwardByPositionOrName) {
    auto rs = Input({{At(8, 0), T("A"), Variant(1.0)}, {At(8, 1), T("B"), Variant(2.0)}});
    EXPECT_EQ(vb::CLng(com::GetProperty(*rs, "RecordCount")), 2);
    com::DispatchPtr fields = com::AsDispatch(com::GetProperty(*rs, "Fields"));
    EXPECT_EQ(vb::CLng(com::GetProperty(*fields, "Count")), 3);
    com::DispatchPtr byName = com::AsDispatch(com::CallMethod(*fields, "Item", {T("name")}));
    EXPECT_EQ(vb::CStr(com::GetProperty(*byName, "Name")), "Name");
    EXPECT_EQ(vb::CStr(com::GetProperty(*byName, "Value")), "A");
    com::CallMethod(*rs, "MoveNext");
    // The Fields object was fetched before MoveNext, yet it now gives 2.0 from the second row: it
    // follows the cursor and does not keep the row it was fetched on.
    com::DispatchPtr second = com::AsDispatch(com::CallMethod(*fields, "Item", {Variant(int32_t{2})}));
    EXPECT_EQ(vb::CDbl(com::GetProperty(*second, "Value")), 2.0);
    com::CallMethod(*rs, "MoveNext");
    EXPECT_TRUE(vb::CBool(com::GetProperty(*rs, "EOF")));
    using jxtooltest::ErrorNumberOf;
    // A field object outlives its row: reading it past the end raises 3021. Position 3 is one past
    // the last column and raises 3265, and once the recordset is closed even EOF raises 3704.
    EXPECT_EQ(ErrorNumberOf([&] { com::GetProperty(*second, "Value"); }), 3021);
    EXPECT_EQ(ErrorNumberOf([&] { com::CallMethod(*fields, "Item", {Variant(int32_t{3})}); }), 3265);
    com::CallMethod(*rs, "Close");
    EXPECT_EQ(vb::CLng(com::GetProperty(*rs, "State")), 0);
    EXPECT_EQ(ErrorNumberOf([&] { com::GetProperty(*rs, "EOF"); }), 3704);
}

TEST(DbRecordset, WholeRowsReadForwardToTheEnd) {
    auto rs = Input({{At(8, 0), T("A"), Variant(1.0)}, {At(8, 1), T("B"), Variant(2.0)}});
    std::vector<std::string> seen;
    // The pointer addresses the values of one row by column, and NextRow returns null on moving
    // past the last row, which ends the loop.
    for (const Variant* row = rs->CurrentRow(); row; row = rs->NextRow())
        seen.push_back(vb::CStr(row[1]) + vb::CStr(row[2]));
    EXPECT_EQ(seen, (std::vector<std::string>{"A1", "B2"}));
    EXPECT_TRUE(rs->EOF_());
    using jxtooltest::ErrorNumberOf;
    // The step that reached the end returned null; one more step from there raises 3021. On a
    // recordset that never had rows, CurrentRow gives null and does not raise.
    EXPECT_EQ(ErrorNumberOf([&] { rs->NextRow(); }), 3021);
    rs->Close();
    EXPECT_EQ(ErrorNumberOf([&] { rs->CurrentRow(); }), 3704);
    EXPECT_EQ(jxtool::DbRecordset({"Stamp"}, {}).CurrentRow(), nullptr);
}

}  // namespace
