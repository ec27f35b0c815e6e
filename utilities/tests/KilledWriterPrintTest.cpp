// Each writer of an application's files killed at each of its file steps in turn (every write,
// flush, rename and delete), and right after each kill the viewer program printing the application
// headless, as a user opening it then would: the print goes through, and shows the application
// wholly as it was or wholly as the writer made it; the same writer run again then gives exactly
// what one run to its end gives, and nothing of the killed run is left in the folder.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "utilities/tests/KilledWriterFixture.h"

namespace jxutil::testing {
namespace {

// What the applications of a writer are at one moment: their record files and, per application,
// the viewer's print of it.
struct Look {
    Files sets;
    std::vector<Print> prints;
};

class KilledWriterPrintTest : public KilledWriterFixture, public ::testing::WithParamInterface<Writer> {
protected:
    const std::vector<std::string>& Applications() const { return GetParam().applications; }
    int RunWriter() const { return Run(GetParam().kind); }

    Look LookNow() const {
        Look look;
        for (const std::string& name : Applications()) look.prints.push_back(PrintLog(name));
        look.sets = RecordSets(Applications());
        return look;
    }

    static bool Has(const Files& sets, const std::string& name) { return sets.contains(name + ".jxt"); }

    // The file steps of one run to its end, as "Rename $TEMP$Press1.jxd": step k is entry k - 1.
    std::vector<std::string> StepNames() const {
        const std::string list = Path("viewer/steps.txt");
        jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
            std::string steps;
            files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
                static const char* const kNames[] = {"Write", "Flush", "Rename", "Delete"};
                steps += std::string(kNames[static_cast<int>(step)]) + " " + files::FileNameOf(path) + "\n";
                return 0;
            });
            const int result = RunWriter();
            files::SetFileStepHookForTesting({});
            files::WriteAllBytes(list, steps);
            return result;
        });
        return files::SplitLines(files::ReadAllBytes(list), files::LineEnds::CrLfOrLf);
    }
};

TEST_P(KilledWriterPrintTest, AfterAKillAtEachStepTheViewerPrintsTheOldOrTheNewSetAndARunAgainCleansUp) {
    if (!kViewerProgram) GTEST_SKIP() << "the viewer program is built only with Qt";
    const auto began = std::chrono::steady_clock::now();
    Build(GetParam().kind);
    const Files start = Folder();
    const std::vector<std::string> steps = StepNames();
    Restore(start);

    // The applications before, after one run to its end and after a second one.
    const Look before = LookNow();
    ASSERT_TRUE(Folder() == start) << "the viewer's print changed the folder: " << Names(Folder());
    const jxtest::ChildEnd first =
        jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] { return RunWriter(); });
    ASSERT_EQ(first.result, 0);
    EXPECT_TRUE(Leftovers().empty()) << ::testing::PrintToString(Leftovers());
    const Look after = LookNow();
    ASSERT_NE(before.sets, after.sets);
    const int second =
        jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] { return RunWriter(); }).result;
    const Files twice = RecordSets(Applications());
    for (size_t i = 0; i < Applications().size(); ++i) {
        const std::string& name = Applications()[i];
        ASSERT_EQ(after.prints[i].status, 0) << name << "\n" << after.prints[i].errors;
        ASSERT_EQ(before.prints[i].status == 0, Has(before.sets, name)) << name << "\n"
                                                                        << before.prints[i].errors;
        if (HasPdfToText()) {
            EXPECT_NE(after.prints[i].text, "") << name;
        }
    }
    Restore(start);

    int steppedThrough = 0, stayedOld = 0, becameNew = 0, prints = 0;
    double printing = 0;
    for (int k = 1;; ++k) {
        const jxtest::ChildEnd end =
            jxtest::RunWithStepFault(k, jxtest::StepFault::Kill, 0, [&] { return RunWriter(); });
        if (!end.reached) {
            EXPECT_EQ(end.result, 0) << "the run to its end";
            EXPECT_EQ(k - 1, static_cast<int>(steps.size()));
            break;
        }
        ASSERT_TRUE(end.killed) << k;
        ++steppedThrough;
        const std::string step =
            static_cast<size_t>(k) <= steps.size() ? steps[static_cast<size_t>(k) - 1] : "?";
        const Files killed = Folder();
        const Look found = LookNow();
        const bool old = found.sets == before.sets, made = found.sets == after.sets;
        stayedOld += old;
        becameNew += made;
        std::ostringstream what;
        what << GetParam().name << ", killed at step " << k << " (" << step
             << "); the folder held: " << Names(killed);
        EXPECT_TRUE(old || made) << what.str() << "\nthe record files are neither the old nor the new set";
        for (size_t i = 0; i < Applications().size(); ++i) {
            const std::string& name = Applications()[i];
            const Print& print = found.prints[i];
            ++prints;
            printing += print.seconds;
            // An application that only the new set has is missing while the old set stands.
            const bool there = old ? Has(before.sets, name) : Has(after.sets, name);
            if (!there) {
                EXPECT_NE(print.status, 0) << what.str() << "\n" << name << " printed while it is not there";
                continue;
            }
            EXPECT_EQ(print.status, 0) << what.str() << "\nthe viewer printing " << name << " said:\n"
                                       << print.errors;
            EXPECT_TRUE(print.written) << what.str() << "\n" << name << ": no PDF";
            if (HasPdfToText() && print.status == 0 && (old || made)) {
                EXPECT_EQ(print.text, (old ? before : after).prints[i].text)
                    << what.str() << "\nthe viewer printed " << name << " otherwise than it "
                    << (old ? "was" : "was made");
            }
        }
        // The same writer again, to its end: what one run gives from the files the kill left.
        const jxtest::ChildEnd again =
            jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] { return RunWriter(); });
        const std::vector<std::string> left = Leftovers();
        EXPECT_TRUE(left.empty()) << what.str()
                                  << "\nleft after a run again: " << ::testing::PrintToString(left);
        if (old || made) {
            EXPECT_EQ(again.result, old ? 0 : second) << what.str() << "\nthe run again";
            EXPECT_TRUE(RecordSets(Applications()) == (old ? after.sets : twice))
                << what.str() << "\nthe run again did not give one run's result";
        }
        Restore(start);
    }
    EXPECT_GT(stayedOld, 0);
    EXPECT_EQ(becameNew > 0, GetParam().leavesNewWhenKilled);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    size_t toldApart = 0;  // applications whose old and new prints differ
    for (size_t i = 0; i < Applications().size(); ++i)
        toldApart += before.prints[i].text != after.prints[i].text;
    std::cout << GetParam().name << ": " << steppedThrough << " steps killed, " << stayedOld << " old, "
              << becameNew << " new; " << prints << " prints, " << (prints ? printing / prints : 0)
              << " s each, telling old from new for " << toldApart << " of " << Applications().size()
              << " applications; " << seconds << " s in all\n";
}

const Writer kWriters[] = {
    {"EditorSave", WriterKind::EditorSave, {"Line1"}},
    {"Reorganise", WriterKind::Reorganise, {"Press1"}},
    {"MoveToExisting", WriterKind::MoveToExisting, {"Press1", "Arch"}},
    {"MoveToMissing", WriterKind::MoveToMissing, {"Press1", "Arch"}},
    {"Merge", WriterKind::Merge, {"Line"}},
    {"ExportCreateNew", WriterKind::ExportCreateNew, {"Arch"}},
    {"ExportCreateMissing", WriterKind::ExportCreateMissing, {"Arch"}},
    {"ExportAppend", WriterKind::ExportAppend, {"Arch"}, false},
};

INSTANTIATE_TEST_SUITE_P(Writers, KilledWriterPrintTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return info.param.name; });

}  // namespace
}  // namespace jxutil::testing
