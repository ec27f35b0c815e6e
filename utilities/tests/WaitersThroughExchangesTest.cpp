// Writers that wait for an application's lock while another program puts a new set in place of its
// files: an export's Create New into it, the merge's replacement of it, and a maker of the whole
// application at its name (MakeApplication). The replacing program stays first at its journal, while the add
// program, an export Append and a reorganise begin and wait, then with the new data file in place and the new
// template not yet. Each waiting writer does its work on the new set once it is whole.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Leftovers.h"
#include "engine/NewApplication.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/SaveSequence.h"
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

    // The merge of the records of `source` into `name`, as the merge program saves it: a template of
    // its own (the same each time) and the source's records.
    bool Merge(const std::string& name, const std::string& source) const {
        jxmerge::ResetMergeForTesting();
        jxmerge::MergeState& m = jxmerge::Merge();
        m.MergeFolder = temp.path().string() + "/";
        m.MergeName = name;
        m.MergeFile = Path(name + ".mrg");
        m.TemplateFile = Path(name + ".jxt");
        jxmerge::AccessInfoPtr info = m.Sources.Add(Path(source + ".jxt"), "");
        info->TemplateAlias = "s";
        if (jxmerge::LoadAccessInfo(*info) != jxmerge::LoadOutcome::Loaded) return false;
        jxmerge::CreateNewTemplate();
        m.TargetFields.Resize(2);
        jxaccess::Field& tag = *m.TargetFields(kTagField);
        tag.setName("Tag");
        tag.setFieldType("N");
        tag.setLength(8);
        tag.setXRef("1V3");
        m.TargetCount = kTagField;
        return jxmerge::WriteNEwMErgeApplication();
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
    enum class Replacer { CreateNew, Merge, MakeAgain };
    const struct Case {
        const char* name;
        Replacer replacer;
        const char* prefix;  // of its new set
    } cases[] = {
        {"an export's Create New", Replacer::CreateNew, jxaccess::kExportedSetPrefix},
        {"the merge's replacement", Replacer::Merge, jxaccess::kMergedSetPrefix},
        {"the application made anew", Replacer::MakeAgain, jxaccess::kExportedSetPrefix},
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
        // Out's template is the one a Create New from the source or the merge of it writes: the
        // writers that waited find the same settings in the new set.
        if (c.replacer == Replacer::CreateNew)
            Export(Path(source + ".jxt"), kTargetApplication, Path(out + ".jxt"), kCreateNew);
        if (c.replacer == Replacer::Merge) {
            ASSERT_TRUE(Merge(out, source));
        }
        if (c.replacer != Replacer::MakeAgain) {
            ASSERT_EQ(Tags(out), Each(replacing));
            ui::headless::Clear();
        }
        const std::string reached = Path(out + ".reached"), release = Path(out + ".release");
        const AddRun replacer = StartWriter("replace-" + out, [=, this](std::string&) {
            HoldAtJournalAndTemplate(out, c.prefix, reached, release);
            switch (c.replacer) {
                case Replacer::CreateNew: {
                    const ExportClass& run =
                        Export(Path(source + ".jxt"), kTargetApplication, Path(out + ".jxt"), kCreateNew);
                    return run.RecordsExported() == 3 && ui::headless::Log().empty() ? 0 : 1;
                }
                case Replacer::Merge: return Merge(out, source) && ui::headless::Log().empty() ? 0 : 1;
                case Replacer::MakeAgain: MakeAgain(out, replacing); return 0;
            }
            return 1;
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
        const std::vector<int> before = c.replacer == Replacer::MakeAgain ? kept : std::vector<int>{};
        EXPECT_EQ(Tags(out), Each(Joined(Joined(before, replacing), Joined(fed, {added}))));
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace jxutil::testing
