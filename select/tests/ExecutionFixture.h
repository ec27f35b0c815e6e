/*
 * Takes a test from rows of values to a filled repository: CreateApplication writes the rule file
 * and the data file, Open starts a selection object on them, and Refresh executes the current
 * view, whose cells the helpers then read. They must be called in that order, and a test may
 * change the current view between Open and Refresh. View state, messages, progress and record
 * selection are shared by the process, so they are reset around each test.
 */
#pragma once
// Small applications with values, built in a temporary folder, and a selection engine object
// executing views of them into a repository.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ProgressWindow.h"
#include "select/RecordSelection.h"
#include "testing/TempFolder.h"

namespace jxselect::testing {

struct Row {
    std::string date;  // "yyyy-mm-dd"
    std::string time;  // "hh:mm:ss"
    // Without a value the field is stored as Null, not as 0.
    std::optional<double> diameter;
    std::string op;
    // A deleted row is still written and keeps its record number; the mark is all that sets it
    // apart.
    bool deleted = false;
};

// What the progress window was told, in order.
struct ProgressLog {
    // Each call adds an entry, so repeated values and their order within a list can be checked,
    // but not the order between lists.
    std::vector<int32_t> minima;
    std::vector<int32_t> maxima;
    std::vector<int32_t> values;
    std::vector<std::string> texts;
    int shown = 0;
    // Shows less unloads, so it returns to 0 once the windows shown have been unloaded.
    int open = 0;
};

class RecordingProgress : public ui::Progress {
public:
    // Keeps a reference, so the log must outlive the recorder.
    explicit RecordingProgress(ProgressLog& log) : log_(log) {}
    void Show() override {
        ++log_.shown;
        ++log_.open;
    }
    void Unload() override { --log_.open; }
    void SetMinimum(int32_t v) override { log_.minima.push_back(v); }
    void SetMaximum(int32_t v) override { log_.maxima.push_back(v); }
    void SetValue(int32_t v) override { log_.values.push_back(v); }
    void SetCaption(std::string_view t) override { log_.texts.emplace_back(t); }

private:
    ProgressLog& log_;
};

// Three global rules, A to C.
inline constexpr const char* kRules =
    "[RULE]\r\nCODE=Run\r\nMIN=7\r\nMAX=7\r\nCOND=>\r\nZONE=TGT\r\n"
    "[RULE]\r\nCODE=Trend\r\nMIN=6\r\nMAX=6\r\nCOND=UP\r\nZONE=ALL\r\n"
    "[RULE]\r\nCODE=Outside\r\nMIN=1\r\nMAX=1\r\nCOND=>\r\nZONE=UCL\r\nDESC1=Beyond\r\n";

class ExecutionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewStateForTesting();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // Installed before a test opens anything, so progress from the loading is recorded as well
        // as from the execution.
        ui::InstallProgress(std::make_shared<RecordingProgress>(progress));
    }
    void TearDown() override {
        select.reset();
        ResetViewStateForTesting();
        // Takes away a record selection the test may have put in place of the engine's, so the
        // next test does not run with it.
        SetRecordSelection(nullptr);
        // The recorder writes to a member of this fixture and must not be called once the fixture
        // is gone.
        ui::InstallProgress(nullptr);
        ui::headless::Clear();
    }

    std::string Base() const { return (temp / "line1").string(); }

    // Date, Time, Diameter (N 6.2, fixed USL 10.25), Operator (T 10), Comments (T 20) and Spare
    // (N 4); the last two stay empty.
    void CreateApplication(const std::vector<Row>& rows) {
        temp.Write("system/JXRULES.SYS", kRules);
        {
            jxaccess::JXaccess a;
            a.setTitle("Line 1");
            // With a history of -1 the default view takes in the whole file, so tests start from
            // all the rows.
            a.setHistory(-1);
            a.Fields()->Add("Date", "T", 8);
            a.Fields()->Add("Time", "T", 8);
            auto diameter = a.Fields()->Add("Diameter", "N", 6, 2);
            diameter->setUSLflag("F");
            diameter->setUSL(10.25);
            a.Fields()->Add("Operator", "T", 10);
            a.Fields()->Add("Comments", "T", 20);
            a.Fields()->Add("Spare", "N", 4);
            // The fields are all defined by now, so the file is created with its full layout.
            a.setOpenMode(jxaccess::FileCreate);
            a.OpenFile(vb::Variant(Base()));
            for (const Row& r : rows) {
                // Begins a blank record, so Comments and Spare, which no row sets, stay empty.
                a.InitRecord();
                a.setValue(vb::Variant(int16_t{1}), vb::Variant(r.date));
                a.setValue(vb::Variant(int16_t{2}), vb::Variant(r.time));
                a.setValue(vb::Variant(int16_t{3}),
                           r.diameter ? vb::Variant(*r.diameter) : vb::Variant::Null());
                a.setValue(vb::Variant(int16_t{4}), vb::Variant(r.op));
                a.setDeleted(r.deleted);
                // Record number 0 adds at the end, so the first row becomes record 1 and the rest
                // follow in order.
                a.PutRecord(vb::Variant(int32_t{0}));
            }
            // Closed before Open reads the same file through an object of its own.
            a.CloseFile();
        }
    }

    void Open() {
        select = JXselect::Create();
        select->setFilename(Base());
        select->Initialize(false);
    }

    // Fills the same repository each time, so a test that refreshes twice reads the later result.
    void Refresh(bool fireEvent = false) { select->Refresh(repository, fireEvent); }

    // The cell's value as stored.
    vb::Variant Cell(int32_t row, int32_t column) const {
        jxrep::DataValueType v;
        repository->GetValue(row, column, v);
        return v.Value;
    }
    std::string Text(int32_t row, int32_t column) const { return vb::CStr(Cell(row, column)); }
    std::vector<std::string> ColumnNames() const {
        std::vector<std::string> names;
        for (const auto& f : *repository->Fields()) names.push_back(f->FieldName());
        return names;
    }

    // Declared first and so destroyed last: the selection object and the repository are released
    // before the folder goes.
    jxtest::TempFolder temp;
    std::shared_ptr<JXselect> select;
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
    ProgressLog progress;
};

}  // namespace jxselect::testing
