// Changes of an application's file set killed at each of their file steps, as a crash or a power cut
// ends them: the hub's rename and removal of an application, and the first open of one whose views
// directory is of the older form. Afterwards the real programs come: the add program, the viewer
// printing both names, and a new application made under the old name. Each record stays in one
// application, whole; each view is listed with its file; nothing of a removed application acts on
// the one made after it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/ApplicationSet.h"
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "setup/hub/FileRemoval.h"
#include "setup/hub/FileRename.h"
#include "setup/hub/tests/HubTestSupport.h"
#include "testing/FileStepFaults.h"

namespace killed_set_changes {

namespace fs = std::filesystem;
using Tags = std::vector<std::string>;

constexpr int16_t kTagField = 3;
const Tags kRecords = {"t1", "t2", "t3", "t4", "t5"};
// The application's own script: every record the add program adds carries it.
constexpr const char* kScript =
    "Function JXADD_BeforeUpdate(a)\r\n  JXfile.Value(3) = \"s\" & Parms(1).Value\r\nEnd Function\r\n";

struct ProgramEnd {
    int status = -1;  // -1 when it did not exit
    std::string output;
};

class KilledSetChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp_.path() / "xdg").string().c_str(), 1);
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        fs::create_directories(Apps());
        fs::create_directories(temp_.path() / "system");
    }
    void TearDown() override {
        ui::headless::SetQuiet(false);
        unsetenv("XDG_DATA_HOME");
    }

    fs::path Apps() const { return temp_.path() / "apps"; }
    std::string Base(const std::string& name) const { return (Apps() / name).string(); }
    std::vector<std::string> Listing() const { return files::FindFiles(Apps().string() + "/*"); }
    // The names of the folder that begin with `prefix` and a dot, letter case ignored.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const std::string& name : Listing())
            if (files::StartsWithIgnoreCase(name, prefix + ".")) names.push_back(name);
        return names;
    }

    void Clear() const {
        for (const std::string& name : Listing()) fs::remove(Apps() / name);
    }
    // An application whose records hold `tags` in their text field 3, and a diameter each.
    void Make(const std::string& name, const Tags& tags) const {
        jxaccess::JXaccess a;
        a.setTitle(name);
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        a.Fields()->Add("Tag", "T", 8);
        a.Fields()->Add("Diameter", "N", 8);  // what the Control screen charts
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Base(name)));
        double diameter = 10;
        for (const std::string& tag : tags) {
            a.InitRecord();
            a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2004-03-01")));
            a.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("08:00:00")));
            a.setValue(vb::Variant(kTagField), vb::Variant(tag));
            a.setValue(vb::Variant(int16_t{4}), vb::Variant(diameter += 0.5));
            a.PutRecord(vb::Variant(int32_t{0}));
        }
        a.CloseFile();
    }
    // K with its records, its script, and the views 1 and 3 with their files.
    void ArrangeK() const {
        Clear();
        Make("K", kRecords);
        files::WriteAllBytes(Base("K.jxx"), kScript);
        files::WriteAllBytes(Base("K.yvm"), "[VIEWS]\r\nDEFAULT=0\r\nVIEW=1,First\r\nVIEW=3,Third\r\n");
        files::WriteAllBytes(Base("K.V1"), "first\r\n");
        files::WriteAllBytes(Base("K.V3"), "third\r\n");
    }

    // The tags of the application's records as a reader sees them; nullopt-like empty with `there`
    // false when it has no template.
    Tags TagsOf(const std::string& name, bool* there = nullptr) const {
        Tags tags;
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base(name)));
        if (there) *there = a.FileExists();
        if (!a.FileExists()) return tags;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            tags.push_back(vb::Trim(vb::CStr(a.GetFieldText(kTagField))));
        }
        return tags;
    }
    // The views the directory lists, by name, each with the text of its file ("" for none), and
    // the view files that no view lists.
    std::map<std::string, std::string> ViewsOf(const std::string& name,
                                               std::vector<std::string>& unlisted) const {
        std::map<std::string, std::string> views;
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base(name)));
        a.LoadViewsDirectory();
        const auto listed = a.Views();
        std::vector<std::string> files;
        for (int i = 1; i <= listed->Count(); ++i) {
            const std::string file = Base(name) + ".V" + std::to_string((*listed)(i)->No());
            views[(*listed)(i)->Name()] = files::exists(file) ? files::ReadAllBytes(file) : std::string();
            files.push_back(files::FileNameOf(files::exists(file) ? files::resolve(file) : file));
        }
        a.CloseFile();
        for (const std::string& entry : Named(name))
            if (jxaccess::IsViewFileExtension(entry.substr(name.size())) &&
                std::find(files.begin(), files.end(), entry) == files.end())
                unlisted.push_back(entry);
        return views;
    }

    // A program of the system started in the applications' folder, headless.
    ProgramEnd Run(const std::vector<std::string>& arguments) const {
        const std::string outputPath = (temp_.path() / "program.out").string();
        const pid_t pid = fork();
        if (pid == 0) {
            const int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out < 0 || chdir(Apps().c_str()) != 0) _exit(120);
            dup2(out, 1);
            dup2(out, 2);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("JX_REGISTRY", (temp_.path() / "registry.txt").c_str(), 1);
            setenv("JX_SYSTEM_DIR", (temp_.path() / "system").c_str(), 1);
            std::vector<char*> argv;
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(121);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files::ReadAllBytes(outputPath)};
    }
    ProgramEnd Add(const std::string& arguments) const { return Run({JXADD_PROGRAM, arguments}); }
    // The viewer's print of the application `name`; true when it printed it. Without the viewer
    // built, the engine's read open stands in for it.
    bool Print(const std::string& name) const {
#ifdef JX_VIEWER_PROGRAM
        const std::string pdf = (temp_.path() / (name + ".pdf")).string();
        fs::remove(pdf);
        const ProgramEnd end = Run({JX_VIEWER_PROGRAM, "--screen=Control", "--print=" + pdf, name + ".jxt"});
        EXPECT_NE(end.status, -1) << "the viewer was killed\n" << end.output;
        const bool printed = end.status == 0 && fs::exists(pdf) && fs::file_size(pdf) > 0;
        EXPECT_EQ(printed, end.status == 0) << end.output;
        return printed;
#else
        bool there = false;
        TagsOf(name, &there);
        return there;
#endif
    }

    // Nothing of a change is left under `name`: no journal, no file set aside, and no member without
    // the template.
    void ExpectNoTraceOfAChange(const std::string& name, const std::string& what) const {
        const bool there = files::exists(Base(name) + ".jxt");
        for (const std::string& entry : Named(name)) {
            const std::string extension = entry.substr(name.size());
            EXPECT_FALSE(files::EqualsIgnoreCase(extension, ".jxj")) << what << ": " << entry;
            EXPECT_FALSE(files::StartsWithIgnoreCase(extension, ".bw")) << what << ": " << entry;
            if (!there) {
                EXPECT_TRUE(jxaccess::MemberExtensionOf(Base(entry)).empty())
                    << what << ": " << entry << " left";
            }
        }
    }

    // A new application made under `name`, and a record added to it: nothing of another
    // application's acts on it (no script, no views).
    void ExpectANewApplicationOfItsOwn(const std::string& name, const std::string& what) const {
        Make(name, {});
        const ProgramEnd add = Add(name + ",n");
        EXPECT_EQ(add.status, 0) << what << "\n" << add.output;
        EXPECT_EQ(TagsOf(name), Tags{""}) << what << ": another application's script ran";
        std::vector<std::string> unlisted;
        EXPECT_TRUE(ViewsOf(name, unlisted).empty()) << what;
        EXPECT_TRUE(unlisted.empty()) << what;
        EXPECT_FALSE(files::exists(Base(name) + ".jxx")) << what;
    }

    jxtest::TempFolder temp_;
};

// The rename of K to K2 killed at each step: the add program, then the prints of both names, find
// the set whole under one name, with its records, its views and their files; the other name holds
// nothing of it, and a new application made there takes nothing of K.
TEST_F(KilledSetChangesTest, ARenameKilledAtEachStepIsWholeUnderOneName) {
    const auto rename = [&] {
        return jxsetup::ConfirmRename(Apps().string() + "/", "K.jxt", "K2",
                                      jxsetup::DefaultRenameServices(nullptr))
                   ? 0
                   : 1;
    };
    const std::map<std::string, std::string> views = {{"First", "first\r\n"}, {"Third", "third\r\n"}};
    int killed = 0;
    ArrangeK();
    const int steps =
        jxtest::ForEachStep(jxtest::StepFault::Kill, 0, rename, [&](int k, const jxtest::ChildEnd& end) {
            const std::string what = "killed at step " + std::to_string(k);
            killed += end.killed;
            if (!end.killed) {
                EXPECT_EQ(end.result, 0) << what;
            }
            const ProgramEnd add = Add("K,z");
            const bool k2 = Print("K2"), k1 = Print("K");
            EXPECT_NE(k1, k2) << what << ": the set is under " << (k1 ? "both names" : "neither name");
            const std::string kept = k1 ? "K" : "K2", gone = k1 ? "K2" : "K";
            Tags expected = kRecords;
            // The add finds K renamed (finished by the add itself), or adds to K with K's script.
            EXPECT_EQ(add.status == 0, k1) << what << "\n" << add.output;
            if (add.status == 0) expected.push_back("sz");
            EXPECT_EQ(TagsOf(kept), expected) << what;
            std::vector<std::string> unlisted;
            EXPECT_EQ(ViewsOf(kept, unlisted), views) << what;
            EXPECT_TRUE(unlisted.empty()) << what;
            EXPECT_TRUE(files::exists(Base(kept) + ".jxx")) << what;
            ExpectNoTraceOfAChange("K", what);
            ExpectNoTraceOfAChange("K2", what);
            ExpectANewApplicationOfItsOwn(gone, what);
            EXPECT_EQ(TagsOf(kept), expected) << what;
            ArrangeK();
        });
    EXPECT_GT(steps, 10);
    EXPECT_GT(killed, 10);
}

// The removal of K killed at each step: the add program finds K whole or not at all, the print
// likewise, nothing of K is left under its name, and a new application of that name runs no script
// of the removed one's.
TEST_F(KilledSetChangesTest, ARemovalKilledAtEachStepLeavesNothingThatActsOnANewApplication) {
    const auto remove = [&] {
        return jxsetup::RemoveFileSet(jxsetup::Removal::Application, Base("K.jxt"),
                                      jxsetup::DefaultRemovalServices(nullptr))
                   ? 0
                   : 1;
    };
    int killed = 0;
    ArrangeK();
    const int steps =
        jxtest::ForEachStep(jxtest::StepFault::Kill, 0, remove, [&](int k, const jxtest::ChildEnd& end) {
            const std::string what = "killed at step " + std::to_string(k);
            killed += end.killed;
            if (!end.killed) {
                EXPECT_EQ(end.result, 0) << what;
            }
            const ProgramEnd add = Add("K,z");
            const bool there = Print("K");
            EXPECT_EQ(add.status == 0, there) << what << "\n" << add.output;
            ExpectNoTraceOfAChange("K", what);
            if (there) {
                Tags expected = kRecords;
                expected.push_back("sz");
                EXPECT_EQ(TagsOf("K"), expected) << what;
                std::vector<std::string> unlisted;
                EXPECT_EQ(ViewsOf("K", unlisted).size(), 2u) << what;
            } else {
                EXPECT_TRUE(fs::exists(temp_.path() / "xdg/Trash/files/K.jxx")) << what;
                ExpectANewApplicationOfItsOwn("K", what);
            }
            ArrangeK();
        });
    EXPECT_GT(steps, 8);
    EXPECT_GT(killed, 8);
}

// The clearing of K's data killed at each step: the add program finds K with all its records or
// with none, adds its own, and the views and the script stay.
TEST_F(KilledSetChangesTest, AClearingKilledAtEachStepLeavesAllRecordsOrNone) {
    const auto clear = [&] {
        return jxsetup::RemoveFileSet(jxsetup::Removal::ApplicationData, Base("K.jxt"),
                                      jxsetup::DefaultRemovalServices(nullptr))
                   ? 0
                   : 1;
    };
    int killed = 0;
    ArrangeK();
    const int steps =
        jxtest::ForEachStep(jxtest::StepFault::Kill, 0, clear, [&](int k, const jxtest::ChildEnd& end) {
            const std::string what = "killed at step " + std::to_string(k);
            killed += end.killed;
            const ProgramEnd add = Add("K,z");
            EXPECT_EQ(add.status, 0) << what << "\n" << add.output;
            EXPECT_TRUE(Print("K")) << what;
            Tags all = kRecords;
            all.push_back("sz");
            const Tags tags = TagsOf("K");
            EXPECT_TRUE(tags == all || tags == Tags{"sz"}) << what << ": " << ::testing::PrintToString(tags);
            if (!end.killed) {
                EXPECT_EQ(tags, Tags{"sz"}) << what;
            }
            std::vector<std::string> unlisted;
            EXPECT_EQ(ViewsOf("K", unlisted).size(), 2u) << what;
            ExpectNoTraceOfAChange("K", what);
            ArrangeK();
        });
    EXPECT_GT(steps, 5);
    EXPECT_GT(killed, 5);
}

// The first open of an application whose views directory is of the older form, killed at each step
// of its conversion: the print and the add program that come next, and every open after them, list
// each view with its own file.
TEST_F(KilledSetChangesTest, AnOlderViewsDirectoryConvertedAndKilledAtEachStepKeepsEveryView) {
    const auto arrange = [&] {
        Clear();
        Make("K", kRecords);
        files::WriteAllBytes(Base("K.yvm"), "[VIEWS]\r\nDEFAULT=0\r\nVIEW=ALL\r\nVIEW=Shift\r\n");
        files::WriteAllBytes(Base("ALL.yvt"), "all\r\n");
        files::WriteAllBytes(Base("Shift.yvt"), "shift\r\n");
    };
    const auto firstOpen = [&] {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base("K")));
        a.LoadViewsDirectory();
        return a.Views()->Count() == 2 ? 0 : 1;
    };
    const std::map<std::string, std::string> views = {{"ALL", "all\r\n"}, {"Shift", "shift\r\n"}};
    int killed = 0;
    arrange();
    const int steps =
        jxtest::ForEachStep(jxtest::StepFault::Kill, 0, firstOpen, [&](int k, const jxtest::ChildEnd& end) {
            const std::string what = "killed at step " + std::to_string(k);
            killed += end.killed;
            if (!end.killed) {
                EXPECT_EQ(end.result, 0) << what;
            }
            EXPECT_TRUE(Print("K")) << what;
            const ProgramEnd add = Add("K,z");
            EXPECT_EQ(add.status, 0) << what << "\n" << add.output;
            for (int look = 0; look < 2; ++look) {
                std::vector<std::string> unlisted;
                EXPECT_EQ(ViewsOf("K", unlisted), views) << what;
                EXPECT_TRUE(unlisted.empty()) << what << ": " << ::testing::PrintToString(unlisted);
            }
            EXPECT_TRUE(Named("ALL").empty() && Named("Shift").empty()) << what;
            ExpectNoTraceOfAChange("K", what);
            EXPECT_EQ(TagsOf("K").size(), kRecords.size() + 1) << what;
            arrange();
        });
    EXPECT_GT(steps, 5);
    EXPECT_GT(killed, 5);
}

}  // namespace killed_set_changes
