// The hub's rename and removal of an application under its write lock, with other programs at work
// on it in processes of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "engine/PendingAdd.h"
#include "engine/RewriteLocks.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "select/tests/HoldingWriter.h"
#include "setup/appl/FileLocks.h"
#include "setup/hub/FileRemoval.h"
#include "setup/hub/FileRename.h"
#include "setup/hub/tests/HubTestSupport.h"
#include "testing/FileStepFaults.h"
#include "testing/ForkedProcess.h"

namespace {

using namespace std::chrono_literals;
using Tags = std::vector<std::string>;

constexpr int16_t kTagField = 3;
const Tags kOld = {"old1", "old2"};
const Tags kNew = {"new1", "new2", "new3"};

class HeldFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp_.path() / "xdg").string().c_str(), 1);
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        Reset();
    }
    void TearDown() override {
        ui::headless::SetQuiet(false);
        unsetenv("XDG_DATA_HOME");
    }
    // The folder holds the application LINE1 alone, with one view.
    void Reset() const {
        for (const std::string& name : hubtest::Listing(temp_)) std::filesystem::remove(temp_ / name);
        MakeTagged("LINE1", kOld);
        hubtest::WriteViews(temp_, "LINE1", {1});
    }
    std::string Folder() const { return hubtest::Folder(temp_); }
    std::string Base(const std::string& name) const { return Folder() + name; }

    // An application whose records hold `tags` in their text field 3.
    void MakeTagged(const std::string& name, const Tags& tags, const std::string& logFile = {}) const {
        jxaccess::JXaccess a;
        a.setTitle(name);
        a.setLogFile(logFile);
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        a.Fields()->Add("Tag", "T", 4);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Base(name)));
        for (const std::string& tag : tags) {
            a.InitRecord();
            a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2004-03-01")));
            a.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("08:00:00")));
            a.setValue(vb::Variant(kTagField), vb::Variant(tag));
            a.PutRecord(vb::Variant(int32_t{0}));
        }
        a.CloseFile();
    }
    // The tags of the application's records as a reader sees them; empty when it does not open.
    Tags TagsOf(const std::string& name) const {
        Tags tags;
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base(name)));
        if (!a.FileExists()) return tags;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            tags.push_back(vb::Trim(vb::CStr(a.GetFieldText(kTagField))));
        }
        return tags;
    }
    // The names in the folder that begin with `prefix`, ignoring case.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const std::string& name : hubtest::Listing(temp_))
            if (files::StartsWithIgnoreCase(name, prefix)) names.push_back(name);
        return names;
    }
    bool Rename() {
        return jxsetup::ConfirmRename(Folder(), "LINE1.JXT", "NEW", jxsetup::DefaultRenameServices(locks_));
    }
    bool Remove() {
        return jxsetup::RemoveFileSet(jxsetup::Removal::Application, Base("LINE1.JXT"),
                                      jxsetup::DefaultRemovalServices(locks_));
    }
    // After a rename or a removal, nothing of the application stays under its old name but `left`.
    void ExpectNothingLeftBut(const std::vector<std::string>& left, const std::string& what) const {
        EXPECT_EQ(Named("LINE1"), left) << what;
        EXPECT_TRUE(Named("NEW.jxk").empty()) << what;
    }

    jxtest::TempFolder temp_;
    // The machine's own check: the hub's lock keeps the application open in this process, which
    // counts for nothing.
    jxappl::LocalFileLocks local_;
    jxappl::FileLockService* locks_ = &local_;
};

// What lies beside the application once its lock is held: an add the lock finishes, an add note
// of the application's own that stays, a file of that name that is no note, a view file the views
// directory does not list.
TEST_F(HeldFilesTest, WhatLiesBesideTheApplicationUnderItsLock) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        bool done;
        std::vector<std::string> left;  // after the rename or the removal
        Tags records;                   // of the application renamed
    };
    const auto recordLength = [&] {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base("LINE1")));
        return a.RecordLen();
    };
    // An add of one record whose program ended before the record's lines were written.
    const auto endedAdd = [&] {
        MakeTagged("LINE1", kOld, "add.log");
        jxtest::Forked add([&](const std::function<void()>&) {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(Base("LINE1")));
            a.BeginRecordAdd(Base("add.log"));
            a.InitRecord();
            a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2004-03-02")));
            a.setValue(vb::Variant(kTagField), vb::Variant(std::string("cut")));
            a.PutRecord(vb::Variant(int32_t{0}));
            _exit(0);
            return 0;
        });
        ASSERT_EQ(add.Wait(), 0);
        ASSERT_EQ(jxaccess::ReadPendingAdd(Base("LINE1.jxp")).kind, jxaccess::NoteKind::Note);
    };
    // A note of this application's that the engine leaves alone: written for another record length.
    const auto strangeNote = [&] {
        jxaccess::PendingAdd add;
        add.application = "LINE1";
        add.records = 2;
        add.recordLen = recordLength() + 1;
        jxaccess::WritePendingAdd(Base("LINE1.jxp"), add);
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, true, {}, kOld},
        {"an add ended before its lines", endedAdd, true, {}, kOld},
        {"a note of the application's the lock cannot finish", strangeNote, false, {}, {}},
        {"a file that is no note", [&] { temp_.Write("LINE1.jxp", "notes"); }, true, {"LINE1.jxp"}, kOld},
        {"a view file not listed", [&] { temp_.Write("LINE1.V7", "view"); }, true, {"LINE1.V7"}, kOld},
    };
    for (const bool rename : {true, false}) {
        for (const Case& c : cases) {
            const std::string what = c.name + (rename ? " (rename)" : " (removal)");
            Reset();
            c.arrange();
            const std::vector<std::string> before = hubtest::Listing(temp_);
            ui::headless::Clear();
            EXPECT_EQ(rename ? Rename() : Remove(), c.done) << what;
            const std::vector<std::string> messages = hubtest::Messages();
            if (!c.done) {
                EXPECT_EQ(hubtest::Listing(temp_), before) << what;
                ASSERT_EQ(messages.size(), 1u) << what;
                EXPECT_NE(messages[0].find("LINE1.jxp: an add to the application was left unfinished"),
                          std::string::npos)
                    << what << ": " << messages[0];
                continue;
            }
            ExpectNothingLeftBut(c.left, what);
            if (rename) {
                EXPECT_EQ(TagsOf("NEW"), c.records) << what;
            }
            ASSERT_EQ(messages.size(), c.left.empty() ? 0u : 1u) << what;
            for (const std::string& name : c.left)
                EXPECT_NE(messages[0].find(name), std::string::npos) << what;
        }
    }
}

// A program killed while it exchanged the application's files left a journal and files set aside:
// the lock finishes or undoes that exchange first, and the rename or the removal takes the whole set.
TEST_F(HeldFilesTest, AnExchangeKilledAtEachStepIsFinishedFirst) {
    const auto arrange = [&] {
        Reset();
        MakeTagged("$LINE1", kNew);
    };
    const auto exchange = [&] {
        jxaccess::RewriteLocks held;
        held.Hold(Base("LINE1"));
        const jxaccess::ExchangeResult result = jxaccess::ExchangeFiles(
            jxaccess::PlanSetExchange(Base("LINE1"), Base("$LINE1"), jxaccess::MemberScope::RecordFiles),
            held);
        return result.done ? 0 : 1;
    };
    for (const bool rename : {true, false}) {
        arrange();
        int killed = 0;
        const int steps = jxtest::ForEachStep(
            jxtest::StepFault::Kill, 0, exchange, [&](int k, const jxtest::ChildEnd& end) {
                const std::string what = "step " + std::to_string(k) + (rename ? " (rename)" : " (removal)");
                killed += end.killed;
                ui::headless::Clear();
                EXPECT_TRUE(rename ? Rename() : Remove()) << what;
                EXPECT_TRUE(hubtest::Messages().empty()) << what;
                ExpectNothingLeftBut({}, what);
                if (rename) {
                    const Tags tags = TagsOf("NEW");
                    EXPECT_TRUE(tags == kOld || tags == kNew) << what;
                    EXPECT_FALSE(jxaccess::ExchangePending(Base("NEW"))) << what;
                }
                arrange();
            });
        EXPECT_GT(steps, 10);
        EXPECT_GT(killed, 10);
    }
}

// A writer holding the lock adds its record before the files move: it goes with them, never into a
// file already gone from the application's name.
TEST_F(HeldFilesTest, AWriterHoldingTheLockFinishesBeforeTheFilesMove) {
    locks_ = nullptr;  // no look at open files: the lock alone decides
    for (const bool rename : {true, false}) {
        const std::string what = rename ? "rename" : "removal";
        if (!rename) Reset();
        jxtest::Forked writer(jxtest::HoldingWriter(Base("LINE1"), kTagField, "add", 300ms));
        ASSERT_TRUE(writer.Ready()) << what;
        EXPECT_TRUE(rename ? Rename() : Remove()) << what;
        EXPECT_EQ(writer.Wait(), jxtest::kWrittenUnderName) << what;
        ExpectNothingLeftBut({}, what);
        if (rename) {
            EXPECT_EQ(TagsOf("NEW"), (Tags{"old1", "old2", "add"}));
        }
    }
}

// Another program making an application of the new name holds the lock made for it: the rename
// waits for it and then finds the name taken.
TEST_F(HeldFilesTest, ARenameMeetsTheMakerOfTheNewName) {
    jxtest::Forked maker([&](const std::function<void()>& ready) {
        jxaccess::RewriteLocks held;
        held.Hold(Base("NEW"));
        ready();
        std::this_thread::sleep_for(300ms);
        MakeTagged("NEW", kNew);
        return 0;
    });
    ASSERT_TRUE(maker.Ready());
    const std::vector<std::string> line1 = Named("LINE1");
    EXPECT_FALSE(Rename());
    EXPECT_EQ(hubtest::Messages(),
              std::vector<std::string>{"File Already Exist. Rename Operation has been canceled"});
    EXPECT_EQ(maker.Wait(), 0);
    EXPECT_EQ(Named("LINE1"), line1);
    EXPECT_EQ(TagsOf("LINE1"), kOld);
    EXPECT_EQ(TagsOf("NEW"), kNew);
}

}  // namespace
