// JXAdd on an application whose data file holds no whole number of records: the open fails, and
// every file of the folder keeps its bytes and its time of change.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/JXaccess.h"
#include "engine/tests/RecordFixture.h"
#include "import/AddRecord.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Every file of a folder: its bytes and its time of change, to the nanosecond.
using Snapshot = std::map<std::string, std::pair<std::string, int64_t>>;

Snapshot Take(const fs::path& folder) {
    Snapshot taken;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat st {};
        stat(entry.path().c_str(), &st);
        taken[entry.path().filename().string()] = {
            files::ReadAllBytes(entry.path().string()),
            int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
    }
    return taken;
}

class FailedOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp.Write("app/line1.jxt",
                   enginetest::LineTemplate({"LOGFILE=audit.log", "[ATTRIBUTE]", "UNITS=4"}));
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path("app/line1")));
        for (const char* lot : {"A", "B", "C"}) {
            a.InitRecord();
            a.setValue(vb::Variant(1), vb::Variant(std::string("24-05-01")));
            a.setValue(vb::Variant(3), vb::Variant(std::string(lot)));
            a.PutRecord(vb::Variant(0));
        }
        recordLen = a.RecordLen();
        a.CloseFile();
    }
    std::string Path(const std::string& relative) const { return (temp / relative).string(); }
    int Run() const {
        const std::string command = "cd " + temp.path().string() + " && QT_QPA_PLATFORM=offscreen " +
                                    JXADD_PROGRAM + " app/line1 >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    jxtest::TempFolder temp;
    int32_t recordLen = 0;
};

TEST_F(FailedOpenTest, AnOpenThatFailsChangesNoFile) {
    const std::string data = temp.Read("app/line1.jxd"), index = temp.Read("app/line1.jxi");
    const std::string attributes = temp.Read("app/line1.jxa");
    ASSERT_EQ(data.size(), 3u * static_cast<size_t>(recordLen));
    const size_t record = static_cast<size_t>(recordLen);
    const struct Case {
        const char* name;
        std::string data, index, attributes;
    } cases[] = {
        {"the last record cut", data.substr(0, data.size() - 5), index, attributes},
        {"a transaction line appended", data + std::string(103, 'L'), index, attributes},
        {"a text over the head", "garbage head\r\n" + data.substr(record), index, attributes},
        // Files the open would otherwise bring to the records: an index one entry short, an
        // attribute file with an entry cut.
        {"the index short", data + "xyz", index.substr(0, index.size() / 3 * 2), attributes},
        {"the attribute file cut", data.substr(0, data.size() - 1), index,
         attributes.substr(0, attributes.size() - 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp.Write("app/line1.jxd", c.data);
        temp.Write("app/line1.jxi", c.index);
        temp.Write("app/line1.jxa", c.attributes);
        const Snapshot before = Take(temp / "app");
        EXPECT_EQ(Run(), jxadd::kFailed);
        EXPECT_EQ(Take(temp / "app"), before);
    }
}

}  // namespace
