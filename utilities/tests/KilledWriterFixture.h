#pragma once
// Every writer of an application's files (the editor's save, the reorganise, the move, the merge,
// the export), each run in a child process of its own as a program of the plant runs, and the
// viewer program printing an application headless from the folder a run left: what a user opening
// the application right after a writer was killed gets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/SaveSequence.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "select/ViewState.h"
#include "setup/appl/tests/SaveFixture.h"
#include "testing/FileStepFaults.h"
#include "utilities/ExportClass.h"
#include "utilities/ReorgClass.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/KilledRunFixture.h"
#include "utilities/tests/MoveAll.h"

namespace jxutil::testing {

// The viewer program, built only with Qt.
#ifdef JX_VIEWER_PROGRAM
inline constexpr const char* kViewerProgram = JX_VIEWER_PROGRAM;
#else
inline constexpr const char* kViewerProgram = nullptr;
#endif

enum class WriterKind {
    EditorSave,           // the application editor saves a changed layout with the data
    Reorganise,           // the deleted records go
    MoveToExisting,       // every record appended to an existing archive
    MoveToMissing,        // every record into an archive made anew
    Merge,                // two sources merged over an earlier merge's target
    ExportCreateNew,      // the view exported into a new application over an existing one
    ExportCreateMissing,  // the same where no application is yet
    ExportAppend,         // the view appended to an existing application
};

struct Writer {
    const char* name;
    WriterKind kind;
    std::vector<std::string> applications;  // base names in the test's folder, printed in this order
    // Killed at some step, the applications are the new set: not so for an append, whose last step
    // (its note's removal) is the one that makes the records stay.
    bool leavesNewWhenKilled = true;
};

inline void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

// One headless print of the viewer's log sheet.
struct Print {
    int status = -1;
    bool written = false;  // the PDF is there and not empty
    std::string text;      // the PDF's text, when pdftotext is installed
    std::string errors;    // what the program wrote, without the offscreen platform's notes
    double seconds = 0;
};

class KilledWriterFixture : public KilledRunFixture {
protected:
    void SetUp() override {
        KilledRunFixture::SetUp();
        std::filesystem::create_directories(temp / "trash");
        std::filesystem::create_directories(temp / "tmp");
        std::filesystem::create_directories(temp / "viewer");
        // The merge's working files go to a folder of its own, looked at for leftovers beside the
        // applications' folder.
        const char* tmp = std::getenv("TMPDIR");
        savedTmp_ = tmp ? tmp : "";
        setenv("TMPDIR", (temp / "tmp").c_str(), 1);
    }
    void TearDown() override {
        if (savedTmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", savedTmp_.c_str(), 1);
        jxmerge::ResetMergeForTesting();
        KilledRunFixture::TearDown();
    }

    // The files the writer starts from. Press1: five records, the second and fourth deleted.
    void Build(WriterKind kind) {
        const std::vector<Variable> variables{{"Width", "N", 8, 2}, {"Twice", "C", 8, 2, "V3*2"}};
        std::vector<Row> rows;
        for (int i = 1; i <= 5; ++i)
            rows.push_back({"2004-03-01",
                            "08:1" + std::to_string(i) + ":00",
                            {vb::Variant(static_cast<double>(i)), vb::Variant::Null()}});
        switch (kind) {
            case WriterKind::EditorSave:
                CreateApplication("Line1", {{"A", "N", 6, 2}, {"B", "N", 6, 2}},
                                  {{"2004-03-01", "08:00:00", {vb::Variant(1.5), vb::Variant(2.5)}},
                                   {"2004-03-01", "09:00:00", {vb::Variant(3.0), vb::Variant(4.0)}}});
                break;
            case WriterKind::Merge:
                CreateApplication("l1", {{"Temp", "N", 6, 2}},
                                  {{"2005-01-02", "08:00:00", {vb::Variant(5.0)}}});
                CreateApplication("l2", {{"Temp", "N", 6, 2}},
                                  {{"2005-01-02", "09:00:00", {vb::Variant(6.0)}}});
                CreateApplication("Line", {{"Old", "N", 6}},
                                  {{"2004-01-01", "07:00:00", {vb::Variant(1.0)}}});
                files::WriteAllBytes(Path("Line.mrg"), "old merge file\r\n");
                break;
            default:
                CreateApplication("Press1", variables, rows);
                MarkDeleted("Press1", {2, 4});
                if (kind != WriterKind::MoveToMissing && kind != WriterKind::ExportCreateMissing)
                    CreateApplication("Arch", variables, {rows[0], rows[2]});
        }
        jxselect::ResetViewStateForTesting();
    }

    // The writer's run to its end: 0 when it reported success.
    int Run(WriterKind kind) const {
        switch (kind) {
            case WriterKind::EditorSave: {
                jxappl::EditorState state;
                jxappl::test::RecordingWindow window{state};
                jxappl::test::RecordingPages pages{state};
                jxappl::test::FixtureLocks locks;
                jxappl::mJXT_Engine engine{state, pages, window, &locks};
                state.ApplicationFile = Path("Line1.jxt");
                state.ApplicationFolder = state.PopupFolder = temp.path().string() + "/";
                engine.Load_JXT();
                // A and B change places: the records are converted to the new layout.
                std::swap(state.arrVariables[3], state.arrVariables[4]);
                state.StructureChanged = true;
                state.SaveDataWithTemplate = true;
                return engine.Write_JXT(state.ApplicationFile) ? 0 : 1;
            }
            case WriterKind::Reorganise: {
                ReorgClass reorg;
                reorg.Template = Path("Press1.jxt");
                reorg.Execute();
                break;
            }
            case WriterKind::MoveToExisting:
            case WriterKind::MoveToMissing:
                MoveAll(Path("Press1.jxt"), Path("Arch.jxt"), kind == WriterKind::MoveToExisting ? 1 : 0);
                break;
            case WriterKind::Merge: return MergeLines() ? 0 : 1;
            case WriterKind::ExportCreateNew:
            case WriterKind::ExportCreateMissing:
            case WriterKind::ExportAppend: {
                ExportClass exporter;
                exporter.Template = Path("Press1.jxt");
                exporter.View = "ALL";
                exporter.DBtype = kTargetApplication;
                exporter.Database = Path("Arch.jxt");
                exporter.Action = kind == WriterKind::ExportAppend ? 1 : 0;
                exporter.Execute();
                break;
            }
        }
        return ui::headless::Log().empty() ? 0 : 1;
    }

    // The viewer program, started as a scheduler starts it without a display, printing the log
    // sheet of the application `name`.
    Print PrintLog(const std::string& name) const {
        const std::filesystem::path viewer = temp / "viewer";
        const std::string pdf = (viewer / (name + ".pdf")).string();
        const std::string errors = (viewer / "errors.txt").string();
        std::filesystem::remove(pdf);
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen JX_REGISTRY=" +
            Quoted((viewer / "registry.txt").string()) + " " + Quoted(kViewerProgram) + " --screen=Log " +
            Quoted("--print=" + pdf) + " " + Quoted(Path(name + ".jxt")) + " >" + Quoted(errors) +
            " 2>&1 </dev/null";
        const auto started = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        Print print;
        print.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        print.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        print.written = std::filesystem::exists(pdf) && std::filesystem::file_size(pdf) > 0;
        for (const std::string& line :
             files::SplitLines(files::ReadAllBytes(errors), files::LineEnds::CrLfOrLf))
            if (!line.starts_with("This plugin does not support") && !line.starts_with("QStandardPaths:"))
                print.errors += line + "\n";
        if (print.written && HasPdfToText()) {
            const std::string text = (viewer / (name + ".txt")).string();
            if (std::system(("pdftotext -layout " + Quoted(pdf) + " " + Quoted(text)).c_str()) == 0)
                print.text = files::ReadAllBytes(text);
        }
        return print;
    }

    // The record files of the applications as the next open for writing leaves them (it finishes
    // or undoes an exchange cut short); none of an application that is not there.
    Files RecordSets(const std::vector<std::string>& names) const {
        Files sets;
        for (const std::string& name : names) AddRecordSet(sets, name);
        return sets;
    }

    // Every file of the applications' folder and of the merge's working folder.
    Files Folder() const override { return FilesIn({temp.path(), temp / "tmp"}); }

    // What a writer's run leaves only while it runs: temporary sets, journals, aside files, a
    // file replaced whole half written, the lock of an application being made, an add's note, and
    // anything in the merge's working folder.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> left;
        for (const auto& [name, bytes] : Folder()) {
            const std::string file = std::filesystem::path(name).filename().string();
            const std::string extension = std::filesystem::path(file).extension().string();
            if (name.starts_with("tmp/") || file.starts_with("$") || file.starts_with("JXE") ||
                file.starts_with("JXM") || file.starts_with(files::kWholeFileTempPrefix) ||
                extension == ".jxj" || extension.starts_with(".bw") || extension == ".jxk" ||
                extension == ".jxp")
                left.push_back(name);
        }
        return left;
    }

    static std::string Names(const Files& files) {
        std::string names;
        for (const auto& [name, bytes] : files) names += (names.empty() ? "" : " ") + name;
        return names;
    }

    static bool HasPdfToText() {
        static const bool installed = std::system("command -v pdftotext >/dev/null 2>&1") == 0;
        return installed;
    }

private:
    static std::string Quoted(const std::string& text) { return "'" + text + "'"; }

    // The merge of l1 and l2 into Line, as the merge program saves it.
    bool MergeLines() const {
        jxmerge::ResetMergeForTesting();
        jxmerge::MergeState& m = jxmerge::Merge();
        m.MergeFolder = temp.path().string() + "/";
        m.MergeName = "Line";
        m.MergeFile = Path("Line.mrg");
        m.TemplateFile = Path("Line.jxt");
        for (const char* source : {"l1", "l2"}) {
            jxmerge::AccessInfoPtr info = m.Sources.Add(Path(std::string(source) + ".jxt"), "");
            info->TemplateAlias = source;
            if (jxmerge::LoadAccessInfo(*info) != jxmerge::LoadOutcome::Loaded) return false;
        }
        jxmerge::CreateNewTemplate();
        m.TargetFields.Resize(2);
        jxaccess::Field& temperature = *m.TargetFields(3);
        temperature.setName("Temp");
        temperature.setFieldType("N");
        temperature.setLength(6);
        temperature.setDecimals(2);
        temperature.setXRef("1V3,2V3");
        m.TargetCount = 3;
        return jxmerge::WriteNEwMErgeApplication();
    }

    std::string savedTmp_;
};

}  // namespace jxutil::testing
