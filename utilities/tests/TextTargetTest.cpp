#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "utilities/TextOutput.h"
#include "utilities/TextTargets.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

const std::string kHeader = "\"Date\",\"Time\",\"Part_NoRev\",\"Width\"\r\n";
const std::string kLine = "\"2004-03-01\",\"08:15:00\",\"A-12\",10.25\r\n";
const std::string kLogLine =
    "\"2004-03-01\",\"08:15:00\",\"A-12\",10.25,\"Press1\",\"2004-03-02\",\"09:30:05\",\"U\"\r\n";

class TextTargetTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        source = CreateApplication("Press1", {{"Part No./Rev", "T", 8}, {"Width", "N", 6, 2}},
                                   {{"2004-03-01", "08:15:00", {vb::Variant("A-12"), vb::Variant(10.25)}}});
    }
    std::string Many(int records) {
        std::vector<Row> rows;
        for (int i = 0; i < records; ++i)
            rows.push_back(
                {"2004-03-01", "08:15:00", {vb::Variant("R" + std::to_string(i)), vb::Variant(1.5)}});
        return CreateApplication("Many", {{"Part", "T", 8}, {"Width", "N", 6, 2}}, rows);
    }
    const ui::Shown& LastMessage() const { return ui::headless::Log().back(); }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Descriptors of this process open on `path`.
    static int OpenDescriptors(const std::string& path) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(entry.path(), error) == path) ++count;
        }
        return count;
    }
    std::string source;
};

TEST_F(TextTargetTest, CommaSeparatedTextAndTransactionLines) {
    Export(source, kTargetCsv, Path("out.csv"));
    EXPECT_EQ(Read(Path("out.csv")), kHeader + kLine);
    EXPECT_EQ(exporter.RecordsExported(), 1);
    Export(source, kTargetTransactions, Path("out.log"));
    EXPECT_EQ(Read(Path("out.log")), kLogLine);
    EXPECT_TRUE(ui::headless::Log().empty());
}

// Create New replaces what the file held when the export took its lock; lines a writer that does not
// wait for the lock appends to it while the export runs follow the export's, whether the file was
// there before or not.
TEST_F(TextTargetTest, CreateNewKeepsWhatAnotherWriterAppendsMeanwhile) {
    for (const bool there : {true, false}) {
        SCOPED_TRACE(there ? "a file there" : "no file");
        const std::string path = Path(there ? "there.log" : "new.log");
        if (there) files::WriteAllBytes(path, "old line\r\n");
        TextOutput output(path, false);
        output.Write("exported\r\n");
        // A writer that does not wait for the file's lock.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "added meanwhile\r\n", 17), 17);
        ::close(fd);
        output.Commit();
        EXPECT_EQ(Read(path), "exported\r\nadded meanwhile\r\n");
    }
}

TEST_F(TextTargetTest, AppendWritesNoSecondHeaderAndCreateNewStartsAfresh) {
    Export(source, kTargetCsv, Path("out.csv"), 1);
    Export(source, kTargetCsv, Path("out.csv"), 1);
    EXPECT_EQ(Read(Path("out.csv")), kHeader + kLine + kLine);
    Export(source, kTargetCsv, Path("out.csv"), 0);
    EXPECT_EQ(Read(Path("out.csv")), kHeader + kLine);

    files::WriteAllBytes(Path("out.log"), "old line\r\n");
    Export(source, kTargetTransactions, Path("out.log"), 1);
    EXPECT_EQ(Read(Path("out.log")), "old line\r\n" + kLogLine);
    Export(source, kTargetTransactions, Path("out.log"), 0);
    EXPECT_EQ(Read(Path("out.log")), kLogLine);
}

TEST_F(TextTargetTest, ReplacingAFileKeepsItsPermissionBits) {
    files::WriteAllBytes(Path("out.csv"), "old\r\n");
    std::filesystem::permissions(Path("out.csv"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Export(source, kTargetCsv, Path("out.csv"));
    EXPECT_EQ(std::filesystem::status(Path("out.csv")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(TextTargetTest, AnEmptyViewGivesTheHeaderOnly) {
    const std::string empty = CreateApplication("Empty", {{"Part", "T", 8}}, {});
    Export(empty, kTargetCsv, Path("e.csv"));
    EXPECT_EQ(Read(Path("e.csv")), "\"Date\",\"Time\",\"Part\"\r\n");
    EXPECT_EQ(exporter.RecordsExported(), 0);
    Export(empty, kTargetTransactions, Path("e.log"));
    EXPECT_EQ(Read(Path("e.log")), "");
}

TEST_F(TextTargetTest, ATypeOutsideTheTargetsWritesNothingAndCountsEveryRecord) {
    Export(Many(4), 7, Path("none.csv"));
    EXPECT_FALSE(files::exists(Path("none.csv")));
    EXPECT_EQ(exporter.RecordsExported(), 4);
    EXPECT_FALSE(exporter.StepFailed());
}

TEST_F(TextTargetTest, QuotesInsideATextAreDoubledOnlyInCommaSeparatedText) {
    const std::string quoted =
        CreateApplication("Quote", {{"Part", "T", 8}}, {{"2004-03-01", "08:15:00", {vb::Variant("A\"B")}}});
    Export(quoted, kTargetCsv, Path("q.csv"));
    EXPECT_EQ(Read(Path("q.csv")),
              "\"Date\",\"Time\",\"Part\"\r\n\"2004-03-01\",\"08:15:00\",\"A\"\"B\"\r\n");
    Export(quoted, kTargetTransactions, Path("q.log"));
    EXPECT_EQ(Read(Path("q.log")),
              "\"2004-03-01\",\"08:15:00\",\"A\"B\",\"Quote\",\"2004-03-02\",\"09:30:05\",\"U\"\r\n");
}

TEST_F(TextTargetTest, EmptyTextsAreAnEmptyPairOrNothing) {
    const std::string blanks =
        CreateApplication("Blank", {{"Part", "T", 8}, {"Width", "N", 6, 2}},
                          {{"2004-03-01", "08:15:00", {vb::Variant(""), vb::Variant::Null()}}});
    Export(blanks, kTargetCsv, Path("b.csv"));
    EXPECT_EQ(Read(Path("b.csv")),
              "\"Date\",\"Time\",\"Part\",\"Width\"\r\n\"2004-03-01\",\"08:15:00\",\"\",\r\n");
}

TEST_F(TextTargetTest, CleanNameKeepsLettersDigitsAndUnderscores) {
    const std::pair<std::string, std::string> cases[] = {
        {"Part No./Rev", "Part_NoRev"},
        {"My Sheet-1", "My_Sheet1"},
        {"a_b9", "a_b9"},
        {"\xe9t\xe9", "t"},
        {"", ""},
        {"  ", "__"},
    };
    for (const auto& [name, clean] : cases) EXPECT_EQ(CleanName(name), clean) << name;
}

TEST_F(TextTargetTest, AnUnwritableFolderGivesTheOpenMessage) {
    const std::string target = Path("missing-folder/out.csv");
    for (int32_t type : {kTargetCsv, kTargetTransactions}) {
        ui::headless::Clear();
        Export(source, type, target);
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(LastMessage().prompt, "Error opening file '" + target + "'\r\nPath not found");
        EXPECT_EQ(LastMessage().title, "EXPORT");
        EXPECT_EQ(LastMessage().style, ui::vbOKOnly | ui::vbExclamation);
        EXPECT_TRUE(exporter.StepFailed());
        EXPECT_EQ(exporter.RecordsExported(), 0);
    }
}

TEST_F(TextTargetTest, AFailedCreateNewLeavesTheOldFile) {
    files::WriteAllBytes(Path("out.csv"), "old\r\n");
    files::SetWriteFaultForTesting(ENOSPC);
    Export(source, kTargetCsv, Path("out.csv"));
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(LastMessage().prompt, "Error opening file '" + Path("out.csv") + "'\r\nDisk full");
    EXPECT_EQ(Read(Path("out.csv")), "old\r\n");
    // No staged file is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        EXPECT_EQ(entry.path().filename().string().find(".jx-"), std::string::npos);
}

// A failed write leaves the target as it was before the export, whatever was written before it:
// an existing file byte for byte, no file where there was none, no staged file beside it.
TEST_F(TextTargetTest, AWriteFaultLeavesTheTargetAsItWasAndReleasesTheFile) {
    // Enough records for several blocks of lines, so that a fault can strike after a block was written.
    constexpr int kRecords = 6000;
    const std::string many = Many(kRecords);
    struct Case {
        int32_t type, action;
        // The header is a write of its own, and so is the note of the run that an Append, or an
        // export that makes the file, writes first.
        int writesBefore;
        bool existed;
    };
    const Case cases[] = {
        {kTargetCsv, 0, 2, true},          {kTargetCsv, 0, 2, false},
        {kTargetCsv, 1, 2, true},          {kTargetCsv, 1, 2, false},
        {kTargetTransactions, 0, 1, true}, {kTargetTransactions, 0, 1, false},
        {kTargetTransactions, 1, 2, true}, {kTargetTransactions, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " action " + std::to_string(c.action) + " after " +
                     std::to_string(c.writesBefore) + (c.existed ? " over a file" : " to no file"));
        const std::string out = Path("fault.txt");
        std::filesystem::remove(out);
        if (c.existed) files::WriteAllBytes(out, "old line\r\n");
        const std::vector<std::string> folder = FolderNames();
        ui::headless::Clear();
        files::FailOneWriteForTesting(EIO, c.writesBefore);
        Export(many, c.type, out, c.action);
        files::FailOneWriteForTesting(0);
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(LastMessage().prompt, "Error writing to file '" + out + "'\r\nDevice I/O error");
        EXPECT_EQ(exporter.RecordsExported(), 0);
        EXPECT_EQ(FolderNames(), folder);
        if (c.existed) {
            EXPECT_EQ(Read(out), "old line\r\n");
            EXPECT_EQ(OpenDescriptors(std::filesystem::canonical(out).string()), 0);
        }
    }
}

// A small export's records go out as one block after the last record: a fault there is a write
// error like any other block's, and the target is as it was, whatever the action.
TEST_F(TextTargetTest, AFaultOnTheLastBlockIsAWriteErrorAndLeavesTheTargetAsItWas) {
    const std::string five = Many(5);
    struct Case {
        int32_t type, action;
        int writesBefore;
    } cases[] = {
        // Create New: the header's write succeeds, the records' block fails; Append: the note of
        // its run is written first.
        {kTargetCsv, 0, 1},
        {kTargetCsv, 1, 1},
        {kTargetTransactions, 0, 0},
        {kTargetTransactions, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.action);
        const std::string out = Path("last" + std::to_string(c.type) + std::to_string(c.action) + ".txt");
        files::WriteAllBytes(out, "old\r\n");
        ui::headless::Clear();
        files::FailOneWriteForTesting(ENOSPC, c.writesBefore);
        Export(five, c.type, out, c.action);
        files::FailOneWriteForTesting(0);
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(LastMessage().prompt, "Error writing to file '" + out + "'\r\nDisk full");
        EXPECT_TRUE(exporter.StepFailed());
        EXPECT_EQ(exporter.RecordsExported(), 0);
        EXPECT_EQ(Read(out), "old\r\n");
        EXPECT_EQ(OpenDescriptors(std::filesystem::canonical(out).string()), 0);
    }
    // Without a fault the same export writes every record.
    ui::headless::Clear();
    Export(five, kTargetCsv, Path("whole.csv"));
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(exporter.RecordsExported(), 5);
    EXPECT_EQ(files::SplitLines(Read(Path("whole.csv"))).size(), 6u);
}

TEST_F(TextTargetTest, LinesAreTheSameWhateverBlockTheyFallInto) {
    // Records whose lines cross block boundaries against the lines written one record at a time.
    constexpr int kRecords = 5000;
    const std::string many = Many(kRecords);
    std::string expectedCsv = "\"Date\",\"Time\",\"Part\",\"Width\"\r\n", expectedLog;
    for (int i = 0; i < kRecords; ++i) {
        const std::string line = "\"2004-03-01\",\"08:15:00\",\"R" + std::to_string(i) + "\",1.50";
        expectedCsv += line + "\r\n";
        expectedLog += line + ",\"Many\",\"2004-03-02\",\"09:30:05\",\"U\"\r\n";
    }
    Export(many, kTargetCsv, Path("many.csv"));
    EXPECT_EQ(Read(Path("many.csv")), expectedCsv);
    EXPECT_EQ(exporter.RecordsExported(), kRecords);
    files::WriteAllBytes(Path("many.log"), "old line\r\n");
    Export(many, kTargetTransactions, Path("many.log"), 1);
    EXPECT_EQ(Read(Path("many.log")), "old line\r\n" + expectedLog);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(TextTargetTest, AnEmptyViewUsesTheHeldEngineAndANamedViewAFreshOne) {
    const std::string other = Many(2);
    Export(source, kTargetCsv, Path("a.csv"));
    exporter.View = "";
    exporter.Database = Path("b.csv");
    exporter.Execute();
    EXPECT_EQ(Read(Path("b.csv")), kHeader + kLine);
    // The held engine stays on its application until a view is named again.
    exporter.Template = other;
    exporter.Execute();
    EXPECT_EQ(Read(Path("b.csv")), kHeader + kLine);
    exporter.View = "ALL";
    exporter.Execute();
    EXPECT_EQ(exporter.RecordsExported(), 2);
}

TEST_F(TextTargetTest, AMissingTemplateRaisesAndWritesNothing) {
    try {
        Export(Path("nothing.jxt"), kTargetCsv, Path("out.csv"));
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 53);
    }
    EXPECT_FALSE(files::exists(Path("out.csv")));
    // The failed engine is not kept: a run without a view starts afresh on the template.
    exporter.Template = source;
    exporter.View = "";
    exporter.Database = Path("out.csv");
    exporter.Execute();
    EXPECT_TRUE(files::exists(Path("out.csv")));
}

}  // namespace
}  // namespace jxutil::testing
