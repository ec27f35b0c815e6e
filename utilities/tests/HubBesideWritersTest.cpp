// The setup hub's rename and removal of an application with writers at work on it in processes of
// their own: an open for writing that read the template as the files moved makes no data files
// under the old name, so that a rename back is never refused; the add program waiting for the
// lock the hub holds says, once the hub lets go, that the application was renamed or removed, or
// adds its record when a rename failed and gave the files their names back.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/RecycleBin.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "setup/hub/FileRemoval.h"
#include "setup/hub/FileRename.h"
#include "utilities/tests/AddProgram.h"
#include "utilities/tests/RewriteFixture.h"

namespace jxutil::testing {
namespace {

using namespace std::chrono_literals;

class HubBesideWritersTest : public RewriteFixture {
protected:
    std::string Folder() const { return temp.path().string() + "/"; }

    // The hub's rename of `from` to `to`, with no look at open files: the lock alone decides.
    bool Rename(const std::string& from, const std::string& to,
                jxsetup::RenameServices services = jxsetup::DefaultRenameServices(nullptr)) const {
        return jxsetup::ConfirmRename(Folder(), from + ".jxt", to, services);
    }

    // The prompts of the messages shown since the last Clear, one a line.
    static std::string Shown() {
        std::string text;
        for (const ui::Shown& shown : ui::headless::Log()) text += shown.prompt + "\n";
        return text;
    }

    // The names of the folder's files beginning with `prefix` and a dot, ignoring case.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const std::string& name : files::FindFiles(Folder() + "*"))
            if (files::StartsWithIgnoreCase(name, prefix + ".")) names.push_back(name);
        return names;
    }
};

// An open for writing in a loop of its own beside renames back and forth: every rename goes
// through, and no name is left with files and no template.
TEST_F(HubBesideWritersTest, AnOpenForWritingBesideRenamesLeavesNoDataFilesBesideNoTemplate) {
    CreateTagged("G", {1, 2, 3});
    const std::string stop = Path("stop");
    const pid_t opener = StartForked([&] {
        while (!files::exists(stop)) {
            try {
                jxaccess::JXaccess a;
                a.setOpenMode(jxaccess::FileUpdate);
                a.OpenFile(vb::Variant(Path("G")));
                a.CloseFile();
            } catch (const vb::Error&) {
                // Replaced each time it was opened: the next round opens it again.
            }
        }
        return 0;
    });
    for (int round = 1; round <= 300 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ui::headless::Clear();
        const bool there = Rename("G", "N");
        const std::vector<std::string> left = Named("G");
        EXPECT_TRUE(there && Rename("N", "G")) << Shown() << (left.empty() ? "" : left.front());
    }
    files::WriteAllBytes(stop, "stop");
    EXPECT_EQ(WaitFor(opener), 0);
    EXPECT_TRUE(Named("N").empty()) << Named("N").front();
    EXPECT_EQ(Tags("G"), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
}

// The add program started while the hub holds the application's lock, before its journal is
// written and the first file moves: it waits, and once the hub has let go it says what became of the
// application, or adds its record when the application is back under its name.
TEST_F(HubBesideWritersTest, AnAddWaitingForTheHubSaysTheApplicationWasRenamedOrRemoved) {
    enum class Hub { Rename, Removal, RenameUndone };
    struct Case {
        const char* name;
        Hub hub;
        bool added;
    };
    const Case cases[] = {
        {"rename", Hub::Rename, false},
        {"removal", Hub::Removal, false},
        {"rename that fails and gives the files their names back", Hub::RenameUndone, true},
    };
    int tag = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : files::FindFiles(Folder() + "*")) std::filesystem::remove(temp / name);
        CreateTagged("G", {1, 2});
        ++tag;
        const std::string trace = Path("add" + std::to_string(tag) + ".trace");
        AddRun add;
        // At the first file the hub moves, its lock held: the add starts and is let wait for it.
        const auto firstStep = [&] {
            if (add.pid > 0) return;
            add = StartAdd(Path("G.jxt") + "," + std::to_string(tag), Path("errors.txt"),
                           {"JX_TRACE=" + trace});
            for (int look = 0; look < 3000; ++look) {
                if (files::exists(trace) &&
                    files::ReadAllBytes(trace).find("Waiting for the write lock") != std::string::npos)
                    return;
                std::this_thread::sleep_for(10ms);
            }
            ADD_FAILURE() << "the add program never waited for the lock";
        };
        ui::headless::Clear();
        bool done = false;
        // The journal is written under the lock before any file moves; then each file of the
        // application moves by one rename.
        int moves = 0;
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            const std::string name = files::FileNameOf(path);
            if (name.find("G.jxj") != std::string::npos) firstStep();
            if (step != files::FileStep::Rename || !files::StartsWithIgnoreCase(name, "G.")) return 0;
            // The second file fails to move: the rename puts the first one back.
            return c.hub == Hub::RenameUndone && ++moves == 2 ? EACCES : 0;
        });
        if (c.hub == Hub::Removal)
            done = jxsetup::RemoveFileSet(jxsetup::Removal::Application, Path("G.jxt"),
                                          jxsetup::DefaultRemovalServices(nullptr));
        else
            done = Rename("G", "N", jxsetup::DefaultRenameServices(nullptr));
        files::SetFileStepHookForTesting({});
        EXPECT_EQ(done, c.hub != Hub::RenameUndone) << Shown();
        ASSERT_GT(add.pid, 0);
        const int status = WaitFor(add);
        const std::string errors = files::ReadAllBytes(Path("errors.txt"));
        if (c.added) {
            EXPECT_EQ(status, 0) << errors;
            EXPECT_EQ(Tags("G"), (std::map<int, int>{{1, 1}, {2, 1}, {tag, 1}}));
        } else {
            EXPECT_NE(status, 0);
            EXPECT_NE(errors.find("the application was renamed or removed by another program"),
                      std::string::npos)
                << errors;
            EXPECT_TRUE(Named("G").empty() || Named("G") == std::vector<std::string>{"G.log"});
        }
        if (c.hub == Hub::Rename) {
            EXPECT_EQ(Tags("N"), (std::map<int, int>{{1, 1}, {2, 1}}));
        }
    }
}

}  // namespace
}  // namespace jxutil::testing
