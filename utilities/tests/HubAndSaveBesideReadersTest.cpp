// The setup hub's rename and removal and the editor's save of an application beside adds one after another,
// each a program of its own, and beside a program that keeps the application open (a viewer): a
// writer passing through is no hold to give up for, a reader that stays is waited for with the
// locks let go, so that every add goes in meanwhile, and a reader kept past the bound is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/ui/WaitNotice.h"
#include "setup/appl/FileLocks.h"
#include "setup/hub/FileRemoval.h"
#include "setup/hub/FileRename.h"
#include "utilities/tests/HeldFile.h"
#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

using namespace std::chrono_literals;

// What an add says that met the application gone: waiting for the hub's lock, or started as the
// files moved.
constexpr const char* kRenamedAway = "the application was renamed or removed by another program";
constexpr const char* kNotFound = "Application not found: no template";

class HubAndSaveBesideReadersTest : public WritersFixture {
protected:
    // The hub's rename of `from` to `to` as a program of its own, with the machine's own check for
    // files in use; `marker` is made once the rename begins to wait for anything. Exit status 0:
    // renamed; 1: refused, what it said in Said.
    AddRun StartRename(const std::string& from, const std::string& to, const std::string& marker) const {
        return StartWriter("rename-" + from, [=, this](std::string&) {
            MarkWhenWaiting(marker);
            jxappl::LocalFileLocks locks;
            return jxsetup::ConfirmRename(temp.path().string() + "/", from + ".jxt", to,
                                          jxsetup::DefaultRenameServices(&locks))
                       ? 0
                       : 1;
        });
    }

    // The hub's removal of the whole application `name` as a program of its own, as StartRename.
    AddRun StartRemoval(const std::string& name, const std::string& marker) const {
        return StartWriter("removal-" + name, [=, this](std::string&) {
            MarkWhenWaiting(marker);
            jxappl::LocalFileLocks locks;
            return jxsetup::RemoveFileSet(jxsetup::Removal::Application, Path(name + ".jxt"),
                                          jxsetup::DefaultRemovalServices(&locks))
                       ? 0
                       : 1;
        });
    }

    static void MarkWhenWaiting(const std::string& marker) {
        ui::InstallWaitNotice([marker](const std::string& what) {
            if (!what.empty() && !files::exists(marker)) std::ofstream(marker) << what << "\n";
        });
    }

    // Adds to `name` tagged `firstTag` on, one every `pause`: `count` of them, and more while
    // `goOn` says so; each with its tag.
    std::vector<std::pair<int, AddRun>> AddLoop(const std::string& name, int firstTag, int count,
                                                const std::function<bool()>& goOn = {},
                                                std::chrono::milliseconds pause = 50ms) const {
        std::vector<std::pair<int, AddRun>> adds;
        for (int tag = firstTag; tag < firstTag + count || (goOn && goOn()); ++tag) {
            adds.emplace_back(tag, Add(name, tag));
            std::this_thread::sleep_for(pause);
        }
        return adds;
    }
};

// Renames among adds one after another, up to each rename's end: each goes through within its
// bound; each add either put its record in (found once, under the new name) or, having met the
// files gone, says the application was renamed or is not there; none fails for a rename's wait.
TEST_F(HubAndSaveBesideReadersTest, RenamesBesideAnAddLoopGoThroughAndEveryAddEndsSoundly) {
    constexpr int kFirstAdds = 8;  // before each rename starts
    int tag = 10;
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string from = "Line" + std::to_string(round), to = "Moved" + std::to_string(round);
        CreateTagged(from, {1, 2, 3});
        std::vector<int> kept{1, 2, 3};
        // Adds close together, so that the rename meets some on their way to its lock.
        std::vector<std::pair<int, AddRun>> adds = AddLoop(from, tag, kFirstAdds, {}, 5ms);
        const AddRun rename = StartRename(from, to, Path("rename" + std::to_string(round) + ".waits"));
        // At most as many as a line's writers start in a few seconds, however long the rename takes.
        auto renaming = [&, started = 0]() mutable { return ++started < 24 && !Ended(rename.pid); };
        for (auto& add : AddLoop(from, tag + kFirstAdds, 0, renaming, 10ms)) adds.push_back(add);
        EXPECT_EQ(WaitFor(rename), 0) << Said(rename);
        for (const auto& [added, add] : adds) {
            tag = std::max(tag, added + 1);
            if (WaitFor(add) == 0) {
                kept.push_back(added);
                continue;
            }
            const std::string said = Said(add);
            EXPECT_TRUE(said.find(kRenamedAway) != std::string::npos ||
                        said.find(kNotFound) != std::string::npos)
                << added << ": " << said;
        }
        EXPECT_FALSE(files::exists(Path(from + ".jxt")));
        EXPECT_EQ(Tags(to), Each(kept));
    }
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// A viewer keeps the application open as the rename or the removal begins: the hub waits for it
// holding nothing, so that every add started meanwhile goes in; once the viewer lets go the hub
// renames or removes the application with those records, and when the viewer stays past the bound
// the hub refuses, nothing moved, naming the viewer.
TEST_F(HubAndSaveBesideReadersTest,
       TheHubBesideAViewerLetsEveryAddThroughAndRunsOrNamesTheViewer_TakesTwentySeconds) {
    struct Case {
        const char* name;
        bool rename;  // else the removal of the whole application
        bool letsGo;
        const char* refusal;  // the hub's own message when it gives up
    };
    const char* const renameRefused = "The Application files are locked by another process.";
    const char* const removalRefused = "The file is in use by another program and nothing was removed: ";
    for (const Case& c :
         {Case{"RenameGoes", true, true, renameRefused}, Case{"RenameStays", true, false, renameRefused},
          Case{"RemovalGoes", false, true, removalRefused},
          Case{"RemovalStays", false, false, removalRefused}}) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        CreateTagged(name, {1, 2});
        auto viewer = std::make_unique<HeldFile>(Path(name + ".jxd"));
        const std::string viewerLabel = files::ProcessLabel(viewer->Process());
        const std::string waits = Path(name + ".waits");
        const AddRun hub = c.rename ? StartRename(name, name + "New", waits) : StartRemoval(name, waits);
        ASSERT_TRUE(WaitForFileOf(hub, waits)) << WaitFor(hub) << " " << Said(hub);
        std::vector<int> kept{1, 2};
        for (const auto& [tag, add] : AddLoop(name, 10, 6)) {
            EXPECT_EQ(WaitFor(add), 0) << Said(add);
            kept.push_back(tag);
        }
        if (c.letsGo) {
            EXPECT_FALSE(Ended(hub.pid)) << Said(hub);
            viewer.reset();
        }
        const int ended = WaitFor(hub);
        viewer.reset();
        if (c.letsGo) {
            EXPECT_EQ(ended, 0) << Said(hub);
            EXPECT_FALSE(files::exists(Path(name + ".jxt")));
            if (c.rename) {
                EXPECT_EQ(Tags(name + "New"), Each(kept));
            }
        } else {
            EXPECT_EQ(ended, 1);
            const std::string said = Said(hub);
            EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
            EXPECT_NE(said.find("held open by " + viewerLabel), std::string::npos) << said;
            EXPECT_FALSE(files::exists(Path(name + "New.jxt")));
            EXPECT_EQ(Tags(name), Each(kept));
        }
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
}

// The editor's save with a changed layout among adds one after another while a viewer keeps the
// data file open: the save waits for the viewer holding nothing, so that every add started meanwhile
// goes in; once the viewer lets go the save takes every record added so far into the new layout. An
// add that opened the old layout as the save put the new one in place says so, its record nowhere.
TEST_F(HubAndSaveBesideReadersTest, ASaveBesideAViewerAndAnAddLoopLetsEveryAddThrough) {
    CreateTagged("Press", {1, 2, 3});
    auto viewer = std::make_unique<HeldFile>(Path("Press.jxd"));
    const std::string waits = Path("save.waits");
    const AddRun save = StartSave(
        "Press", [](jxappl::EditorState& s) { AddVariable(s, "Width"); }, {},
        [waits] { MarkWhenWaiting(waits); });
    ASSERT_TRUE(WaitForFileOf(save, waits)) << WaitFor(save) << " " << Said(save);
    // The save has looked at the viewer for a passing moment and let its locks go.
    const std::string dataFile = files::resolve(Path("Press.jxd"));
    ASSERT_TRUE(WaitUntil([&] { return !files::lockedByAnother(dataFile); }));
    std::vector<int> kept{1, 2, 3};
    for (const auto& [tag, add] : AddLoop("Press", 10, 8)) {
        EXPECT_EQ(WaitFor(add), 0) << tag << ": " << Said(add);
        kept.push_back(tag);
    }
    EXPECT_FALSE(Ended(save.pid)) << Said(save);
    viewer.reset();
    auto saving = [&, started = 0]() mutable { return ++started < 24 && !Ended(save.pid); };
    for (const auto& [tag, add] : AddLoop("Press", 18, 0, saving)) {
        if (WaitFor(add) == 0) {
            kept.push_back(tag);
            continue;
        }
        EXPECT_NE(Said(add).find("the template was rewritten by another program"), std::string::npos)
            << tag << ": " << Said(add);
    }
    EXPECT_EQ(WaitFor(save), 0) << Said(save);
    EXPECT_EQ(Tags("Press"), Each(kept));
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Path("Press")));
    EXPECT_EQ(a.Fields()->Count(), 4);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

}  // namespace
}  // namespace jxutil::testing
