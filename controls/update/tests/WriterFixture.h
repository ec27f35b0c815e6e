#pragma once
// A small application written through the engine in a temporary folder, opened by the selection
// engine, with a repository whose rows the test lays out (any column set, any row order), and
// the entry state as the entry screen leaves it before a save.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/update/EntryScripts.h"
#include "controls/update/EntryState.h"
#include "controls/update/UpdateRoutines.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/TempFolder.h"

namespace jxupdate::testing {

// Fields: 1 Date, 2 Time, 3 Value (N 6.2), 4 Tag (T 4, unique per record), 5 Avg (C 8.3, the
// moving average of Value over 3 records when asked for), 6 Notes (T 6), 7 User (T 8, the
// security variable). The transaction file is "line1.log" beside the application.
struct Rec {
    std::string date;  // "yyyy-mm-dd"
    std::string time;  // "hh:mm:ss"
    std::optional<double> value;
    std::string tag;
    std::string notes;
    bool deleted = false;
};

inline constexpr int kFieldCount = 7;
inline constexpr int kSecurityField = 7;

inline vb::Variant I(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

// Records 10:00, 10:10, ... on 2024-03-05, tagged R01, R02, ... with values 1, 2, ...
inline std::vector<Rec> Spaced(int count) {
    std::vector<Rec> recs;
    for (int i = 0; i < count; ++i) {
        char time[32], tag[16];
        std::snprintf(time, sizeof time, "%02d:%02d:00", 10 + i / 6, (i % 6) * 10);
        std::snprintf(tag, sizeof tag, "R%02d", i + 1);
        recs.push_back({"2024-03-05", time, static_cast<double>(i + 1), tag, "n" + std::to_string(i + 1)});
    }
    return recs;
}

class WriterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9));
    }
    void TearDown() override {
        state.JXselect.reset();
        select.reset();
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        vb::ResetClockForTesting();
    }

    std::string Base() const { return (temp / folder / "line1").string(); }
    std::string LogPath() const { return (temp / folder / "line1.log").string(); }
    // Tests that build several applications put each in a folder of its own.
    std::string folder = ".";

    void CreateApplication(const std::vector<Rec>& recs, bool movingAverage = false) {
        std::filesystem::create_directories(temp / folder);
        // A released selection object closes the one shared view: the old one goes first.
        state.JXselect.reset();
        select.reset();
        jxselect::ResetViewStateForTesting();
        {
            jxaccess::JXaccess a;
            a.setTitle("Line 1");
            a.setLogFile("line1.log");
            a.setSecVariable(kSecurityField);
            a.Fields()->Add("Date", "T", 8);
            a.Fields()->Add("Time", "T", 8);
            a.Fields()->Add("Value", "N", 6, 2);
            a.Fields()->Add("Tag", "T", 4);
            auto avg = a.Fields()->Add("Avg", "C", 8, 3);
            if (movingAverage) avg->setCalculation("@MAVG[V3..V3,3]");
            a.Fields()->Add("Notes", "T", 6);
            a.Fields()->Add("User", "T", 8);
            a.setOpenMode(jxaccess::FileCreate);
            a.OpenFile(vb::Variant(Base()));
            for (const Rec& r : recs) {
                a.InitRecord();
                a.setValue(I(1), vb::Variant(r.date));
                a.setValue(I(2), vb::Variant(r.time));
                a.setValue(I(3), r.value ? vb::Variant(*r.value) : vb::Variant::Null());
                a.setValue(I(4), vb::Variant(r.tag));
                a.setValue(I(6), vb::Variant(r.notes));
                a.setDeleted(r.deleted);
                a.PutRecord(vb::Variant(int32_t{0}));
                if (movingAverage) {
                    const int32_t n = a.RecordNo();
                    a.SetupReCalc(n);
                    a.ReCalcRecord(n);
                    a.PutRecord(vb::Variant(n));
                }
            }
            a.CloseFile();
        }
        select = jxselect::JXselect::Create();
        select->setFilename(Base());
        select->Initialize(false);
        auto engine = select->JXaccess();
        state.JXselect = select;
        state.Repository = repository;
        state.AppFileName = files::FileNameOf(engine->Filename());
        state.AppPath = files::FolderOf(engine->Filename());
        state.NumberFormats.assign(kFieldCount + 1, "");
        state.NumberFormats[3] = "##0.00";
        state.NumberFormats[5] = "###0.000";
    }

    // A view showing `variables` over the live records in file order (or reversed).
    void ShowView(std::vector<int> variables = {1, 2, 3, 4, 5}, bool descending = false) {
        static const jxrep::jxFieldTypes kTypes[] = {jxrep::jxDateTime, jxrep::jxDateTime,   jxrep::jxNumeric,
                                                     jxrep::jxText,     jxrep::jxCalculated, jxrep::jxText,
                                                     jxrep::jxText};
        auto engine = select->JXaccess();
        for (int v : variables) {
            auto f = repository->Fields()->Add(engine->Fields()->Item(I(v))->Name(),
                                               kTypes[static_cast<size_t>(v - 1)], 8);
            f->setVariableNo(static_cast<int16_t>(v));
        }
        std::vector<int32_t> live;
        for (int32_t r = 1; r <= engine->RecordCount(); ++r) {
            engine->GetRecord(vb::Variant(r));
            if (!engine->Deleted()) live.push_back(r);
        }
        if (descending) std::reverse(live.begin(), live.end());
        int32_t row = 0;
        for (int32_t r : live) {
            engine->GetRecord(vb::Variant(r));
            ++row;
            for (size_t c = 0; c < variables.size(); ++c) {
                jxrep::DataValueType cell;
                const int v = variables[c];
                cell.Value = v <= 2 ? engine->Value(I(0)) : vb::Variant(ValueToText(engine->Value(I(v))));
                cell.Attribute = 3;  // a stale attribute the writer must clear
                repository->SetValue(row, static_cast<int32_t>(c + 1), cell);
            }
            repository->setRowData(row, r);
        }
        select->setLastJXDdateTime(0);
    }

    // What the entry screen does when it opens on a row: the record read, its old values kept.
    void Open(int action, int32_t row) {
        auto engine = select->JXaccess();
        state.Action = static_cast<int16_t>(action);
        state.CurrentRow = row;
        state.CurrentRecordNo = repository->RowData(row);
        if (action == jxAction_Add) {
            engine->InitRecord();
        } else {
            engine->GetRecord(vb::Variant(state.CurrentRecordNo));
        }
        state.OldValues.assign(kFieldCount + 1, "");
        for (int i = 1; i <= kFieldCount; ++i)
            state.OldValues[static_cast<size_t>(i)] = ValueToText(engine->Value(I(i)));
    }

    void Set(int field, const vb::Variant& value) { select->JXaccess()->setValue(I(field), value); }

    // Every record of the data file as its bytes.
    std::vector<std::string> Records() const {
        const std::string bytes = files::exists(Base() + ".jxd") ? files::ReadAllBytes(Base() + ".jxd") : "";
        const size_t length = static_cast<size_t>(select->JXaccess()->RecordLen());
        std::vector<std::string> recs;
        for (size_t at = 0; at + length <= bytes.size(); at += length)
            recs.push_back(bytes.substr(at, length));
        return recs;
    }
    // The bytes of one field of a record.
    std::string FieldBytes(const std::string& record, int field) const {
        const auto& entry = select->JXaccess()->Layout()[static_cast<size_t>(field)];
        return record.substr(static_cast<size_t>(entry.Pos - 1), static_cast<size_t>(entry.Length));
    }
    std::string Log() const { return files::exists(LogPath()) ? files::ReadAllBytes(LogPath()) : ""; }
    // The letter at the end of each transaction line.
    std::vector<std::string> LogLetters() const {
        std::vector<std::string> letters;
        const std::string log = Log();
        for (size_t end = log.find("\r\n"); end != std::string::npos; end = log.find("\r\n", end + 2))
            letters.push_back(log.substr(end - 2, 1));
        return letters;
    }
    // The Tag field of each transaction line, in order.
    std::vector<std::string> LogTags() const {
        std::vector<std::string> tags;
        const std::string log = Log();
        size_t start = 0;
        for (size_t end = log.find("\r\n"); end != std::string::npos; end = log.find("\r\n", start)) {
            const std::string line = log.substr(start, end - start);
            // "date","time",value,"tag",...
            size_t q = line.find('"', line.find(',', line.find(',') + 1) + 1);
            tags.push_back(vb::Trim(line.substr(q + 1, line.find('"', q + 1) - q - 1)));
            start = end + 2;
        }
        return tags;
    }
    std::vector<int32_t> RowNumbers() const {
        std::vector<int32_t> numbers;
        for (int32_t r = 1; r <= repository->RecordCount(); ++r) numbers.push_back(repository->RowData(r));
        return numbers;
    }
    jxrep::DataValueType Cell(int32_t row, int32_t column) const {
        jxrep::DataValueType v;
        repository->GetValue(row, column, v);
        return v;
    }
    std::string Text(int32_t row, int32_t column) const { return vb::CStr(Cell(row, column).Value); }

    // The letters JX_DuringUpdate received, from a script that notes them.
    void LoadRecordingScript() {
        files::WriteAllBytes(Base() + ".jxx",
                             "Dim calls\r\nFunction JX_DuringUpdate(a)\r\n  calls = calls & a\r\n"
                             "  JX_DuringUpdate = \"CANCEL\"\r\nEnd Function\r\n");
        LoadScripts(state);
    }
    std::string HookLetters() { return vb::CStr(state.ScriptHost.Eval("calls")); }

    jxtest::TempFolder temp;
    std::shared_ptr<jxselect::JXselect> select;
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
    EntryState state;
};

}  // namespace jxupdate::testing
