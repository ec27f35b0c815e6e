#pragma once
// Applications and views built in the test's folder, with the clock frozen, headless messages
// recorded and every write fault cleared after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Variant.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/FileSizeLimit.h"
#include "testing/TempFolder.h"
#include "utilities/ExportClass.h"

namespace jxutil::testing {

struct Variable {
    std::string name, type;
    int16_t length = 8, decimals = 0;
    std::string calculation = "";
    std::string rules = "";
};

// Date, time and the values of variables 3 on (Null: blank).
struct Row {
    std::string date, time;
    std::vector<vb::Variant> values;
};

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        vb::SetClockForTesting(vb::DateSerial(2004, 3, 2) + vb::TimeSerial(9, 30, 5));
    }
    void TearDown() override {
        files::SetWriteFaultForTesting(0);
        files::FailOneWriteForTesting(0);
        vb::ResetClockForTesting();
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
    }

    std::string Path(const std::string& name) const { return (temp / name).string(); }

    // An application of Date, Time and the variables holding the rows, with a view "ALL" of every
    // field and every record; returns its template path.
    std::string CreateApplication(const std::string& name, const std::vector<Variable>& variables,
                                  const std::vector<Row>& rows) {
        const std::string base = Path(name);
        {
            jxaccess::JXaccess a;
            a.setTitle(name);
            a.setVersion(5);
            a.Fields()->Add("Date", "T", 8);
            a.Fields()->Add("Time", "T", 8);
            for (const Variable& v : variables) {
                const jxaccess::FieldPtr f = a.Fields()->Add(v.name, v.type, v.length, v.decimals);
                f->setCalculation(v.calculation);
                f->setRules(v.rules);
                f->setUSLflag("C");
            }
            a.setOpenMode(jxaccess::FileCreate);
            a.OpenFile(vb::Variant(base));
            for (const Row& r : rows) {
                a.InitRecord();
                a.setValue(vb::Variant(int16_t{1}), vb::Variant(r.date));
                a.setValue(vb::Variant(int16_t{2}), vb::Variant(r.time));
                for (size_t i = 0; i < r.values.size(); ++i)
                    a.setValue(vb::Variant(static_cast<int16_t>(i + 3)), r.values[i]);
                a.PutRecord(vb::Variant(int32_t{0}));
            }
            a.CloseFile();
        }
        CreateView(base, static_cast<int16_t>(variables.size() + 2));
        return base + ".jxt";
    }

    // The export of the view "ALL" to `database`; the messages it showed stay in the headless log.
    ExportClass& Export(const std::string& source, int32_t type, const std::string& database,
                        int32_t action = 0) {
        exporter.Template = source;
        exporter.View = "ALL";
        exporter.DBtype = type;
        exporter.Database = database;
        exporter.Action = action;
        exporter.Execute();
        return exporter;
    }

    std::string Read(const std::string& path) const { return files::ReadAllBytes(path); }

    // What an export showed and counted when no file could grow beyond `limit` bytes, as on a full
    // disk: the prompts of its messages one after another, then "|" and its record count. It runs
    // in a child process, so nothing else it changed but the files comes back.
    std::string ExportOnAFullDisk(int64_t limit, const std::string& source, int32_t type,
                                  const std::string& database, int32_t action = 0) {
        int shown[2];
        if (pipe(shown) != 0) return "no pipe";
        jxtest::RunWithFileSizeLimit(limit, [&] {
            ui::headless::Clear();
            Export(source, type, database, action);
            std::string told;
            for (const ui::Shown& message : ui::headless::Log()) told += message.prompt;
            told += "|" + std::to_string(exporter.RecordsExported());
            (void)!write(shown[1], told.data(), told.size());
            return 0;
        });
        close(shown[1]);
        std::string told;
        char buffer[512];
        for (ssize_t n; (n = read(shown[0], buffer, sizeof buffer)) > 0;)
            told.append(buffer, static_cast<size_t>(n));
        close(shown[0]);
        return told;
    }

    jxtest::TempFolder temp;
    ExportClass exporter;

    // The view "ALL" of every field and every record of the application at `base`.
    static void CreateView(const std::string& base, int16_t fieldCount) {
        files::WriteAllBytes(base + ".yvm", "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1,ALL\r\n");
        auto select = jxselect::JXselect::Create();
        select->setFilename(base);
        select->Initialize(false);
        auto columns = select->ResultField();
        columns->Clear();
        for (int16_t raw = 1; raw <= fieldCount; ++raw) {
            const jxaccess::FieldPtr field = select->JXaccess()->Fields()->Item(raw);
            *columns->Add(0, raw, 0, field->Name())->JXfield() = *field;
        }
        // From the first record to the last, however many there are.
        constexpr int32_t kFirstLastRecord = 14;
        select->setFilterRangeType(0);
        select->setFromType(kFirstLastRecord);
        select->setToType(kFirstLastRecord);
        select->SaveView("ALL");
        select.reset();
        jxselect::ResetViewStateForTesting();
    }
};

}  // namespace jxutil::testing
