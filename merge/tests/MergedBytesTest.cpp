// The merged data file, byte for byte, against the merge written out plainly: every slot written
// for every record, the stamp formatted for every record, every record recalculated and written.
#include <memory>
#include <string>
#include <vector>

#include "merge/DataWriter.h"
#include "merge/TemplateWriter.h"
#include "merge/XRef.h"
#include "merge/tests/MergeFixture.h"
#include "platform/fs/File.h"
#include "platform/vb/Format.h"
#include "repository/JxRepository.h"
#include "select/RecordSelection.h"
#include "select/tests/EngineByRecord.h"

namespace jxmerge::testing {
namespace {

// PlainMerge is the yardstick and WriteNewDataFile the code under test. Both fill the same target
// file, so a test calls WriteNewTemplate before each of them and takes DataBytes() of one before
// it starts the other.
class MergedBytesTest : public MergeFixture {
protected:
    // The sources are applications opened directly (no views).
    static void PlainMerge() {
        // Needs the sources, the target variables and a target template already written by
        // WriteNewTemplate. View names are ignored: each source's Filename is opened as it stands.
        MergeState& m = Merge();
        // Starts with one null entry so that the index is the source number, which counts from 1.
        std::vector<std::unique_ptr<jxaccess::JXaccess>> sources(1);
        for (int32_t s = 1; s <= m.Sources.Count(); ++s) {
            auto access = std::make_unique<jxaccess::JXaccess>();
            access->setOpenMode(jxaccess::FileReadOnly);
            access->OpenFile(vb::Variant(m.Sources.Item(s)->Filename));
            sources.push_back(std::move(access));
        }
        jxaccess::JXaccess target;
        target.setOpenMode(jxaccess::FileUpdate);
        target.OpenFile(vb::Variant(m.TemplateFile));
        // Slot 0 is unused, so slot k belongs to target variable k.
        const auto slotCount = static_cast<size_t>(target.Fields()->Count()) + 1;
        // Variable 0 gives the current record's moment as a number of days, to which the source's
        // shift is applied. An hour's shift is 1.0 / 24.
        auto stampOf = [&](int32_t s) {
            return ShiftedStamp(vb::CDbl(sources[static_cast<size_t>(s)]->Value(vb::Variant(int16_t{0}))),
                                m.Sources.Item(s)->TimeShift);
        };
        // A stamp of -1 means that the source has no record to offer. Entry 0 belongs to no source
        // and keeps it.
        m.SourceStamps.assign(sources.size(), -1);
        for (int32_t s = 1; s <= m.Sources.Count(); ++s) {
            jxaccess::JXaccess& access = *sources[static_cast<size_t>(s)];
            access.SeekFirst();
            // A source without records stays at -1 and is never chosen.
            if (access.Eof()) continue;
            access.GetNext();
            m.SourceStamps[static_cast<size_t>(s)] = stampOf(s);
        }
        RecordSlots previous(slotCount);
        int32_t written = 0;
        // Takes the source with the earliest current record, the lower number on a tie, until all
        // are at -1. This is what puts the records of several sources into one order of time.
        for (int16_t chosen = GetEarliestSource(); chosen != -1; chosen = GetEarliestSource()) {
            jxaccess::JXaccess& access = *sources[static_cast<size_t>(chosen)];
            RecordSlots current(slotCount);
            // Date and Time come from the shifted stamp and not from the source's own variables 1
            // and 2, so a shift across midnight changes the date as well.
            const vb::Variant stamp = vb::Variant::FromDate(m.SourceStamps[static_cast<size_t>(chosen)]);
            current[1] = vb::Format(stamp, "yyyy-mm-dd");
            current[2] = vb::Format(stamp, "hh:mm:ss");
            for (size_t k = 3; k < slotCount; ++k) {
                // The items are tried in order and the last one that matches wins. With "1V3,2V3"
                // a record of source 2 skips the first item and takes its variable 3; a record for
                // which nothing matches leaves the slot blank.
                const CountedList list = SplitXRef(m.TargetFields(static_cast<int32_t>(k))->XRef());
                for (int i = 1; i <= list.count; ++i) {
                    std::string item = list.Item(i);
                    const int16_t a = XRefSourceNo(item), b = XRefVariableNo(item);
                    // "0V0" stands for the alias of the source that the record comes from.
                    if (a == 0 && b == 0)
                        current[k] = m.Sources.Item(chosen)->TemplateAlias;
                    else if (a == chosen && b == 1)
                        current[k] = vb::Mid(vb::CStr(access.Value(vb::Variant(int16_t{1}))), 3);
                    else if (a == chosen && b != 0)
                        current[k] = access.Value(vb::Variant(b));
                }
            }
            // A record that does not differ from the one before is folded into it instead of being
            // added, which is how records of two sources at the same moment can end up as one.
            const bool differs = RecordDiffers(current, previous);
            if (differs) {
                // Only a new record starts afresh; a folded one goes on from the record last
                // written.
                target.InitRecord();
            } else {
                FoldInto(current, previous);
            }
            for (size_t k = 1; k < slotCount; ++k)
                target.setValue(vb::Variant(static_cast<int32_t>(k)), current[k]);
            // Number 0 appends, while RecordCount() writes over the last record, the one being
            // folded into.
            target.PutRecord(vb::Variant(differs ? int32_t{0} : target.RecordCount()));
            if (differs) ++written;
            // The calculation needs a record to be set up on, so this waits for the first. A
            // record folded into the first one runs it again, since the count is still 1.
            if (written == 1) target.SetupReCalc(target.RecordNo());
            target.ReCalcRecord(target.RecordNo());
            // Written a second time at its own number, because the calculated values exist only
            // after ReCalcRecord.
            target.PutRecord(vb::Variant(target.RecordNo()));
            if (access.Eof()) {
                // Marks the source as used up, so that the loop can come to its end.
                m.SourceStamps[static_cast<size_t>(chosen)] = -1;
            } else {
                access.GetNext();
                // Only the chosen source has moved on, so only its stamp needs working out again.
                m.SourceStamps[static_cast<size_t>(chosen)] = stampOf(chosen);
            }
            // Takes the slots as they stand after any fold, so a third record is compared with the
            // folded result and not with the first record alone.
            previous = current;
        }
        // Closed before DataBytes reads the file from disk.
        target.CloseFile();
    }

    std::string DataBytes() const { return files::ReadAllBytes(Path(kTarget + ".jxd")); }

    // The view's rows written plainly into an application of the source's variables: every record
    // stamped by the clock, every cell written, a number cell's text read as a number first.
    std::string PlainExport(const std::string& templatePath, const std::string& view,
                            const std::vector<Variable>& variables, const std::string& name) {
        // Column c of the view is written to variable c of the new application, so the view must
        // list the variables from 1 on in their own order.
        auto select = jxselect::JXselect::Create();
        select->setFilename(templatePath);
        select->Initialize(false);
        select->LoadView(view);
        auto repository = std::make_shared<jxrep::JxRepository>();
        select->Refresh(repository, false);
        // Makes an empty application with the same variables, which is then opened again for
        // update.
        const std::string exported = CreateApplication(name, name, variables, {});
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(exported));
        const int32_t columns = repository->Fields()->Count();
        for (int32_t r = 1; r <= repository->RecordCount(); ++r) {
            a.InitRecord();
            for (int32_t c = 1; c <= columns; ++c) {
                const std::string text = repository->GetFormattedData(r, c);
                // Columns 1 and 2 are Date and Time and stay texts, so the entry for column c is
                // variables[c - 3]. A blank number cell becomes Null rather than 0.
                const bool number = c > 2 && variables[static_cast<size_t>(c - 3)].type == "N";
                a.setValue(vb::Variant(c), number ? vb::NumberOrNull(vb::Variant(text)) : vb::Variant(text));
            }
            a.PutRecord(vb::Variant(int32_t{0}));
        }
        a.CloseFile();
        // The selection is let go before the view state under it is reset.
        select.reset();
        jxselect::ResetViewStateForTesting();
        return exported;
    }

    const std::string kTarget = "target";
};

TEST_F(MergedBytesTest, TheMergedDataFileIsThePlainMergesByteForByte) {
    const std::vector<Variable> variables = {{"Temp", "N", 6, 2}, {"Note", "T", 6}};
    // Equal moments (L2 is shifted on to L1's), blanks on either side, texts in both cases.
    AddSource(CreateApplication("l1", "L1", variables,
                                {{"2005-01-02", "08:00:00", {5.0, "abc"}},
                                 {"2005-01-02", "08:30:00", {vb::Variant(), "x"}},
                                 {"2005-01-02", "09:00:00", {6.25, vb::Variant()}},
                                 {"2005-01-02", "09:00:00", {-1.5, "DEF"}},
                                 {"2005-01-02", "10:00:00", {0.5, "same"}, true},
                                 {"2005-01-02", "11:00:00", {123.5, "last"}}}),
              "L1");
    // An hour on, these records land on L1's 08:00, 08:30, 09:00 and 11:00. At 08:30 each side has
    // what the other lacks: L1 the note "x", L2 the number 7.
    AddSource(CreateApplication("l2", "L2", variables,
                                {{"2005-01-02", "07:00:00", {vb::Variant(), "ABC"}},
                                 {"2005-01-02", "07:30:00", {7.0, vb::Variant()}},
                                 {"2005-01-02", "08:00:00", {6.25, "def"}},
                                 {"2005-01-02", "10:00:00", {0.5, "same"}}}),
              "L2", 1.0 / 24);
    // Positions count from 3, so Source is 3, Temp 4 and Note 5, and "V4*2" doubles Temp.
    const auto targets = std::vector<std::pair<Variable, std::string>>{
        {{"Source", "T", 8}, "0V0"},
        {{"Temp", "N", 6, 2}, "1V3,2V3"},
        {{"Note", "T", 6}, "1V4,2V4"},
        {{"Own", "T", 8}, "1V1"},
        {{"Blank", "N", 6, 2}, "0C7"},
        {{"Empty", "T", 6}, "0C8"},
        {{"Double", "C", 7, 2, "V4*2"}, "0C9"},
        // Later items overwrite earlier ones: the alias, another source's variable, the same one.
        {{"Later", "T", 8}, "0V0,1V4,2V3"},
        {{"Either", "N", 6, 2}, "2V3,1V4,0V0,1V3"},
    };
    // With a source alias every record differs in that slot or folds; without, more folds.
    for (const bool withSource : {true, false}) {
        // Dropping the first target moves the rest down one place. Both merges work from the same
        // list, so the comparison still stands.
        SetTargets(withSource ? targets : std::vector(targets.begin() + 1, targets.end()));
        Merge().TemplateFile = Path(kTarget + ".jxt");
        WriteNewTemplate();
        PlainMerge();
        const std::string plain = DataBytes();
        WriteNewTemplate();
        WriteNewDataFile();
        // Two empty files would also be equal, so this makes sure that there was something to
        // compare.
        EXPECT_FALSE(plain.empty());
        EXPECT_EQ(DataBytes(), plain) << withSource;
    }
}

// Through views: the exports write the view's texts, and the merge carries the numbers' texts into
// target variables of the same width and decimals.
TEST_F(MergedBytesTest, MergedThroughViewsIsThePlainMergeOfPlainExports) {
    // The 99999 among the rows below fills all five places of Count, and the negative values use
    // up a place for the sign.
    const std::vector<Variable> variables = {{"Temp", "N", 7, 2}, {"Note", "T", 6}, {"Count", "N", 5}};
    const std::vector<int16_t> columns = {1, 2, 3, 4, 5};
    const std::string l1 = CreateApplication("l1", "L1", variables,
                                             {{"2005-01-02", "08:00:00", {5.0, "abc", 3.0}},
                                              {"2005-01-02", "08:30:00", {0.5, "x", vb::Variant()}},
                                              {"2005-01-02", "09:00:00", {-0.25, vb::Variant(), -7.0}},
                                              {"2005-01-02", "09:00:00", {vb::Variant(), "DEF", 0.0}},
                                              {"2005-01-02", "10:00:00", {1234.5, "gone", 1.0}, true},
                                              {"2005-01-02", "11:00:00", {-9999.0, "last", 99999.0}}});
    const std::string l2 = CreateApplication("l2", "L2", variables,
                                             {{"2005-01-02", "07:00:00", {0.0, "ABC", 12.0}},
                                              {"2005-01-02", "07:30:00", {-12.75, vb::Variant(), 5.0}},
                                              {"2005-01-02", "08:00:00", {6.25, "def", vb::Variant()}},
                                              {"2005-01-02", "10:00:00", {100.0, "same", -1.0}}});
    CreateView(l1, "ALL", columns);
    CreateView(l2, "ALL", columns);
    // Made from the same views that the merge is about to read, into applications p1 and p2 that
    // have no views of their own.
    const std::vector<std::string> plain = {PlainExport(l1, "ALL", variables, "p1"),
                                            PlainExport(l2, "ALL", variables, "p2")};
    AddSource(l1, "L1", 0, "ALL");
    AddSource(l2, "L2", 1.0 / 24, "ALL");
    // Wider takes a number of two decimals into three. CountText takes a number into a text and
    // names only source 2, so records of source 1 leave it blank.
    SetTargets({
        {{"Source", "T", 8}, "0V0"},
        {{"Temp", "N", 7, 2}, "1V3,2V3"},
        {{"Wider", "N", 8, 3}, "1V3,2V3"},
        {{"Note", "T", 6}, "1V4,2V4"},
        {{"Count", "N", 5}, "1V5,2V5"},
        {{"CountText", "T", 6}, "2V5"},
        {{"Double", "C", 7, 2, "V4*2"}, "0C9"},
    });
    Merge().TemplateFile = Path(kTarget + ".jxt");
    WriteNewTemplate();
    WriteNewDataFile();
    // Kept now, because the second merge writes over the same file.
    const std::string merged = DataBytes();

    // The same merge over the plain exports, opened directly.
    MergeState& m = Merge();
    for (int32_t s = 1; s <= m.Sources.Count(); ++s) {
        // The list counts from 0 and the sources from 1. Alias and shift stay as they were, so
        // only the place the records come from changes.
        m.Sources.Item(s)->Filename = plain[static_cast<size_t>(s - 1)];
        m.Sources.Item(s)->ViewName = "";
    }
    WriteNewTemplate();
    PlainMerge();
    EXPECT_FALSE(merged.empty());
    EXPECT_EQ(merged, DataBytes());
}

// A filter row of variable 3 below `value`, written into the application's view 1.
void FilterView(const std::string& templatePath, const std::string& value) {
    // The view must have been saved by CreateView first. Its file has to contain [OPTIONS];
    // without that section find gives npos and insert throws.
    const std::string file = templatePath.substr(0, templatePath.size() - 4) + ".V1";
    std::string text = files::ReadAllBytes(file);
    text.insert(text.find("[OPTIONS]"),
                "[FILTERING]\r\n   WHERE        = \"AND\",\"\",3,\"<\",\"" + value + "\",\"\"\r\n\r\n");
    files::WriteAllBytes(file, text);
}

// Sources of a few thousand records (some deleted, some blank, a calculated variable), merged
// through their views: the merged data is the same whether the exports read the views' records a
// window at a time or one at a time.
TEST_F(MergedBytesTest, ExportsReadByWindowGiveTheRecordByRecordMerge) {
    const std::vector<Variable> variables = {
        {"Temp", "N", 7, 2}, {"Note", "T", 6}, {"Twice", "C", 8, 2, "V3*2"}};
    auto rows = [](int count, int offset) {
        std::vector<Row> out;
        for (int i = 0; i < count; ++i) {
            // Records are three minutes apart. With offsets 0 and 1 the two sources interleave,
            // and since an hour and a day are both multiples of three minutes, none of the shifts
            // below brings two records to the same moment.
            const int minute = i * 3 + offset;
            char time[16];
            std::snprintf(time, sizeof time, "%02d:%02d:00", minute / 60 % 24, minute % 60);
            // The day has a single digit after the fixed 0, which holds for up to 4320 rows at
            // offset 0. The 2500 used here end on 2005-01-06.
            const std::string date = "2005-01-0" + std::to_string(1 + minute / 1440);
            // Values run from -20 to 79.9, with every ninth blank: row 1 gives 37 / 10.0 - 20 =
            // -16.3. The limits 40 and 10 in the cases below therefore keep some records and drop
            // others.
            const vb::Variant temp = i % 9 == 4 ? vb::Variant() : vb::Variant((i * 37 % 1000) / 10.0 - 20);
            // CreateApplication does not recalculate, so the value of the calculated variable has
            // to be supplied to match its formula V3*2.
            const vb::Variant twice = temp.IsEmpty() ? vb::Variant() : vb::Variant(vb::CDbl(temp) * 2);
            out.push_back(
                {date,
                 time,
                 {temp, i % 5 == 0 ? vb::Variant() : vb::Variant("n" + std::to_string(i % 40)), twice},
                 i % 11 == 7});
        }
        return out;
    };
    struct Case {
        const char* name;
        double shift;        // of the second source
        const char* filter;  // the views' Temp below it; none: every record
    };
    for (const Case& c :
         {Case{"every record, shifted an hour", 1.0 / 24, nullptr},
          Case{"filtered, shifted back a day", -1.0, "40"}, Case{"filtered, no shift", 0, "10"}}) {
        SCOPED_TRACE(c.name);
        // Clears the two sources of the case before; the applications are made anew under the same
        // names.
        ResetMergeForTesting();
        const std::string l1 = CreateApplication("l1", "L1", variables, rows(2500, 0));
        const std::string l2 = CreateApplication("l2", "L2", variables, rows(2000, 1));
        for (const std::string& source : {l1, l2}) {
            CreateView(source, "ALL", {1, 2, 3, 4, 5});
            // Edits the file that CreateView has just saved, so it has to come second.
            if (c.filter) FilterView(source, c.filter);
        }
        AddSource(l1, "L1", 0, "ALL");
        AddSource(l2, "L2", c.shift, "ALL");
        // Temp is at position 4, so Thrice is three times Temp. Twice is calculated in the sources
        // but arrives here as a plain number.
        SetTargets({
            {{"Source", "T", 8}, "0V0"},
            {{"Temp", "N", 7, 2}, "1V3,2V3"},
            {{"Note", "T", 6}, "1V4,2V4"},
            {{"Twice", "N", 8, 2}, "1V5,2V5"},
            {{"Thrice", "C", 8, 2, "V4*3"}, "0C7"},
        });
        Merge().TemplateFile = Path(kTarget + ".jxt");
        std::string merged[2];
        // The first round reads record by record and the second by window; the flag also serves as
        // the index into merged.
        for (const bool byWindow : {false, true}) {
            const auto selection = std::make_shared<jxselect::testing::EngineByRecord>(byWindow);
            jxselect::SetRecordSelection(selection);
            WriteNewTemplate();
            WriteNewDataFile();
            merged[byWindow] = DataBytes();
            // Shows that each round really took its own path. If both had read in the same way,
            // equal files would prove nothing.
            EXPECT_EQ(selection->filtered == 0, byWindow);
        }
        // The selection is set for the whole process, so it is taken out again before other tests
        // run.
        jxselect::SetRecordSelection(nullptr);
        // Guards against a match between two nearly empty files, for example if the filters had
        // let nothing through.
        EXPECT_GT(merged[0].size(), size_t{1000});
        // A mismatch reports only that the two differ and does not print the data.
        EXPECT_TRUE(merged[1] == merged[0]);
    }
}

}  // namespace
}  // namespace jxmerge::testing
