// The export program exporting a view of the newest records, or of every record, while the add
// program appends to the application, one add after another: every export holds the view's records
// of one moment, one after another, each whole, ending at the last record of that moment's file,
// however the add and the export meet.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

constexpr int kRecords = 3000;
constexpr int32_t kNewest = 50;
constexpr int kRounds = 100;

class NewestExportBesideAddsTest : public WritersFixture {
protected:
    // "Line" with kRecords records, record n tagged n and its double calculated, a transaction file
    // (so that each add is noted beside the data file until its line is written), a script that
    // tags an added record with the add's first parameter and takes a while once the record is
    // appended, before its calculated double is written, and the view "Newest" of the last kNewest
    // records.
    void Build() {
        std::vector<Row> rows;
        for (int n = 1; n <= kRecords; ++n) {
            const int minutes = n / 60, seconds = n % 60;
            rows.push_back(
                {"2004-03-01",
                 TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60) + ":" + TwoDigits(seconds),
                 {vb::Variant(double(n)), vb::Variant(2.0 * n)}});
        }
        const std::string base = Path("Line");
        CreateApplication("Line", {{"Tag", "N", 8}, {"Twice", "C", 8, 0, "V3*2"}}, rows);
        {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(base));
            a.setLogFile("audit.log");
            a.UpdateJXT();
        }
        files::WriteAllBytes(
            base + ".jxx",
            "Function JXADD_BeforeUpdate(a)\r\n  JXfile.Value(3) = CLng(Parms(1).Value)\r\nEnd Function\r\n"
            "Function JXADD_DuringUpdate(a)\r\n  Dim i\r\n  For i = 1 To 200000\r\n  Next\r\nEnd "
            "Function\r\n");
        auto select = jxselect::JXselect::Create();
        select->setFilename(base);
        select->Initialize(false);
        // Backward from the last record, by records.
        select->setFilterRangeType(-1);
        select->setToType(14);
        select->setBackwardUnits(9);
        select->setBackwardAmount(kNewest);
        select->SaveView("Newest");
        select.reset();
        jxselect::ResetViewStateForTesting();
    }

    static std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    // Adds tagged kRecords + 1, + 2, ... one after another by the add program, until `stop` is
    // there; the exit status is 0 when every add succeeded.
    pid_t StartAddLoop(const std::string& stop) const {
        const std::string base = Path("Line"), errors = Path("add.txt");
        return StartForked([=] {
            for (int tag = kRecords + 1; !files::exists(stop); ++tag)
                if (WaitFor(StartAdd(base + "," + std::to_string(tag), errors)) != 0) return 1;
            return 0;
        });
    }

#ifdef JX_UTILITIES_PROGRAM
    // The export program's run of `view` to `csv`.
    AddRun StartViewExport(const std::string& view, const std::string& csv) const {
        ExportClass procedure;
        procedure.Template = Path("Line.jxt");
        procedure.View = view;
        procedure.DBtype = kTargetCsv;
        procedure.Database = csv;
        procedure.INIfilename = Path("newest.EXP");
        procedure.SaveINIfile();
        return StartProgram({JX_UTILITIES_PROGRAM, kExportCommand, procedure.INIfilename},
                            Path("export.txt"));
    }
#else
    AddRun StartViewExport(const std::string&, const std::string&) const {
        return {};
    }
#endif

    // The exported rows after the header: the tag (the third column) and its calculated double,
    // -1 where a cell holds no number.
    static std::vector<std::pair<int, double>> RowsOf(const std::string& csv) {
        std::vector<std::pair<int, double>> rows;
        const std::vector<std::string> lines = files::SplitLines(files::ReadAllBytes(csv));
        for (size_t i = 1; i < lines.size(); ++i) {
            std::vector<std::string> cells;
            std::stringstream line(lines[i]);
            for (std::string cell; std::getline(line, cell, ',');) cells.push_back(cell);
            const auto number = [&](size_t k) {
                return k < cells.size() && !cells[k].empty() && cells[k][0] != '"' ? std::stod(cells[k])
                                                                                   : -1.0;
            };
            rows.emplace_back(static_cast<int>(number(2)), number(3));
        }
        return rows;
    }

    // The records whole now, as a reader sees them: the one being added is not, until its line is
    // noted.
    int WholeRecordsNow() const {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileReadOnly);
        a.OpenFile(vb::Variant(Path("Line")));
        return a.RecordCount();
    }
    // Every record in the data file now, the one being added with them.
    int RecordsNow() const {
        return static_cast<int>(files::fileSize(Path("Line.jxd")) / recordLength);
    }

    int64_t recordLength = 0;
};

TEST_F(NewestExportBesideAddsTest, EveryExportHoldsTheRecordsOfItsRangeAtOneMoment) {
#ifndef JX_UTILITIES_PROGRAM
    GTEST_SKIP() << "the export program is built with the windows";
#endif
    Build();
    {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path("Line")));
        recordLength = a.RecordLen();
    }
    const std::string stop = Path("stop");
    // Stopped however the rounds end.
    struct AddLoop {
        std::string stop;
        pid_t pid;
        int End() {
            std::ofstream(stop) << "stop\n";
            const pid_t running = std::exchange(pid, -1);
            return running > 0 ? WaitFor(running) : -1;
        }
        ~AddLoop() { End(); }
    } adds{stop, StartAddLoop(stop)};
    // The newest records, and every record from the first to the last (the view every application
    // is made with here).
    struct View {
        const char* name;
        size_t rows;  // 0: every record of the moment
    };
    const View views[] = {{"Newest", static_cast<size_t>(kNewest)}, {"ALL", 0}};
    for (int round = 1; round <= kRounds; ++round) {
        const View& view = views[round % 2];
        SCOPED_TRACE(std::string(view.name) + ", round " + std::to_string(round));
        const std::string csv = Path("export" + std::to_string(round) + ".csv");
        // Records are added one after another, tagged with their numbers: the records of any moment
        // are the tags 1 to their count.
        const int before = WholeRecordsNow();
        const AddRun exported = StartViewExport(view.name, csv);
        ASSERT_EQ(WaitFor(exported), 0) << Said(exported);
        const int after = RecordsNow();
        const std::vector<std::pair<int, double>> rows = RowsOf(csv);
        ASSERT_FALSE(rows.empty());
        if (view.rows > 0) {
            EXPECT_EQ(rows.size(), view.rows);
        } else {
            EXPECT_EQ(rows.front().first, 1);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                EXPECT_EQ(rows[i].first, rows[i - 1].first + 1) << "row " << i + 1;
            }
            EXPECT_EQ(rows[i].second, 2.0 * rows[i].first) << "row " << i + 1 << ", a record not yet whole";
        }
        EXPECT_GE(rows.back().first, before);
        EXPECT_LE(rows.back().first, after);
    }
    EXPECT_EQ(adds.End(), 0) << files::ReadAllBytes(Path("add.txt"));
    EXPECT_GT(RecordsNow(), kRecords) << "no record was added beside the exports";
}

}  // namespace
}  // namespace jxutil::testing
