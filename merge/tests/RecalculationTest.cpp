/*
 * Checks the engine's decision on whether an application needs recalculating against what
 * recalculation really does to its data file. Each case builds four records, runs
 * RecalculateStored over all of them whatever Recalculates answered, and compares the bytes before
 * and after.
 */
#include "engine/StoredRecalculation.h"
#include "merge/tests/MergeFixture.h"
#include "platform/fs/File.h"

namespace jxmerge::testing {
namespace {

class RecalculationTest : public MergeFixture {};

// Leaving the recalculation out must never change a stored byte: wherever it is left out, running it
// leaves the records as they were.
TEST_F(RecalculationTest, LeftOutOnlyWhereItChangesNothing) {
    const struct {
        const char* name;
        std::vector<Variable> variables;
        bool recalculates;
    } cases[] = {
        {"texts and numbers", {{"Lot", "T", 6}, {"Temp", "N", 6, 2}, {"Count", "N", 4}}, false},
        {"attributes and readings", {{"Units", "A", 6, 1}, {"Reading", "R", 7, 3}}, false},
        {"no variables beyond the stamp", {}, false},
        {"a calculated variable", {{"Temp", "N", 6, 2}, {"Double", "C", 7, 2, "V3*2"}}, true},
    };
    for (const auto& c : cases) {
        std::vector<Row> rows;
        for (int i = 0; i < 4; ++i) {
            std::vector<vb::Variant> values;
            // In row 1 of the calculated case Temp is 1.25 and Double is stored as 2.25, while
            // V3*2 gives 2.5. The stored value is wrong on purpose, so recalculating has something
            // to change.
            for (size_t v = 0; v < c.variables.size(); ++v)
                values.push_back(c.variables[v].type == "T" ? vb::Variant("L" + std::to_string(i))
                                                            : vb::Variant(1.25 * i + static_cast<double>(v)));
            rows.push_back({"2005-01-02", "0" + std::to_string(i) + ":00:00", values});
        }
        const std::string path = CreateApplication("app", "App", c.variables, rows);
        const std::string data = Path("app.jxd");
        const std::string before = files::ReadAllBytes(data);
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(path));
        EXPECT_EQ(jxaccess::Recalculates(a), c.recalculates) << c.name;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            // The first record sets up the look-back and later ones move it on, so records must be
            // visited in order from 1.
            jxaccess::RecalculateStored(a, n == 1 ? jxaccess::LookBack::SetUp : jxaccess::LookBack::MoveOn);
        }
        a.CloseFile();
        // Tests both directions: bytes must stay equal where Recalculates says no, and must differ
        // where it says yes.
        EXPECT_EQ(files::ReadAllBytes(data) == before, !c.recalculates) << c.name;
    }
}

}  // namespace
}  // namespace jxmerge::testing
