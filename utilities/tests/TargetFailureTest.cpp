// Every target of the export on a full disk and in a missing folder: the message says why, and
// the failed export leaves the target as it was, an existing file byte for byte and no new file,
// whole or partial, beside it.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "testing/WriteProtected.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

// More than a file of the limit below holds in every target, whose earlier exports of one
// record it holds.
constexpr int kManyRecords = 3000;
// Not a multiple of the database's pages, so that its write across the limit is cut short, as on
// a full disk, rather than refused whole.
constexpr int64_t kFullDiskLimit = 12 * 1024 + 512;

class TargetFailureTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        const std::vector<Variable> layout = {{"Part", "T", 8}, {"Width", "N", 6, 2}};
        one = CreateApplication("One", layout,
                                {{"2004-03-01", "08:15:00", {vb::Variant("A-12"), vb::Variant(1.5)}}});
        std::vector<Row> rows;
        for (int i = 0; i < kManyRecords; ++i)
            rows.push_back(
                {"2004-03-01", "08:15:00", {vb::Variant("R" + std::to_string(i)), vb::Variant(i / 8.0)}});
        many = CreateApplication("Many", layout, rows);
        exporter.Table = "Parts";
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path()))
            names.push_back(entry.path().lexically_relative(temp.path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string one, many;
};

struct FailingTarget {
    int32_t type;
    const char* file;
    const char* fullDiskMessage;  // the step that meets the full disk
};

const FailingTarget kFailingTargets[] = {
    {kTargetCsv, "out.csv", "Error writing to file '"},
    {kTargetTransactions, "out.log", "Error writing to file '"},
    {kTargetWorkbook, "out.xlsx", "Error closing file '"},
    {kTargetDatabase, "out.mdb", "Error closing file '"},
};

TEST_F(TargetFailureTest, AFullDiskIsNamedAndLeavesTheTargetAsItWas) {
    for (const FailingTarget& t : kFailingTargets) {
        const std::string out = Path(t.file);
        struct Case {
            const char* what;
            int32_t action;
            bool existed;
        };
        for (const Case& c : {Case{"create new", 0, false}, Case{"create new over a file", 0, true},
                              Case{"append to a file", 1, true}, Case{"append to no file", 1, false}}) {
            SCOPED_TRACE(std::string(t.file) + ", " + c.what);
            std::filesystem::remove(out);
            if (c.existed) {
                ui::headless::Clear();
                Export(one, t.type, out);
                ASSERT_TRUE(ui::headless::Log().empty());
                ASSERT_LT(std::filesystem::file_size(out), static_cast<uintmax_t>(kFullDiskLimit));
            }
            const std::string before = c.existed ? Read(out) : "";
            const std::vector<std::string> folder = FolderNames();

            // One message, and no record counted: the target holds none of them.
            EXPECT_EQ(ExportOnAFullDisk(kFullDiskLimit, many, t.type, out, c.action),
                      t.fullDiskMessage + out + "'\r\nDisk full|0");
            EXPECT_EQ(FolderNames(), folder);
            if (c.existed) {
                EXPECT_TRUE(Read(out) == before) << "the target changed";
            }

            // With room on the disk the same export writes every record.
            ui::headless::Clear();
            Export(many, t.type, out, c.action);
            EXPECT_TRUE(ui::headless::Log().empty());
            EXPECT_EQ(exporter.RecordsExported(), kManyRecords);
        }
    }
}

// A target this user may not write (read only, or another user's) is refused by every target at
// its open, whatever the action: it is never replaced by a file of this user's.
TEST_F(TargetFailureTest, AFileThatMayNotBeWrittenIsRefusedAndStays) {
    for (const FailingTarget& t : kFailingTargets) {
        const std::string out = Path(t.file);
        ui::headless::Clear();
        Export(one, t.type, out);
        ASSERT_TRUE(ui::headless::Log().empty());
        for (const int32_t action : {0, 1}) {
            SCOPED_TRACE(std::string(t.file) + ", action " + std::to_string(action));
            const std::string before = Read(out);
            const files::FileIdentity identity = files::IdentityOf(out);
            const std::vector<std::string> folder = FolderNames();
            {
                const jxtest::WriteProtected readOnly(out);
                if (!readOnly.Protects())
                    GTEST_SKIP() << "this file system cannot protect a file from this user";
                ui::headless::Clear();
                Export(many, t.type, out, action);
            }
            ASSERT_EQ(ui::headless::Log().size(), 1u);
            EXPECT_EQ(ui::headless::Log()[0].prompt, "Error opening file '" + out + "'\r\nPermission denied");
            EXPECT_EQ(exporter.RecordsExported(), 0);
            EXPECT_TRUE(Read(out) == before) << "the target changed";
            EXPECT_EQ(files::IdentityOf(out), identity);
            EXPECT_EQ(FolderNames(), folder);
        }
    }
}

// Wherever the disk fills while a workbook is written, the export says so once, in the system's
// words, and the workbook library's own lines are not shown; with room enough it writes every row.
TEST_F(TargetFailureTest, AWorkbookOnAFullDiskSaysSoOnceWhereverItFills) {
    const std::string out = Path("book.xlsx");
    for (const int32_t action : {0, 1}) {
        for (int64_t limit = 512; limit <= 24 * 1024; limit += 512) {
            SCOPED_TRACE("action " + std::to_string(action) + ", limit " + std::to_string(limit));
            std::filesystem::remove(out);
            if (action == 1) {
                ui::headless::Clear();
                Export(one, kTargetWorkbook, out);
            }
            const std::string before = action == 1 ? Read(out) : "";
            ::testing::internal::CaptureStderr();
            const std::string told = ExportOnAFullDisk(limit, many, kTargetWorkbook, out, action);
            const std::string printed = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(printed, "");
            if (told == "|" + std::to_string(kManyRecords)) continue;
            EXPECT_TRUE(told == "Error closing file '" + out + "'\r\nDisk full|0" ||
                        told == "Error writing to file '" + out + "'\r\nDisk full|0")
                << told;
            if (action == 1) {
                EXPECT_TRUE(Read(out) == before) << "the workbook changed";
            } else {
                EXPECT_FALSE(std::filesystem::exists(out));
            }
        }
    }
}

TEST_F(TargetFailureTest, AMissingFolderIsNamedAndMakesNoFile) {
    for (const FailingTarget& t : kFailingTargets) {
        for (const int32_t action : {0, 1}) {
            SCOPED_TRACE(std::string(t.file) + ", action " + std::to_string(action));
            const std::string out = Path(std::string("nofolder/") + t.file);
            const std::vector<std::string> folder = FolderNames();
            ui::headless::Clear();
            Export(one, t.type, out, action);
            ASSERT_EQ(ui::headless::Log().size(), 1u);
            EXPECT_EQ(ui::headless::Log()[0].prompt, "Error opening file '" + out + "'\r\nPath not found");
            EXPECT_EQ(exporter.RecordsExported(), 0);
            EXPECT_EQ(FolderNames(), folder);
        }
    }
}

TEST_F(TargetFailureTest, AWorkbookWithoutASheetNameSaysSo) {
    for (const char* table : {"", "-./"}) {
        SCOPED_TRACE(table);
        exporter.Table = table;
        ui::headless::Clear();
        Export(one, kTargetWorkbook, Path("book.xlsx"));
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt, "Error opening file '" + Path("book.xlsx") +
                                                     "'\r\nNo sheet name: the table names the worksheet");
        EXPECT_FALSE(std::filesystem::exists(Path("book.xlsx")));
    }
}

}  // namespace
}  // namespace jxutil::testing
