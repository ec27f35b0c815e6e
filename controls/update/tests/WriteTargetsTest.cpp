// The entry control's writer on a template whose transaction file (LOGFILE) or a field's output
// file (OUTPUT) names a file of an application's set: its own, another's in its folder, another's
// in another folder. The save raises with the key and the file named, and no file of any set changes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls/update/RecordWriter.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/vb/Error.h"
#include "testing/MemberFiles.h"

namespace jxupdate::testing {
namespace {

class WriteTargetsTest : public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        folder = "app";
        CreateApplication(Spaced(3));
        ShowView();
        jxtest::WriteEveryMember(temp, "app/other");
        jxtest::WriteEveryMember(temp, "victim/real");
    }

    std::map<std::string, std::string> Files() const {
        auto files = jxtest::FilesBelow(temp / "app");
        for (auto& [name, bytes] : jxtest::FilesBelow(temp / "victim")) files["victim/" + name] = bytes;
        return files;
    }

    // Names `target` for the key, as the template read it.
    void Name(const std::string& key, const std::string& target) {
        auto engine = select->JXaccess();
        engine->setLogFile(key == "LOGFILE" ? target : LogPath());
        engine->Fields()->Item(I(3))->setOutputFile(key == "OUTPUT" ? target : "");
    }

    // The save of `letter` on row 2 with a new value; the error it raises, "" when none.
    std::string Save(const std::string& letter) {
        Open(letter == "A" ? jxAction_Add : jxAction_Edit, 2);
        Set(3, vb::Variant(9.0));
        try {
            WriteCurrentRecord(state, letter);
        } catch (const vb::Error& e) {
            return e.Description();
        }
        return {};
    }
};

struct TargetOwner {
    const char* key;
    const char* base;  // below the test's folder
    const char* name;
    friend void PrintTo(const TargetOwner& o, std::ostream* out) { *out << o.key << " " << o.base; }
};

class EveryMemberAsWriteTarget : public WriteTargetsTest,
                                 public ::testing::WithParamInterface<TargetOwner> {};

TEST_P(EveryMemberAsWriteTarget, IsRefusedBeforeTheSaveWritesAnything) {
    for (const char* letter : {"A", "E"}) {
        for (const std::string& extension : jxtest::kEveryMemberExtension) {
            const std::string target = (temp / (GetParam().base + extension)).string();
            SCOPED_TRACE(std::string(letter) + ": " + GetParam().key + " = " + target);
            Name(GetParam().key, target);
            const auto before = Files();
            const std::string error = Save(letter);
            EXPECT_NE(error.find(std::string(GetParam().key) + " names " + target), std::string::npos)
                << error;
            EXPECT_EQ(jxtest::ChangedFiles(before, Files()), std::vector<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, EveryMemberAsWriteTarget,
                         ::testing::Values(TargetOwner{"LOGFILE", "app/line1", "Own"},
                                           TargetOwner{"LOGFILE", "app/other", "SameFolder"},
                                           TargetOwner{"LOGFILE", "victim/real", "OtherFolder"},
                                           TargetOwner{"OUTPUT", "app/line1", "Own"},
                                           TargetOwner{"OUTPUT", "app/other", "SameFolder"},
                                           TargetOwner{"OUTPUT", "victim/real", "OtherFolder"}),
                         [](const auto& info) {
                             return std::string(info.param.key) + "_" + info.param.name;
                         });

// A name with a member's extension is refused wherever its template lies, new or not: one the save
// made would pass for a data file left without its template. A plain file takes the save's lines,
// and a plain output file lets the save go on.
TEST_F(WriteTargetsTest, AnyOtherFileKeepsWorking) {
    const std::string lone = (temp / "victim/lone.jxd").string();
    Name("LOGFILE", lone);
    EXPECT_NE(Save("A").find("LOGFILE names " + lone), std::string::npos);
    EXPECT_FALSE(files::exists(lone));
    const std::string log = (temp / "victim/lone.log").string();
    Name("LOGFILE", log);
    EXPECT_EQ(Save("A"), "");
    EXPECT_EQ(Save("E"), "");
    EXPECT_EQ(files::SplitLines(files::ReadAllBytes(log)).size(), 2u);
    Name("OUTPUT", (temp / "app/out.txt").string());
    EXPECT_EQ(Save("E"), "");
    EXPECT_EQ(Records().size(), 4u);
}

}  // namespace
}  // namespace jxupdate::testing
