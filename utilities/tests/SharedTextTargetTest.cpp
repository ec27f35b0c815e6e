// Exports of one text or workbook file by programs side by side, and beside an appender of the
// system's (an add's transaction lines): each holds the file's lock from before it looks at it until
// its bytes are in place, so they go one after the other and no line is lost. A run killed on the
// way is taken back by the next writer, and what it left beside the target goes with it.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/fs/PathLock.h"
#include "platform/vb/Conversions.h"
#include "platform/xlsx/Workbook.h"
#include "testing/ForkedProcess.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

// How long the first export waits once the second writer is under way: time enough to reach the
// lock (the outcome does not depend on it).
constexpr std::chrono::milliseconds kHeld{100};
constexpr int kAppendedLines = 20;

class SharedTextTargetTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        const std::vector<Variable> layout = {{"Part", "T", 8}, {"Width", "N", 6, 2}};
        std::vector<Row> rows;
        for (int i = 0; i < 3000; ++i)
            rows.push_back(
                {"2004-03-01", "08:15:00", {vb::Variant("R" + std::to_string(i)), vb::Variant(i / 8.0)}});
        many = CreateApplication("Many", layout, rows);
        few = CreateApplication("Few", layout,
                                {{"2004-03-02", "09:00:00", {vb::Variant("B-1"), vb::Variant(2.5)}},
                                 {"2004-03-02", "09:01:00", {vb::Variant("B-2"), vb::Variant(3.5)}}});
        exporter.Table = "Parts";
    }
    void TearDown() override {
        files::SetFileStepHookForTesting({});
        ExportFixture::TearDown();
    }

    // Runs `second` in another process while the export of `source` into `target` is under way (at
    // its first write or sync of the target's bytes, to the target or to its staged file), then
    // lets the export go on. The other process's status.
    int ExportBeside(const std::string& source, int32_t type, const std::string& target, int32_t action,
                     const std::function<void()>& second) {
        int go[2];
        if (pipe(go) != 0) return -2;
        jxtest::Forked other([&](const std::function<void()>&) {
            close(go[1]);
            char signal = 0;
            if (read(go[0], &signal, 1) != 1) return 7;
            ui::headless::Clear();
            second();
            return ui::headless::Log().empty() ? 0 : 5;
        });
        close(go[0]);
        const std::string name = std::filesystem::path(target).filename().string();
        bool started = false;
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (started || (step != files::FileStep::Write && step != files::FileStep::Flush) ||
                (path != target && path.find(".jx-replace-" + name + "-") == std::string::npos))
                return 0;
            started = true;
            (void)!write(go[1], "g", 1);
            std::this_thread::sleep_for(kHeld);
            return 0;
        });
        ui::headless::Clear();
        Export(source, type, target, action);
        files::SetFileStepHookForTesting({});
        close(go[1]);
        EXPECT_TRUE(started);
        EXPECT_TRUE(ui::headless::Log().empty());
        return other.Wait();
    }

    // The target's bytes after `first` and then `second` ran one after the other.
    std::string OneAfterTheOther(const std::string& before,
                                 const std::function<void(const std::string&)>& first,
                                 const std::function<void(const std::string&)>& second) {
        const std::string path = Path("one-after-the-other");
        std::filesystem::remove(path);
        if (!before.empty()) files::WriteAllBytes(path, before);
        first(path);
        second(path);
        const std::string bytes = Read(path);
        std::filesystem::remove(path);
        return bytes;
    }

    // The cells of a workbook's sheets, row by row.
    std::string SheetText(const std::string& package) const {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("jx-sheet-" + std::to_string(getpid()) + ".xlsx"))
                .string();
        files::WriteAllBytes(path, package);
        std::string text;
        for (const xlsx::Sheet& sheet : xlsx::ReadWorkbook(path).sheets) {
            text += "[" + sheet.name + "]\n";
            for (const auto& row : sheet.cells) {
                for (const vb::Variant& cell : row) text += vb::CStr(cell) + "|";
                text += "\n";
            }
        }
        std::filesystem::remove(path);
        return text;
    }

    std::vector<std::string> NamesBeside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && !name.starts_with("Many") && !name.starts_with("Few"))
                names.push_back(name);
        }
        return names;
    }

    std::string many, few;
};

std::string AppendedLines() {
    std::string lines;
    for (int i = 0; i < kAppendedLines; ++i) lines += "L" + std::to_string(i) + "\r\n";
    return lines;
}

void AppendLines(const std::string& path) {
    for (int i = 0; i < kAppendedLines; ++i) {
        files::AppendToSharedFile(path, "L" + std::to_string(i) + "\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Two exports of one file at once, Create New or Append each, give the file the one after the
// other would: never the lines of both mixed, never the first's file taken for lines appended
// meanwhile.
TEST_F(SharedTextTargetTest, TwoExportsOfOneFileGoOneAfterTheOther) {
    const std::string old = "\"Date\",\"Time\",\"Part\",\"Width\"\r\n\"old\",\"line\",\"X\",1\r\n";
    for (const int32_t type : {kTargetCsv, kTargetTransactions, kTargetWorkbook}) {
        for (const int32_t first : {0, 1}) {
            for (const int32_t second : {0, 1}) {
                SCOPED_TRACE("type " + std::to_string(type) + ", actions " + std::to_string(first) +
                             " then " + std::to_string(second));
                const std::string target = Path(type == kTargetWorkbook ? "out.xlsx" : "out.txt");
                for (const char* name : {"out.xlsx", "out.txt"}) std::filesystem::remove(Path(name));
                if (type == kTargetWorkbook) {
                    Export(few, type, target);
                } else {
                    files::WriteAllBytes(target, old);
                }
                const std::string before = Read(target);
                const auto exportMany = [&](const std::string& path) { Export(many, type, path, first); };
                const auto exportFew = [&](const std::string& path) {
                    ExportClass other;
                    other.Template = few;
                    other.View = "ALL";
                    other.DBtype = type;
                    other.Database = path;
                    other.Table = "Parts";
                    other.Action = second;
                    other.Execute();
                };
                const std::string expected = OneAfterTheOther(before, exportMany, exportFew);
                EXPECT_EQ(ExportBeside(many, type, target, first, [&] { exportFew(target); }), 0);
                if (type == kTargetWorkbook) {
                    EXPECT_TRUE(SheetText(Read(target)) == SheetText(expected))
                        << "the sheet is no export after the other";
                } else {
                    EXPECT_TRUE(Read(target) == expected) << "the file is no export after the other";
                }
                EXPECT_EQ(NamesBeside(), std::vector<std::string>{std::filesystem::path(target).filename()});
            }
        }
    }
}

// Lines an appender of the system adds while an export of the file runs follow the export's: a
// Create New replaces the file as it was when the export took its lock, and loses none of them.
TEST_F(SharedTextTargetTest, LinesAppendedBesideAnExportFollowItsOwn) {
    for (const int32_t type : {kTargetCsv, kTargetTransactions}) {
        for (const int32_t action : {0, 1}) {
            SCOPED_TRACE("type " + std::to_string(type) + ", action " + std::to_string(action));
            const std::string target = Path("audit.log");
            files::WriteAllBytes(target, "before the export\r\n");
            const std::string expected = OneAfterTheOther(
                "before the export\r\n", [&](const std::string& path) { Export(many, type, path, action); },
                [](const std::string& path) { files::AppendToSharedFile(path, AppendedLines()); });
            EXPECT_EQ(ExportBeside(many, type, target, action, [&] { AppendLines(target); }), 0);
            EXPECT_TRUE(Read(target) == expected) << "lines were lost or mixed";
            EXPECT_EQ(NamesBeside(), std::vector<std::string>{"audit.log"});
        }
    }
}

// An export killed at a write of its bytes: an Append's lines are taken back by the next writer
// (another export, or an appender), a Create New's staged file and a new database's file are
// removed by the next export of the target; the target then holds what that export gives it alone.
TEST_F(SharedTextTargetTest, AKilledExportIsTakenBackByTheNextWriter) {
    const std::string old = "\"Date\",\"Time\",\"Part\",\"Width\"\r\n";
    struct Case {
        int32_t type, action;
        const char* file;
        bool existed;
        files::FileStep killedAt;  // before this step of the target's own, the k-th
        int step;
    } cases[] = {
        {kTargetCsv, 1, "out.csv", true, files::FileStep::Write, 2},
        {kTargetCsv, 1, "out.csv", false, files::FileStep::Write, 2},
        {kTargetTransactions, 1, "out.log", true, files::FileStep::Write, 2},
        {kTargetCsv, 0, "out.csv", true, files::FileStep::Write, 2},
        {kTargetTransactions, 0, "out.log", false, files::FileStep::Flush, 1},
        {kTargetWorkbook, 0, "out.xlsx", false, files::FileStep::Flush, 1},
        {kTargetDatabase, 0, "out.mdb", false, files::FileStep::Flush, 1},
    };
    for (const Case& c : cases) {
        for (const bool nextIsAnAppender : {false, true}) {
            if (nextIsAnAppender && c.action != 1) continue;
            SCOPED_TRACE(std::string(c.file) + ", action " + std::to_string(c.action) +
                         (c.existed ? "" : ", no file") + (nextIsAnAppender ? ", then an appender" : ""));
            const std::string target = Path(c.file);
            for (const std::string& name : NamesBeside()) std::filesystem::remove(Path(name));
            if (c.existed) files::WriteAllBytes(target, old);
            const std::string name = std::filesystem::path(target).filename().string();
            jxtest::Forked killed([&](const std::function<void()>&) {
                int steps = 0;
                files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
                    if (step == c.killedAt &&
                        (path == target || path.find(".jx-replace-" + name + "-") != std::string::npos) &&
                        ++steps == c.step)
                        kill(getpid(), SIGKILL);
                    return 0;
                });
                Export(many, c.type, target, c.action);
                return 3;
            });
            EXPECT_EQ(killed.Wait(), -1);
            if (c.action == 1) {
                EXPECT_NE(Read(target), c.existed ? old : "") << "the run was killed before it wrote";
            } else {
                EXPECT_GT(NamesBeside().size(), c.existed ? 1u : 0u) << "the killed run left nothing";
            }
            const std::string expected = OneAfterTheOther(
                c.existed ? old : "", [](const std::string&) {},
                [&](const std::string& path) {
                    if (nextIsAnAppender) {
                        files::AppendToSharedFile(path, AppendedLines());
                    } else {
                        Export(few, c.type, path, c.action);
                    }
                });
            ui::headless::Clear();
            if (nextIsAnAppender) {
                files::AppendToSharedFile(target, AppendedLines());
            } else {
                Export(few, c.type, target, c.action);
                EXPECT_TRUE(ui::headless::Log().empty());
            }
            if (c.type == kTargetWorkbook) {
                EXPECT_TRUE(SheetText(Read(target)) == SheetText(expected))
                    << "the sheet is no export after the other";
            } else if (c.type == kTargetDatabase) {
                EXPECT_EQ(exporter.RecordsExported(), 2);
            } else {
                EXPECT_TRUE(Read(target) == expected) << "the killed run's lines stayed";
            }
            EXPECT_EQ(NamesBeside(), std::vector<std::string>{name});
        }
    }
}

// An Append killed while it writes its run's note (the note's own staged file): the next holder of
// the target's lock, an export or an appender, removes that file with the rest, and the target
// holds only what that holder gave it.
TEST_F(SharedTextTargetTest, AnAppendKilledWritingItsNoteLeavesNothingPastTheNextWriter) {
    const std::string old = "\"Date\",\"Time\",\"Part\",\"Width\"\r\n";
    for (const bool nextIsAnAppender : {false, true}) {
        SCOPED_TRACE(nextIsAnAppender ? "then an appender" : "then an export");
        const std::string target = Path("out.csv");
        for (const std::string& name : NamesBeside()) std::filesystem::remove(Path(name));
        files::WriteAllBytes(target, old);
        jxtest::Forked killed([&](const std::function<void()>&) {
            files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
                if (step == files::FileStep::Write &&
                    path.find(".jx-replace-.jx-run-out.csv-") != std::string::npos)
                    kill(getpid(), SIGKILL);
                return 0;
            });
            Export(many, kTargetCsv, target, 1);
            return 3;
        });
        EXPECT_EQ(killed.Wait(), -1);
        ASSERT_GT(NamesBeside().size(), 1u) << "the killed run left nothing";
        ui::headless::Clear();
        if (nextIsAnAppender) {
            files::AppendToSharedFile(target, AppendedLines());
            EXPECT_EQ(Read(target), old + AppendedLines());
        } else {
            Export(few, kTargetCsv, target, 1);
            EXPECT_TRUE(ui::headless::Log().empty());
        }
        EXPECT_EQ(NamesBeside(), std::vector<std::string>{"out.csv"});
    }
}

}  // namespace
}  // namespace jxutil::testing
