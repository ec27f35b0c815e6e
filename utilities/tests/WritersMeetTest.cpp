// Writers of one application meeting, each a program of its own, with a reader opening the
// applications read-only all the while: two editor saves of one application, the sorting saves of
// two applications of one folder, the exports into an application that a reorganise, a move and the
// add program write, two programs making one new application, an export meeting its target's
// exchange, and the add program waiting for the reorganise of a hand-written template. Every program
// that reports success has its records in place exactly once (with its transaction line where the
// application has a transaction file); one that could not do its work says so and changes nothing;
// the reader only ever sees whole sets.
#include <gtest/gtest.h>

#include <algorithm>

#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

using WritersMeetTest = WritersFixture;

TEST_F(WritersMeetTest, TwoSavesOfOneApplicationAtOnceEachSaveWhollyOrChangeNothing) {
    // The moments of the first save's commit at which the second save starts.
    const auto moments = [](const std::string& name) {
        return std::vector<Moment>{
            {"journal written", files::FileStep::Rename, "/" + name + ".jxt"},
            {"template aside", files::FileStep::Rename, "/" + name + ".jxd"},
            {"new records in place", files::FileStep::Rename, "/$" + name + ".jxd"},
            {"new template coming back", files::FileStep::Rename, "/$" + name + ".jxt"},
        };
    };
    const std::vector<int> tags = Range(1, 6);
    for (int round = 1; round <= 8; ++round) {
        const std::string name = "Line" + std::to_string(round);
        const Moment moment = moments(name)[(round - 1) % 4];
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + ", " + moment.name);
        CreateTagged(name, tags);
        ReaderRun reader = StartReader({name}, {});
        const std::string marker = Path(name + ".reached");
        const AddRun first = StartSave(
            name, [](jxappl::EditorState& s) { AddVariable(s, "First"); }, {},
            [=] { PauseAt(moment, marker); });
        if (!WaitForFileOf(first, marker)) {
            ADD_FAILURE() << "the first save never reached its commit: " << WaitFor(first) << " "
                          << Said(first);
            break;
        }
        const AddRun second = StartSave(name, [](jxappl::EditorState& s) { AddVariable(s, "Second"); });
        const int firstEnd = WaitFor(first), secondEnd = WaitFor(second);
        ExpectWholeSetsSeen(reader);
        EXPECT_TRUE(firstEnd == 0 || firstEnd == 1) << firstEnd << ": " << Said(first);
        EXPECT_TRUE(secondEnd == 0 || secondEnd == 1) << secondEnd << ": " << Said(second);
        // The second loaded what the first put in place: a save that says saved keeps its variable.
        std::vector<std::string> expected{"Date", "Time", "Tag"};
        if (firstEnd == 0) expected.push_back("First");
        if (secondEnd == 0) expected.push_back("Second");
        EXPECT_EQ(Variables(name), expected) << "first: " << Said(first) << "\nsecond: " << Said(second);
        EXPECT_EQ(Tags(name), Each(tags));
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

// Saves that change the layout, one after another, while the reader opens the application: every
// open shows the template and the records of one set, never one set's template over the other's
// records.
TEST_F(WritersMeetTest, AReaderSeesTheTemplateAndTheRecordsOfOneSetAcrossLayoutChanges) {
    const std::vector<int> tags = Range(1, 6);
    CreateTagged("Press", tags);
    std::vector<ReaderRun> readers;
    for (int n = 0; n < 2; ++n) readers.push_back(StartReader({"Press"}, {.crowded = true}));
    // A dozen layout changes, not as many as a time allows, each met by the readers' looks at
    // whatever moment it comes.
    for (int n = 0; n < 12; ++n) {
        const AddRun save = StartSave("Press", [n](jxappl::EditorState& s) {
            // A variable added, then taken away again.
            if (n % 2 == 0) return AddVariable(s, "Extra");
            s.arrVariables.pop_back();
            s.StructureChanged = true;
        });
        const int end = WaitFor(save);
        ASSERT_EQ(end, 0) << Said(save);
    }
    for (ReaderRun& reader : readers) ExpectWholeSetsSeen(reader);
    EXPECT_EQ(Tags("Press"), Each(tags));
}

TEST_F(WritersMeetTest, SortingSavesOfTwoApplicationsOfOneFolderKeepEachOnesRecords) {
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string a = "SortA" + std::to_string(round), b = "SortB" + std::to_string(round);
        // Out of sequence: each record an hour before the one written before it.
        const std::vector<int> tagsA = Range(100 * round, 5), tagsB = Range(100 * round + 50, 5);
        const std::vector<std::string> times{"12:00:00", "11:00:00", "10:00:00", "09:00:00", "08:00:00"};
        CreateTagged(a, {});
        CreateTagged(b, {});
        Append(a, tagsA, times);
        Append(b, tagsB, times);
        ReaderRun reader = StartReader({a, b}, {});
        const auto addWidth = [](jxappl::EditorState& s) { AddVariable(s, "Width"); };
        const AddRun saveA = StartSave(a, addWidth), saveB = StartSave(b, addWidth);
        const AddRun addA = Add(a, 100 * round + 20), addB = Add(b, 100 * round + 70);
        const int endA = WaitFor(saveA), endB = WaitFor(saveB);
        const int addedA = WaitFor(addA), addedB = WaitFor(addB);
        ExpectWholeSetsSeen(reader);
        EXPECT_EQ(endA, 0) << Said(saveA);
        EXPECT_EQ(endB, 0) << Said(saveB);
        for (const auto& [name, tags, added, add] :
             {std::tuple{a, tagsA, addedA, addA}, std::tuple{b, tagsB, addedB, addB}}) {
            SCOPED_TRACE(name);
            // An add that met the new layout says so; one before the save is converted with the rest.
            std::vector<int> expected = tags;
            if (added == 0) expected.push_back(100 * round + (name == a ? 20 : 70));
            if (added != 0) {
                EXPECT_FALSE(Said(add).empty());
            }
            EXPECT_EQ(Tags(name), Each(expected)) << Said(add);
            EXPECT_EQ(AuditTags(name), added == 0 ? Each({expected.back()}) : TagCounts{});
            EXPECT_EQ(Variables(name), (std::vector<std::string>{"Date", "Time", "Tag", "Width"}));
            const std::vector<std::string> stamps = Stamps(name);
            EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end())) << ::testing::PrintToString(stamps);
        }
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

// Export Append rounds, then Create New rounds, into Out while a reorganise of Out, a move of Feed
// into Out and the add program run.
TEST_F(WritersMeetTest, ExportsIntoAnApplicationThatAReorganiseAMoveAndAnAddWrite) {
    CreateTagged("Out", {1, 2, 3});
    CreateTagged("Feed", {});
    std::vector<int> added;  // adds that succeeded while Out kept its transaction file
    for (int round = 1; round <= 8; ++round) {
        const bool createNew = round > 5;
        SCOPED_TRACE("round " + std::to_string(round) + (createNew ? ", Create New" : ", Append"));
        const int base = 1000 * round;
        const std::vector<int> fed = Range(base + 1, 2), exported = Range(base + 11, 3);
        const int early = base + 21, late = base + 22;
        const TagCounts before = Union({"Out", "Feed"});
        Append("Feed", fed);
        const std::string source = "Src" + std::to_string(round);
        CreateTagged(source, exported);
        ReaderRun reader = StartReader({"Out"}, {createNew, true});
        const AddRun reorganise = StartReorganise("Out");
        const AddRun move = StartMove("Feed", "Out");
        const AddRun add = Add("Out", early);
        const AddRun exportRun =
            StartExport(source, "Out", createNew ? kCreateNew : kAppend, "export" + std::to_string(round));
        const int exportEnd = WaitFor(exportRun);
        // Started once the export has ended: a replace is over by then.
        const AddRun lateAdd = Add("Out", late);
        const int addEnd = WaitFor(add), lateEnd = WaitFor(lateAdd);
        const int moveEnd = WaitFor(move), reorganiseEnd = WaitFor(reorganise);
        ExpectWholeSetsSeen(reader);
        EXPECT_EQ(exportEnd, 0) << Said(exportRun);
        EXPECT_EQ(lateEnd, 0) << Said(lateAdd);
        EXPECT_TRUE(reorganiseEnd == 0 || reorganiseEnd == 1) << reorganiseEnd << ": " << Said(reorganise);
        if (addEnd != 0) {
            EXPECT_FALSE(Said(add).empty());
        }
        if (!createNew) {
            // Every writer's records once, in Out or (a move that did not run) still in Feed.
            EXPECT_EQ(addEnd, 0) << Said(add);
            EXPECT_EQ(moveEnd, 0) << Said(move);
            std::vector<int> all = Joined(fed, exportEnd == 0 ? exported : std::vector<int>{});
            for (const auto& [tag, n] : before) all.push_back(tag);
            for (const auto& [tag, end] : {std::pair{early, addEnd}, std::pair{late, lateEnd}}) {
                if (end != 0) continue;
                all.push_back(tag);
                added.push_back(tag);
            }
            EXPECT_EQ(Union({"Out", "Feed"}), Each(all));
            EXPECT_EQ(AuditTags("Out"), Each(added));
        } else {
            // What went in before the replace is gone with the old records; what came after is there.
            const TagCounts out = Tags("Out");
            std::set<int> known{early, late};
            for (const std::vector<int>* tags : {&fed, &exported}) known.insert(tags->begin(), tags->end());
            for (const auto& [tag, n] : before) known.insert(tag);
            for (const auto& [tag, n] : Union({"Out", "Feed"})) {
                EXPECT_EQ(n, 1) << "record " << tag;
                EXPECT_EQ(known.count(tag), 1u) << "record " << tag << " of no writer";
            }
            for (int tag : exported) EXPECT_EQ(out.count(tag), exportEnd == 0 ? 1u : 0u) << tag;
            EXPECT_EQ(out.count(late), 1u);
            if (addEnd != 0) {
                EXPECT_EQ(out.count(early), 0u);
            }
            // A move that did not run keeps its records.
            if (moveEnd != 0) {
                for (int tag : fed) EXPECT_EQ(Tags("Feed").count(tag), 1u) << Said(move);
            }
        }
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

// Two programs that both find the application missing and make it: the second finds the first's
// files in place and adds to them.
TEST_F(WritersMeetTest, TwoProgramsMakingOneNewApplicationEachKeepTheirRecords) {
    CreateTagged("SrcA", Range(1, 3));
    CreateTagged("SrcB", Range(11, 3));
    CreateTagged("SrcC", Range(21, 3));
    using Armed = std::function<void()>;
    struct Writer {
        const char* name;
        std::vector<int> tags;
        bool forked;  // run in a forked copy, which can stop at a moment of its own
        // `armed` before its work; `named` (a Save As) once its new name is chosen.
        std::function<AddRun(const std::string& target, const std::string& label, const Armed& armed,
                             const Armed& named)>
            start;
    };
    const Writer exportA{"export of SrcA", Range(1, 3), false,
                         [&](const std::string& target, const std::string& label, const Armed&,
                             const Armed&) { return StartExport("SrcA", target, kAppend, label); }};
    const Writer exportB{"export of SrcB", Range(11, 3), false,
                         [&](const std::string& target, const std::string& label, const Armed&,
                             const Armed&) { return StartExport("SrcB", target, kAppend, label); }};
    const Writer move{"move of Feed",
                      {},
                      true,
                      [&](const std::string& target, const std::string&, const Armed& armed, const Armed&) {
                          return StartMove("Feed" + target, target, armed);
                      }};
    const Writer saveAs{
        "Save As of SrcC", Range(21, 3), true,
        [&](const std::string& target, const std::string&, const Armed& armed, const Armed& named) {
            return StartSave(
                "SrcC", [](jxappl::EditorState&) {}, target + ".jxt", armed, named);
        }};
    const struct Pair {
        const char* name;
        const Writer* first;
        const Writer* second;
    } pairs[] = {
        {"two exports", &exportA, &exportB},
        {"an export and a move", &exportA, &move},
        {"a Save As and an export", &saveAs, &exportA},
    };
    enum class Start { OneHoldsFirst, AtOnce, NamedFirst };
    int round = 0;
    for (const Pair& pair : pairs) {
        // Each pair in both orders: the one started first holding the new application's lock before
        // the other starts, and both started at once; a Save As also with its new name chosen before
        // the other program makes the application.
        for (int turn = 0; turn < (pair.first == &saveAs ? 5 : 4); ++turn) {
            const std::string target = "New" + std::to_string(++round);
            const Writer& one = turn % 2 ? *pair.second : *pair.first;
            const Writer& other = turn % 2 ? *pair.first : *pair.second;
            const Start start = turn < 2   ? Start::OneHoldsFirst
                                : turn < 4 ? Start::AtOnce
                                           : Start::NamedFirst;
            SCOPED_TRACE(std::string(pair.name) + ", " + target + ": " + one.name +
                         (start == Start::OneHoldsFirst ? " holding first"
                          : start == Start::AtOnce      ? " started first"
                                                        : " named first"));
            std::vector<int> fed;
            if (&one == &move || &other == &move) {
                fed = Range(100 * round, 3);
                CreateTagged("Feed" + target, fed);
            }
            ReaderRun reader = StartReader({target}, {});
            const std::string marker = Path(target + ".reached"), made = Path(target + ".jxt");
            Armed armed, named;
            if (start == Start::OneHoldsFirst && one.forked)
                armed = [=] { PauseAt({"its first rename", files::FileStep::Rename, ""}, marker); };
            if (start == Start::NamedFirst)
                named = [=] {
                    std::ofstream(marker) << "named\n";
                    WaitForFile(made);
                };
            const AddRun runOne = one.start(target, target + "a", armed, named);
            if (start != Start::AtOnce) {
                EXPECT_TRUE(WaitUntil([&] {
                    return files::exists(marker) || files::lockedByAnother(Path(target + ".jxk")) ||
                           files::exists(made);
                }));
            }
            const AddRun runOther = other.start(target, target + "b", {}, {});
            const int endOne = WaitFor(runOne), endOther = WaitFor(runOther);
            ExpectWholeSetsSeen(reader);
            std::vector<int> expected;
            for (const auto& [writer, run, end] :
                 {std::tuple{&one, &runOne, endOne}, std::tuple{&other, &runOther, endOther}}) {
                // Only a Save As that finds its new name taken by then may not go on, and says so.
                if (writer != &saveAs) {
                    EXPECT_EQ(end, 0) << writer->name << ": " << Said(*run);
                }
                EXPECT_TRUE(end == 0 || end == 1) << writer->name << ": " << end;
                if (end == 0) expected = Joined(expected, writer == &move ? fed : writer->tags);
            }
            EXPECT_EQ(Tags(target), Each(expected)) << one.name << ": " << Said(runOne) << "\n"
                                                    << other.name << ": " << Said(runOther);
            if (!fed.empty()) {
                EXPECT_EQ(Tags("Feed" + target), (endOne == 0 && endOther == 0) ? TagCounts{} : Each(fed));
            }
            EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        }
    }
}

// The export meets a reorganise of its target with the target's template set aside: it waits for the
// exchange and appends to the reorganised application instead of making a new one.
TEST_F(WritersMeetTest, AnExportAppendWaitsForTheExchangeOfItsTarget) {
    CreateTagged("Src", Range(1, 3));
    for (int round = 1; round <= 6; ++round) {
        const std::string out = "Out" + std::to_string(round);
        const std::vector<Moment> moments{
            {"template aside", files::FileStep::Rename, "/" + out + ".jxd"},
            {"new records in, template aside", files::FileStep::Rename, "/$TEMP$" + out + ".jxd"},
            {"new template coming back", files::FileStep::Rename, "/$TEMP$" + out + ".jxt"},
        };
        const Moment& moment = moments[(round - 1) % moments.size()];
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + ", " + moment.name);
        const std::vector<int> kept = Range(100 * round, 4);
        CreateTagged(out, Joined(kept, {100 * round + 9}));
        Delete(out, 100 * round + 9);
        ReaderRun reader = StartReader({out}, {true, true});
        const std::string marker = Path(out + ".reached");
        // The reorganise stays at its moment until the export has begun, so that it meets the exchange.
        const AddRun reorganise =
            StartReorganise(out, [=, begun = OpenedByAnother("Src.jxd")] { PauseAt(moment, marker, begun); });
        EXPECT_TRUE(WaitForFileOf(reorganise, marker)) << "the reorganise never reached its exchange";
        const AddRun exportRun = StartExport("Src", out, kAppend, out + "-export");
        // The reorganise gives up when the reader holds the files at every try: then the deleted
        // record stays.
        const int reorganised = WaitFor(reorganise);
        EXPECT_TRUE(reorganised == 0 || reorganised == 1) << Said(reorganise);
        EXPECT_EQ(WaitFor(exportRun), 0) << Said(exportRun);
        ExpectWholeSetsSeen(reader);
        int all = 0;
        EXPECT_EQ(Tags(out, &all), Each(Joined(kept, Range(1, 3))));
        EXPECT_EQ(all, reorganised == 0 ? 7 : 8) << "the records kept, and the export's";
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path(out)));
        EXPECT_EQ(files::FileNameOf(a.LogFile()), out + ".log")
            << "a new application took the reorganised one's place";
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

// A template as a person writes it, with blanks after each "=": the reorganise writes it anew the
// engine's way, and the add program that waited for it finds the same settings and goes on.
TEST_F(WritersMeetTest, AnAddWaitingForTheReorganiseOfAHandWrittenTemplateIsKept) {
    for (int round = 1; round <= 4; ++round) {
        const std::string out = "Hand" + std::to_string(round);
        const std::vector<Moment> moments{
            {"copy under the lock", files::FileStep::Flush, "/$TEMP$" + out + ".jxd"},
            {"template aside", files::FileStep::Rename, "/" + out + ".jxd"},
        };
        const Moment& moment = moments[(round - 1) % moments.size()];
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + ", " + moment.name);
        const std::vector<int> kept = Range(100 * round, 3);
        CreateTagged(out, kept);
        std::string handWritten;
        for (const std::string& line : files::SplitLines(Read(Path(out + ".jxt")))) {
            const size_t equal = line.find('=');
            handWritten +=
                (equal == std::string::npos ? line
                                            : line.substr(0, equal + 1) + "    " + line.substr(equal + 1)) +
                "\r\n";
        }
        files::WriteAllBytes(Path(out + ".jxt"), handWritten);
        ASSERT_EQ(Tags(out), Each(kept));
        ReaderRun reader = StartReader({out}, {});
        const std::string marker = Path(out + ".reached");
        const AddRun reorganise = StartReorganise(out, [=] { PauseAt(moment, marker); });
        EXPECT_TRUE(WaitForFileOf(reorganise, marker)) << "the reorganise never reached its moment";
        const int tag = 100 * round + 50;
        const AddRun add = Add(out, tag);
        const int reorganised = WaitFor(reorganise);
        EXPECT_TRUE(reorganised == 0 || reorganised == 1) << Said(reorganise);
        EXPECT_EQ(WaitFor(add), 0) << Said(add);
        ExpectWholeSetsSeen(reader);
        EXPECT_EQ(Tags(out), Each(Joined(kept, {tag})));
        EXPECT_EQ(AuditTags(out), Each({tag}));
        EXPECT_EQ(Read(Path(out + ".jxt")).find("=    ") == std::string::npos, reorganised == 0)
            << "the template is written anew exactly when the reorganise put its files in place";
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace jxutil::testing
