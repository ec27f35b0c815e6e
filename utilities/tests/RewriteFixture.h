#pragma once
// Applications of one folder whose records each carry a tag of their own, with a transaction file
// each, added to by the add program (its script takes the tag from the first parameter) and
// rewritten by reorganises and moves run side by side: the tags tell where every record went.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"
#include "utilities/FileExchange.h"
#include "utilities/MoveClass.h"
#include "utilities/ReorgClass.h"
#include "utilities/tests/AddProgram.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {

class RewriteFixture : public ExportFixture {
protected:
    static constexpr int kTagField = 3;
    static constexpr size_t kIndexEntry = 17;

    void SetUp() override {
        ExportFixture::SetUp();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_DATA_HOME", (temp / "trash").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        ExportFixture::TearDown();
    }

    // An application `name` of the test folder holding records with `tags`, its transaction file
    // "<name>.log" and the add program's script.
    void CreateTagged(const std::string& name, const std::vector<int>& tags) {
        jxaccess::JXaccess a;
        a.setTitle(name);
        a.setLogFile(name + ".log");
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        a.Fields()->Add("Tag", "N", 8);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path(name)));
        a.CloseFile();
        CreateView(Path(name), 3);
        files::WriteAllBytes(
            Path(name + ".jxx"),
            "Function JXADD_BeforeUpdate(a)\r\n  JXfile.Value(3) = CLng(Parms(1).Value)\r\nEnd Function\r\n");
        Append(name, tags);
    }

    // The records of `tags`, on 2004-03-01 at 08:00:00, or each at its time of `times`.
    void Append(const std::string& name, const std::vector<int>& tags,
                const std::vector<std::string>& times = {}) const {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path(name)));
        for (size_t i = 0; i < tags.size(); ++i) {
            const int tag = tags[i];
            a.InitRecord();
            a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2004-03-01")));
            a.setValue(vb::Variant(int16_t{2}),
                       vb::Variant(i < times.size() ? times[i] : std::string("08:00:00")));
            a.setValue(vb::Variant(int16_t{kTagField}), vb::Variant(static_cast<double>(tag)));
            a.PutRecord(vb::Variant(int32_t{0}));
        }
    }

    // Marks the records of `name` holding `tag` deleted.
    void Delete(const std::string& name, int tag) const {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path(name)));
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            if (vb::CDbl(a.Value(vb::Variant(int16_t{kTagField}))) != tag) continue;
            a.setDeleted(true);
            a.PutRecord(vb::Variant(n));
        }
    }

    // What a reader sees of `name` (opened read-only, as the viewer does): the tags of the records
    // not marked deleted and how often each is there; `all` counts every record. Fails the test
    // when the template is missing or the data and index files disagree.
    std::map<int, int> Tags(const std::string& name, int* all = nullptr) const {
        std::map<int, int> tags;
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path(name)));
        EXPECT_TRUE(a.FileExists()) << name << " not found";
        if (!a.FileExists()) return tags;
        const int32_t count = a.RecordCount();
        EXPECT_GE(files::fileSize(Path(name + ".jxi")), static_cast<int64_t>(count * kIndexEntry)) << name;
        for (int32_t n = 1; n <= count; ++n) {
            a.GetRecord(vb::Variant(n));
            if (!a.Deleted()) ++tags[static_cast<int>(vb::CDbl(a.Value(vb::Variant(int16_t{kTagField}))))];
        }
        if (all) *all = count;
        return tags;
    }

    // The tags of the transaction lines of `name`, and how often each is there.
    std::map<int, int> AuditTags(const std::string& name) const {
        std::map<int, int> tags;
        if (!files::exists(Path(name + ".log"))) return tags;
        for (const std::string& line : files::SplitLines(files::ReadAllBytes(Path(name + ".log")))) {
            // "date","time",tag,...: the tag is the third column.
            const size_t tagAt = line.find(',', line.find(',') + 1) + 1;
            if (tagAt != 0) ++tags[std::stoi(line.substr(tagAt))];
        }
        return tags;
    }

    AddRun Add(const std::string& name, int tag) const {
        return StartAdd(Path(name) + ".jxt," + std::to_string(tag),
                        Path("add" + std::to_string(tag) + ".txt"));
    }

    // A reorganise of `name` in this process, ended as Ended tells; `reorganised` takes the records
    // it read, 0 when it refused or restored the old files.
    int Reorganise(const std::string& name, int32_t* reorganised = nullptr) const {
        ReorgClass reorg;
        reorg.Template = Path(name + ".jxt");
        reorg.Execute();
        if (reorganised) *reorganised = reorg.RecordsReorgedIn();
        return Ended(reorg.RecordsReorgedIn() > 0);
    }

    // A move of every record of `name` appended to `archive`, ended as Ended tells; `moved` takes
    // the records moved, 0 when it refused or restored the old files.
    int MoveEverything(const std::string& name, const std::string& archive, int32_t* moved = nullptr) const {
        MoveClass move;
        move.Template = Path(name + ".jxt");
        move.View = "ALL";
        move.Archive = Path(archive + ".jxt");
        move.KeepSelected = false;
        move.Action = 1;
        move.Execute();
        if (moved) *moved = move.RecordsMoved();
        return Ended(move.RecordsMoved() > 0);
    }

    // How a rewrite ended, told by whether it put its files in place (`rewrote`) and what it said:
    // 0 it did, without a word but the exchange's Retry questions (a run without a display answers
    // Retry, and the exchange went on); 1 it did not, or said more, and what it said goes to
    // standard error; 3 it did not, without a word.
    static int Ended(bool rewrote) {
        std::string said;
        for (const ui::Shown& shown : ui::headless::Log())
            if (!(rewrote && shown.prompt == kStepFailedQuestion))
                said += shown.kind + ": " + shown.prompt + "\n";
        if (rewrote && said.empty()) return 0;
        if (said.empty()) return 3;
        std::cerr << (rewrote ? "rewrote" : "did not rewrite") << ", and said:\n" << said;
        return 1;
    }
};

}  // namespace jxutil::testing
