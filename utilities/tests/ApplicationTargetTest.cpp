#include <cerrno>
#include <filesystem>
#include <limits>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "testing/MemberFiles.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/HeldFile.h"

namespace jxutil::testing {
namespace {

class ApplicationTargetTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        source = CreateApplication(
            "Press1", {{"Part", "T", 6}, {"Width", "N", 6, 2, "", "135"}, {"Double", "C", 6, 2, "V4*2"}},
            {{"2004-03-01", "08:15:00", {vb::Variant("A"), vb::Variant(1.5), vb::Variant::Null()}},
             {"2004-03-01", "09:00:00", {vb::Variant("B"), vb::Variant(2.5), vb::Variant::Null()}},
             {"2004-03-01", "10:00:00", {vb::Variant("C"), vb::Variant(4.0), vb::Variant::Null()}}});
        target = Path("out.jxt");
    }
    // Every record as "yy-mm-dd|hh:mm:ss|field 3|...", fields trimmed.
    std::vector<std::string> Records() const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path("out")));
        std::vector<std::string> records;
        for (int32_t r = 1; r <= a.RecordCount(); ++r) {
            a.GetRecord(vb::Variant(r));
            std::string line = vb::Trim(vb::CStr(a.GetFieldText(1))).substr(2);
            for (int32_t k = 2; k <= a.Fields()->Count(); ++k)
                line += "|" + vb::Trim(vb::CStr(a.GetFieldText(k)));
            records.push_back(line);
        }
        return records;
    }
    std::string source, target;
};

TEST_F(ApplicationTargetTest, TheViewBecomesARecalculatedApplication) {
    Export(source, kTargetApplication, target);
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(exporter.RecordsExported(), 3);
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Path("out")));
    ASSERT_EQ(a.Fields()->Count(), 5);
    EXPECT_EQ(a.Fields()->Item(1)->FieldType() + a.Fields()->Item(2)->FieldType(), "TT");
    EXPECT_EQ(a.Fields()->Item(2)->Length(), 8);
    for (int16_t f = 3; f <= 5; ++f) EXPECT_EQ(a.Fields()->Item(f)->VariableNo(), f);
    EXPECT_EQ(a.Fields()->Item(5)->FieldType(), "C");
    EXPECT_EQ(a.Fields()->Item(5)->Calculation(), "V4*2");
    EXPECT_EQ(a.Fields()->Item(4)->USLflag(), "C");
    a.CloseFile();
    EXPECT_EQ(Records(),
              (std::vector<std::string>{"04-03-01|08:15:00|A|1.50|3.00", "04-03-01|09:00:00|B|2.50|5.00",
                                        "04-03-01|10:00:00|C|4.00|8.00"}));
}

TEST_F(ApplicationTargetTest, AppendCreatesAMissingApplicationAndAddsToIt) {
    Export(source, kTargetApplication, target, 1);
    Export(source, kTargetApplication, target, 1);
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 6u);
    // Appended records older than the target's last record take its stamp.
    EXPECT_EQ(records[3], "04-03-01|10:00:00|A|1.50|3.00");
    Export(source, kTargetApplication, target, 0);
    EXPECT_EQ(Records().size(), 3u);
}

// The application takes the name less its extension, and a name without one whole: ".jxt" is added.
TEST_F(ApplicationTargetTest, TheApplicationIsNamedWithoutTheExtension) {
    std::filesystem::create_directory(temp / "v1.2");
    const struct Case {
        const char* given;
        const char* base;
    } cases[] = {
        {"Target", "Target"},
        {"Target.jxt", "Target"},
        {"v1.2/Target", "v1.2/Target"},  // a "." in a folder is no extension
        {"Out.dat", "Out"},              // another extension gives way to the application's
        {"a.j", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        ui::headless::Clear();
        Export(source, kTargetApplication, Path(c.given));
        EXPECT_TRUE(ui::headless::Log().empty());
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path(c.base) + ".jxt"));
        EXPECT_TRUE(a.FileExists());
        EXPECT_EQ(a.RecordCount(), 3);
    }
    EXPECT_FALSE(files::exists(Path("Ta.jxt")));
}

TEST_F(ApplicationTargetTest, ANameWithoutAFileNameIsAnOpenFailure) {
    for (const std::string& name : {std::string(), Path("v1.2/.jxt")}) {
        SCOPED_TRACE(name);
        ui::headless::Clear();
        Export(source, kTargetApplication, name);
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt,
                  "Error opening file '" + name + "'\r\nBad file name or number");
        EXPECT_EQ(exporter.RecordsExported(), 0);
    }
}

// An Append whose write of the data file or of the index fails names the file that failed after
// the reason, and the application keeps its records as they were.
TEST_F(ApplicationTargetTest, AFailedAppendNamesTheFileThatFailed) {
    Export(source, kTargetApplication, target);
    for (const char* failing : {"out.jxd", "out.jxi"}) {
        SCOPED_TRACE(failing);
        const std::string data = Read(Path("out.jxd")), index = Read(Path("out.jxi"));
        const std::string native = std::filesystem::canonical(Path(failing)).string();
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            return step == files::FileStep::Write && path == native ? ENOSPC : 0;
        });
        ui::headless::Clear();
        Export(source, kTargetApplication, target, 1);
        files::SetFileStepHookForTesting({});
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt,
                  "Error closing file '" + target + "'\r\nDisk full: " + native);
        EXPECT_EQ(exporter.RecordsExported(), 0);
        EXPECT_TRUE(Read(Path("out.jxd")) == data);
        EXPECT_TRUE(Read(Path("out.jxi")) == index);
    }
}

// An Append whose first write, its run's note, fails on a full disk leaves no note and names it; an
// Append with nothing to write writes nothing, the note included, and succeeds on a full disk too.
TEST_F(ApplicationTargetTest, AnAppendOnAFullDiskLeavesNoNoteAndOneWithNothingToWriteSucceeds) {
    Export(source, kTargetApplication, target);
    const std::string data = Read(Path("out.jxd"));
    const std::string note = std::filesystem::canonical(temp.path()).string() + "/out.jxp";
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
        return step == files::FileStep::Write && path == note ? ENOSPC : 0;
    });
    ui::headless::Clear();
    Export(source, kTargetApplication, target, 1);
    files::SetFileStepHookForTesting({});
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const std::string& prompt = ui::headless::Log()[0].prompt;
    EXPECT_NE(prompt.find("Disk full: " + note), std::string::npos) << prompt;
    EXPECT_FALSE(std::filesystem::exists(note));
    EXPECT_TRUE(Read(Path("out.jxd")) == data);

    // A view that selects nothing, every write failing.
    const std::string none = CreateApplication("None", {{"Part", "T", 6}, {"Width", "N", 6, 2}}, {});
    const auto before = jxtest::FilesBelow(temp.path());
    files::SetWriteFaultForTesting(ENOSPC);
    ui::headless::Clear();
    Export(none, kTargetApplication, target, 1);
    files::SetWriteFaultForTesting(0);
    EXPECT_TRUE(ui::headless::Log().empty()) << ui::headless::Log()[0].prompt;
    EXPECT_EQ(exporter.RecordsExported(), 0);
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp.path())), std::vector<std::string>{});
}

// A failed step says why on a line of its own: the folder that is not there, the full disk, the
// program holding the application.
TEST_F(ApplicationTargetTest, AFailedStepSaysWhy) {
    Export(source, kTargetApplication, Path("missing/out.jxt"));
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_TRUE(ui::headless::Log()[0].prompt.starts_with("Error opening file '" + Path("missing/out.jxt") +
                                                          "'\r\n"));
    EXPECT_NE(ui::headless::Log()[0].prompt.find("Path not found"), std::string::npos)
        << ui::headless::Log()[0].prompt;

    // The template grows past the limit, or the data file does.
    std::vector<Row> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back({"2004-03-01", "08:15:00", {vb::Variant("A"), vb::Variant(1.5)}});
    const std::string many = CreateApplication("Many", {{"Part", "T", 6}, {"Width", "N", 6, 2}}, rows);
    const int64_t templateSize = files::fileSize(many);
    ASSERT_GT(files::fileSize(Path("Many.jxd")), 2 * templateSize);
    const struct Full {
        int64_t limit;
        const char* message;
    } fulls[] = {{templateSize / 2, "Error opening file '"}, {templateSize * 2, "Error writing to file '"}};
    for (const Full& full : fulls) {
        SCOPED_TRACE(full.limit);
        const std::string told = ExportOnAFullDisk(full.limit, many, kTargetApplication, target);
        EXPECT_EQ(told.substr(0, told.rfind('|')), full.message + target + "'\r\nDisk full");
    }

    // A writer of another program holds the application's write lock longer than the export waits.
    Export(source, kTargetApplication, target);
    const HeldFile held(Path("out.jxd"), HeldFile::Hold::WriteLock);
    ui::headless::Clear();
    Export(source, kTargetApplication, target, 1);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const std::string& prompt = ui::headless::Log()[0].prompt;
    EXPECT_TRUE(prompt.starts_with("Error opening file '" + target + "'\r\n")) << prompt;
    EXPECT_NE(prompt.find("(process " + std::to_string(held.Process()) + ")"), std::string::npos) << prompt;
    EXPECT_EQ(Records().size(), 3u);
}

TEST_F(ApplicationTargetTest, AWriteFaultKeepsTheRecordsStoredBeforeIt) {
    for (int writesBefore = 0; writesBefore < 40; ++writesBefore) {
        ui::headless::Clear();
        files::FailOneWriteForTesting(EIO, writesBefore);
        Export(source, kTargetApplication, target);
        files::FailOneWriteForTesting(0);
        if (ui::headless::Log().empty()) break;
        const std::string& prompt = ui::headless::Log()[0].prompt;
        EXPECT_NE(prompt.find("\r\nDevice I/O error"), std::string::npos) << writesBefore << prompt;
        if (!prompt.starts_with("Error writing to file '" + target + "'\r\n")) continue;
        // Every counted record is stored and readable; the record the fault hit may stand in the
        // file as appended before its recalculated form could be stored, and is not counted.
        const auto stored = static_cast<int32_t>(Records().size());
        EXPECT_GE(stored, exporter.RecordsExported()) << writesBefore;
        EXPECT_LE(stored, exporter.RecordsExported() + 1) << writesBefore;
    }
}

// Stored texts another program may have written: a number of twenty digits, a number whose double
// is not a number, text of the ANSI code page. The target holds what it can as the view shows it;
// a value it cannot hold stops the export with a message that names the record and the field.
TEST_F(ApplicationTargetTest, AwkwardStoredTextsAreWrittenOrNamed) {
    constexpr size_t kRecordLen = 1 + 8 + 8 + 28 + 16 + 8;
    const auto bytes = [](double v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
    const struct Case {
        const char* name;
        std::string big;  // the stored text and number of the second record's Big
        double bigNumber;
        const char* message;  // empty when the export writes both records
    } cases[] = {
        {"nineteen digits", "  999999999999999000", 999999999999999000.0, ""},
        {"twenty digits", "99999999999999999999", 1e20,
         "\r\nRecord 2 (2004-03-01 09:15:00), field Big: 100000000000000000000 cannot be written (Overflow)"},
    };
    for (const Case& c : cases) {
        const std::string awkward = CreateApplication(
            "Awkward", {{"Big", "N", 20}, {"Fine", "N", 8, 2}, {"Name", "T", 8}},
            {{"2004-03-01", "08:15:00", {vb::Variant(1.0), vb::Variant(1.5), vb::Variant("plain")}},
             {"2004-03-01", "09:15:00", {vb::Variant(2.0), vb::Variant(2.5), vb::Variant("plain")}}});
        const std::string dataPath = Path("Awkward.jxd");
        std::string data = Read(dataPath);
        ASSERT_EQ(data.size(), 2 * kRecordLen);
        std::string record = data.substr(kRecordLen);
        record.replace(17, 28, c.big + bytes(c.bigNumber));
        record.replace(45, 16, "     nan" + bytes(std::numeric_limits<double>::quiet_NaN()));
        record.replace(61, 8, "M\xFCller  ");
        data.replace(kRecordLen, kRecordLen, record);
        files::WriteAllBytes(dataPath, data);
        ui::headless::Clear();
        Export(awkward, kTargetApplication, target);
        if (*c.message) {
            ASSERT_EQ(ui::headless::Log().size(), 1u) << c.name;
            EXPECT_EQ(ui::headless::Log()[0].prompt, "Error writing to file '" + target + "'" + c.message);
            continue;
        }
        EXPECT_TRUE(ui::headless::Log().empty()) << c.name;
        EXPECT_EQ(exporter.RecordsExported(), 2) << c.name;
        const std::vector<std::string> records = Records();
        ASSERT_EQ(records.size(), 2u) << c.name;
        // The same number, in the digits the view gives it.
        ASSERT_TRUE(records[1].starts_with("04-03-01|09:15:00|")) << records[1];
        EXPECT_EQ(std::stod(records[1].substr(18)), c.bigNumber) << records[1];
        EXPECT_TRUE(records[1].ends_with("|M\xFCller")) << records[1];
    }
}

}  // namespace
}  // namespace jxutil::testing
