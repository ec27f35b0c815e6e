/*
 * Gives commit tests a fresh application, a way to list device records and ways to read back what
 * a commit did. Pending lists a record file and CommitNew commits it at once, while Stored and
 * DataFiles show the result on disk. The listing and its current keys live in the SyncState
 * singleton; CreateApplication ends by replacing that listing, so record keys obtained earlier are
 * no longer in it.
 */
#pragma once
// An application of date, time, value, note and moving average on disk, listed as a sent template with
// its pending device records, over the real engine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"
#include "sync/CommitJournal.h"
#include "sync/DeviceDateTime.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceFiles.h"
#include "sync/RecordCommit.h"
#include "sync/SyncState.h"
#include "testing/TempFolder.h"

namespace jxsync::test {

using jxaccess::JXaccess;

constexpr const char* kTemplateKey = "T - line1[Main]";

// One stored record: date, time, value, note, moving average, and a "*" when deleted.
using Row = std::vector<std::string>;

class CommitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed clock keeps anything stamped during a commit the same on every run.
        vb::SetClockForTesting(vb::DateSerial(2005, 7, 9) + vb::TimeSerial(12, 0, 0));
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        CreateApplication();
    }
    void TearDown() override {
        vb::ResetClockForTesting();
        ui::headless::Clear();
        // Disarms a write fault set by a test, which would otherwise hit the next one.
        files::SetWriteFaultForTesting(0);
    }

    // Creates the application anew (its records gone) and lists it as sent now.
    void CreateApplication(const std::string& secLevel = "") {
        std::filesystem::create_directories(temp / "app");
        JXaccess a;
        a.setSecLevel(secLevel);
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        a.Fields()->Add("Value", "N", 8, 2);
        a.Fields()->Add("Note", "T", 6);
        // A moving average depends on neighbouring records, so one commit can change this field in
        // others as well.
        a.Fields()->Add("Avg", "C", 8, 2)->setCalculation("@MAVG[V3,2]");
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(AppPath()));
        a.CloseFile();
        ListTemplate(AppPath() + ".JXT");
    }

    std::string AppPath() const { return (temp / "app" / "line1").string(); }

    // The template as the scan lists it: its PATH upper-cased, its DATETIME that of the send.
    void ListTemplate(const std::string& path) {
        // Starts a new listing with this template alone. The time is that of the .jxt under
        // AppPath(), whatever path is passed, so the application must already be on disk.
        SyncState::Instance().DeviceInfo = std::make_shared<PPCINFO>();
        PPCTemplates& t = AddDeviceTemplate("\\Templates\\line1[Main]\\line1[Main].JXT");
        t.Path = vb::UCase(path);
        t.DateTime = FormatDeviceDateTime(files::lastWriteTime(AppPath() + ".jxt"));
    }

    // Lists a record file of the template and answers its key.
    std::string Pending(const std::string& stamp, const std::string& lines) {
        // Set first, because the two calls below receive no key and work on the current ones in
        // the state.
        SyncState::Instance().CurrentTemplateKey = kTemplateKey;
        AddDeviceRecord("\\Templates\\line1[Main]\\" + stamp + ".OUT");
        ParseRecordText("[GENERAL]\r\n[VALUES]\r\n" + lines);
        return SyncState::Instance().CurrentRecordKey;
    }

    bool CommitNew(const std::string& stamp, const std::string& lines) {
        return CommitDeviceRecord(kTemplateKey, Pending(stamp, lines));
    }

    static JournalState JournalStateOf(const std::string& key) {
        const PPCRecords& r =
            *SyncState::Instance().DeviceInfo->Templates().Item(kTemplateKey)->Records().Item(key);
        // The journal knows a record by path, length and hash together, so the same file name with
        // other contents is a different record.
        return CommitJournal().Find({r.PPCPath, r.FileLength, r.FileHash}).state;
    }

    std::vector<Row> Stored() const {
        std::vector<Row> rows;
        JXaccess a;
        a.OpenFile(vb::Variant(AppPath()));
        // Record numbers start at 1, and deleted records are counted too. A live row has five
        // cells and a deleted one six, so comparing whole rows also checks the mark.
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            Row row;
            for (int field = 1; field <= 5; ++field)
                row.push_back(vb::Trim(vb::CStr(a.Value(vb::Variant(field)))));
            if (a.Deleted()) row.push_back("*");
            rows.push_back(row);
        }
        return rows;
    }

    // Raw bytes for comparing before and after a commit. A missing file adds nothing, not even the
    // separator, so a newly created empty file shows up as well.
    std::string DataFiles() const {
        std::string all;
        for (const char* ext : {".jxd", ".jxi", ".jxa"})
            if (files::exists(AppPath() + ext)) all += files::ReadAllBytes(AppPath() + ext) + "|";
        return all;
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const ui::Shown& s : ui::headless::Log()) prompts.push_back(s.prompt);
        return prompts;
    }

    std::string Log() const { return temp.Read("program/PocketJXSync.log"); }

    jxtest::TempFolder temp;
};

}  // namespace jxsync::test
