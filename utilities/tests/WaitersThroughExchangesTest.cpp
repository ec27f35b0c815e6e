// Writers that wait for an application's lock while another program puts a new set in place of its
// files: an export's Create New into it, and a maker of the whole application at its name
// (MakeApplication). The replacing program stays first at its journal, while the add program, an
// export Append and a reorganise begin and wait, then with the new data file in place and the new
// template not yet. Each waiting writer does its work on the new set once it is whole.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Leftovers.h"
#include "engine/NewApplication.h"
#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

class WaitersThroughExchangesTest : public WritersFixture {
protected:
    // In the forked replacer, before its work: at the first step on its journal it makes `reached`
    // and waits for `release`; at the rename of its new template into place it waits a moment,
    // with the new data file already there.
    static void HoldAtJournalAndTemplate(const std::string& name, const std::string& prefix,
                                         const std::string& reached, const std::string& release) {
        files::SetFileStepHookForTesting([=](files::FileStep step, const std::string& path) {
            if (!files::exists(reached) && path.find(name + ".jxj") != std::string::npos) {
                files::WriteAllBytes(reached, "reached");
                WaitForFile(release);
            }
            if (step == files::FileStep::Rename && path.ends_with("/" + prefix + name + ".jxt"))
                std::this_thread::sleep_for(kPause);
            return 0;
        });
    }

    // The whole application `name` made anew at its name: its own template and records, and the
    // records of `tags` after them.
    void MakeAgain(const std::string& name, const std::vector<int>& tags) const {
        jxaccess::MakeApplication(
            Path(name), jxaccess::kExportedSetPrefix, "test", [&](const std::string& staged) {
                for (const char* extension : {".jxt", ".jxd", ".jxi"})
                    files::copyFile(Path(name + extension), staged + extension);
                jxaccess::JXaccess a;
                a.setOpenMode(jxaccess::FileUpdate);
                a.OpenFile(vb::Variant(staged));
                for (const int tag : tags) {
                    a.InitRecord();
                    a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2004-03-01")));
                    a.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("08:00:00")));
                    a.setValue(vb::Variant(int16_t{kTagField}), vb::Variant(static_cast<double>(tag)));
                    a.PutRecord(vb::Variant(int32_t{0}));
                }
                a.CloseFile();
            });
    }
};

TEST_F(WaitersThroughExchangesTest, WritersWaitingThroughANewSetPutInPlaceEachDoTheirWork) {
    const struct Case {
        const char* name;
        bool createNew;  // an export's Create New; else the application made anew at its name
    } cases[] = {
        {"an export's Create New", true},
        {"the application made anew", false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        const std::string out = "Out" + std::to_string(round), source = "Src" + std::to_string(round),
                          feed = "Feed" + std::to_string(round);
        const std::vector<int> kept = Range(100 * round, 3), replacing = Range(100 * round + 10, 3),
                               fed = Range(100 * round + 20, 2);
        const int added = 100 * round + 50;
        CreateTagged(out, kept);
        CreateTagged(source, replacing);
        CreateTagged(feed, fed);
        // Out's template is the one a Create New from the source writes: the writers that waited
        // find the same settings in the new set.
        if (c.createNew) {
            Export(Path(source + ".jxt"), kTargetApplication, Path(out + ".jxt"), kCreateNew);
            ASSERT_EQ(Tags(out), Each(replacing));
            ui::headless::Clear();
        }
        const std::string reached = Path(out + ".reached"), release = Path(out + ".release");
        const AddRun replacer = StartWriter("replace-" + out, [=, this](std::string&) {
            HoldAtJournalAndTemplate(out, jxaccess::kExportedSetPrefix, reached, release);
            if (!c.createNew) {
                MakeAgain(out, replacing);
                return 0;
            }
            const ExportClass& run =
                Export(Path(source + ".jxt"), kTargetApplication, Path(out + ".jxt"), kCreateNew);
            return run.RecordsExported() == 3 && ui::headless::Log().empty() ? 0 : 1;
        });
        ASSERT_TRUE(WaitForFileOf(replacer, reached)) << Said(replacer);
        const AddRun add = Add(out, added);
        const AddRun append = StartExport(feed, out, kAppend, out + "-append");
        const AddRun reorganise = StartReorganise(out);
        // They begin and wait for the lock the replacer holds.
        std::this_thread::sleep_for(kPause);
        files::WriteAllBytes(release, "go");
        EXPECT_EQ(WaitFor(replacer), 0) << Said(replacer);
        EXPECT_EQ(WaitFor(add), 0) << Said(add);
        EXPECT_EQ(WaitFor(append), 0) << Said(append);
        EXPECT_EQ(WaitFor(reorganise), 0) << Said(reorganise);
        const std::vector<int> before = c.createNew ? std::vector<int>{} : kept;
        EXPECT_EQ(Tags(out), Each(Joined(Joined(before, replacing), Joined(fed, {added}))));
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace jxutil::testing
