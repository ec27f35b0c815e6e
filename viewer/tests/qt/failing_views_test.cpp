// The viewer program opening the sample whose default view fails, without a display: it shows its
// message, ends with a status and never by a signal, and leaves every stored file as it was.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <map>
#include <string>

#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Ends every line, the last one too, with CR LF, so results can be joined without a separator and
// "" gives a blank line.
std::string CrLf(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

const std::string kDefaultFirst = CrLf({"[VIEWS]", "DEFAULT=1", "VIEW=1,Failing"});

// A view file of one field beside the date and time fields.
std::string ViewOf(const char* name, const char* rawField, const char* type) {
    // The list stops right after the third [FIELD] heading, and the pieces added behind it fill in
    // that field, so their order matters. The arguments go in as given, which lets a case name a
    // field that the sample lacks.
    return CrLf({"[GENERAL]", "   VERSION      = 5.0", "   TITLE        = Failing", "", "[FIELD]",
                 "   NAME         = Date", "   RAWFIELD     = 1", "   TYPE         = T",
                 "   LENGTH       = 8", "", "[FIELD]", "   NAME         = Time", "   RAWFIELD     = 2",
                 "   TYPE         = T", "   LENGTH       = 8", "", "[FIELD]"}) +
           "   NAME         = " + name + "\r\n   RAWFIELD     = " + rawField +
           "\r\n   TYPE         = " + type +
           "\r\n   LENGTH       = 12\r\n\r\n[OPTIONS]\r\n   RETURNSCREEN = 2\r\n";
}

// Maps file names to bytes for one folder, without going into subfolders. The map sorts by name,
// so two snapshots compare equal whatever order the directory is listed in.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename().string()] = files::ReadAllBytes(entry.path().string());
    return contents;
}

// Starts out as a failed run, so one that never finished fails the checks without a flag of its
// own.
struct ViewerRun {
    QProcess::ExitStatus exit = QProcess::CrashExit;
    int status = -1;
    std::string output;
};

// Runs the viewer as a separate process, so a crash there is a result to check and does not end
// the tests.
ViewerRun RunViewer(const QStringList& arguments) {
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    viewer.setProcessEnvironment(environment);
    // Puts standard error into the same text, where the checks look for messages and memory
    // reports alike.
    viewer.setProcessChannelMode(QProcess::MergedChannels);
    viewer.start(JX_VIEWER_PROGRAM, arguments);
    ViewerRun run;
    // Also false when the program could not be started. After a timeout of two minutes the process
    // is killed and waited for, so that it is gone before its QProcess is destroyed.
    if (!viewer.waitForFinished(120000)) {
        viewer.kill();
        viewer.waitForFinished();
        return run;
    }
    run.exit = viewer.exitStatus();
    run.status = viewer.exitCode();
    run.output = viewer.readAll().toStdString();
    return run;
}

TEST(FailingDefaultViews, TheViewerShowsTheMessageAndEndsWithAStatus) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;  // beside the sample's own
        int status;                                // 1: the application was closed
        std::string message;                       // "" when the Parts show none
    };
    const Case cases[] = {
        {"unknown variable",
         {{"Line1.yvm", kDefaultFirst}, {"Line1.V1", ViewOf("Gone", "9", "N")}},
         1,
         "Subscript out of range"},
        {"no chartable field",
         {{"Line1.yvm", kDefaultFirst}, {"Line1.V1", ViewOf("Operator", "3", "T")}},
         0,
         "No Chartable Fields: There are no chartable fields available."},
        {"empty view file", {{"Line1.yvm", kDefaultFirst}, {"Line1.V1", ""}}, 0, ""},
        {"damaged views list",
         {{"Line1.yvm",
           "[VIEWS]\r\nDEFAULT=1\r\nVIEW = \x01\xfe#garbage%\r\nVIEW=7,\r\n[VIEWS\r\nno line end"}},
         0,
         "not found"},
    };
    for (const Case& c : cases) {
        jxtest::TempFolder temp;
        const fs::path folder = temp / "apps";
        fs::create_directories(folder);
        for (const char* ext : {".jxt", ".jxd", ".jxi"})
            fs::copy_file(std::string(JX_SAMPLES) + "/Line1" + ext, folder / ("Line1" + std::string(ext)));
        for (const auto& [name, bytes] : c.files) temp.Write("apps/" + name, bytes);
        // Taken after the case's own files are in place, so they must survive the run too. The PDF
        // goes beside this folder, not into it, and so does not disturb the comparison.
        const auto before = Contents(folder);
        const std::string pdf = (temp / "out.pdf").string();

        const ViewerRun run = RunViewer({QString::fromStdString("--print=" + pdf),
                                         QString::fromStdString((folder / "Line1.jxt").string())});
        EXPECT_EQ(run.exit, QProcess::NormalExit) << c.name << "\n" << run.output;
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.output;
        EXPECT_EQ(run.output.find("double free"), std::string::npos) << c.name;
        // AddressSanitizer normally ends a program with status 1, which the first case expects
        // anyway, so the status alone would not reveal its report.
        EXPECT_EQ(run.output.find("AddressSanitizer"), std::string::npos) << c.name << "\n" << run.output;
        if (!c.message.empty()) {
            EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << "\n" << run.output;
        }
        // Printed exactly when the application stayed open: the unknown variable leaves no PDF,
        // the other three cases do.
        EXPECT_EQ(fs::exists(pdf), c.status == 0) << c.name;
        // Compared inside EXPECT_TRUE, so a difference does not print the raw bytes of every file.
        EXPECT_TRUE(Contents(folder) == before) << c.name;
    }
}

}  // namespace
