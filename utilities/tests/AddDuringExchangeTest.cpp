// The add program, run as a second process, adding a record while a reorganise or a move puts new
// files in place of the application's: it meets the held write lock or the exchange itself, waits,
// and adds its record to the files that are in place afterwards, or says why it did not. It never
// ends with success while its record is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/JXaccess.h"
#include "utilities/ReorgClass.h"
#include "utilities/tests/AddProgram.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/MoveAll.h"

namespace jxutil::testing {
namespace {

class AddDuringExchangeTest : public ExportFixture {
protected:
    // Press1 with five records of 2004: the record the add program makes is the one of today.
    void Build() {
        std::vector<Row> rows;
        for (int i = 1; i <= 5; ++i)
            rows.push_back({"2004-03-01", "08:1" + std::to_string(i) + ":00", {vb::Variant(double(i))}});
        CreateApplication("Press1", {{"Width", "N", 8, 2}}, rows);
    }
    // Records of Press1 that are not of 2004.
    int AddedRecords() const {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path("Press1")));
        int added = 0;
        for (int32_t i = 1; i <= a.RecordCount(); ++i) {
            a.GetRecord(vb::Variant(i));
            added += !vb::CStr(a.Value(vb::Variant(int16_t{1}))).starts_with("2004-");
        }
        return added;
    }
};

TEST_F(AddDuringExchangeTest, TheRecordIsInTheApplicationOrTheProgramSaysWhyNot) {
    struct Case {
        const char* name;
        bool move;
        files::FileStep step;
        const char* pathEnd;  // the step at which the add program starts; the exchange waits there
    };
    const Case cases[] = {
        {"reorganise, its lock held", false, files::FileStep::Flush, "/$TEMP$Press1.jxd"},
        {"reorganise, its exchange running", false, files::FileStep::Rename, "/Press1.jxd"},
        {"move, its lock held", true, files::FileStep::Flush, "/$TEMP$Press1.jxd"},
        {"move, its exchange running", true, files::FileStep::Rename, "/Press1.jxd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        AddRun add;
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (add.pid < 0 && step == c.step && path.ends_with(c.pathEnd)) {
                add = StartAdd(Path("Press1.jxt"), Path("errors.txt"));
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            }
            return 0;
        });
        const auto started = std::chrono::steady_clock::now();
        if (c.move) {
            MoveAll(Path("Press1.jxt"), Path("Arch.jxt"), 0);
        } else {
            ReorgClass reorg;
            reorg.Template = Path("Press1.jxt");
            reorg.Execute();
        }
        files::SetFileStepHookForTesting({});
        ASSERT_GT(add.pid, 0);
        const int status = WaitFor(add);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
        const std::string errors = files::ReadAllBytes(Path("errors.txt"));
        EXPECT_EQ(status, 0) << errors;
        EXPECT_EQ(AddedRecords(), status == 0 ? 1 : 0) << errors;
        if (status != 0) {
            EXPECT_FALSE(errors.empty());
        }
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
    }
}

}  // namespace
}  // namespace jxutil::testing
