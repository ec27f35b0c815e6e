/*
 * Builds a four-field application in a temporary folder and opens it through JXselect.
 * CreateApplication writes the template and the data file, WriteViewsDirectory optionally adds the
 * list of views, and Open then initializes the engine on them, so the files have to be there
 * first. All of them share the path from Base() and differ only in their extension. View state,
 * message log and clock outlive a single test and are therefore reset around it.
 */
#pragma once
// A small application in a temporary folder, opened in the selection engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "select/JXselect.h"
#include "testing/TempFolder.h"

namespace jxselect::testing {

struct Record {
    std::string date;  // "yy-mm-dd"
    std::string time;  // "hh:mm:ss"
    bool deleted = false;
};

// Records spaced one hour apart from 2024-03-01 00:00:00.
inline std::vector<Record> HourlyRecords(int count) {
    std::vector<Record> records;
    for (int i = 0; i < count; ++i) {
        // Record 25 falls on day 2 at hour 1: "24-03-02", "01:00:00". The month is fixed, so real
        // dates end after 31 * 24 = 744 records.
        const int day = 1 + i / 24, hour = i % 24;
        char date[16], time[16];
        std::snprintf(date, sizeof date, "24-03-%02d", day);
        std::snprintf(time, sizeof time, "%02d:00:00", hour);
        records.push_back({date, time});
    }
    return records;
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewStateForTesting();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        // The engine goes before the view state is reset, because its end touches that state as
        // well.
        select.reset();
        ResetViewStateForTesting();
        ui::headless::Clear();
        vb::ResetClockForTesting();
    }

    std::string Base() const { return (temp / "line1").string(); }

    // Date, Time, Diameter (N 6.2), Operator (T 10), then the records.
    void CreateApplication(const std::vector<Record>& records, int16_t history = -1, double attrInterval = 0,
                           const std::string& attrTime = "00:00") {
        {
            jxaccess::JXaccess a;
            a.setTitle("Line 1");
            a.Fields()->Add("Date", "T", 8);
            a.Fields()->Add("Time", "T", 8);
            auto diameter = a.Fields()->Add("Diameter", "N", 6, 2);
            diameter->setUSLflag("F");
            diameter->setUSL(10.25);
            a.Fields()->Add("Operator", "T", 10);
            a.setHistory(history);
            a.setAttrInterval(attrInterval);
            a.setAttrIntervalTime(attrTime);
            a.setOpenMode(jxaccess::FileCreate);
            a.OpenFile(vb::Variant(Base()));
            a.CloseFile();
        }
        // The finished application is opened again to read the record length and field positions
        // from its own layout.
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base()));
        std::string bytes;
        for (const Record& r : records) {
            // Byte 0 holds the deletion mark and Pos counts from 1, hence the - 1. Date and time
            // have to be exactly 8 characters, or the replacement would change the record's length
            // and shift all that follow. Diameter and Operator stay blank.
            std::string record(static_cast<size_t>(a.RecordLen()), ' ');
            if (r.deleted) record[0] = '*';
            record.replace(static_cast<size_t>(a.Layout()[1].Pos - 1), 8, r.date);
            record.replace(static_cast<size_t>(a.Layout()[2].Pos - 1), 8, r.time);
            bytes += record;
        }
        a.CloseFile();
        files::WriteAllBytes(Base() + ".jxd", bytes);
    }

    void WriteViewsDirectory(const std::vector<std::pair<int, std::string>>& views, int defaultView = 0) {
        std::string text = "[VIEWS]\r\n   DEFAULT      = " + std::to_string(defaultView) + "\r\n";
        for (const auto& [no, name] : views)
            text += "   VIEW         = " + std::to_string(no) + "," + name + "\r\n";
        files::WriteAllBytes(Base() + ".yvm", text);
    }

    void Open(bool runFromJX = false) {
        select.reset();  // a released JXselect drops the shared view when it ends
        select = JXselect::Create();
        select->setFilename(Base());
        select->Initialize(runFromJX);
    }

    // Declared before select, so the folder is destroyed after it.
    jxtest::TempFolder temp;
    std::shared_ptr<JXselect> select;
};

}  // namespace jxselect::testing
