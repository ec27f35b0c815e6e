// The export's procedure file (.EXP), run as `JXUtilities EXPORT <file>` runs it: its keys are read,
// and the export goes from the application it names into its target. Beside the source stand another
// application, a user's note, a hard link and a link to the other application's data file, a link to
// the source's own data file and a FIFO: whatever the procedure names, no file of either application
// changes (the target is refused when it reaches one), and the run never waits on the FIFO (a run
// past its time is a finding of its own).
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/MemberTargets.h"
#include "fuzz/Application.h"
#include "fuzz/DamagedText.h"
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "utilities/ExportClass.h"

namespace jxfuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "apps";
constexpr const char* kProcedure = "apps/x.EXP";
constexpr size_t kCutStep = 11;

using Files = std::map<std::string, std::string>;  // name in the folder -> bytes

std::string Source() {
    return InFolder(std::string(kFolder) + "/app");
}
std::string Other() {
    return InFolder(std::string(kFolder) + "/other");
}

// The view "ALL" of every field and record of the application at `base`.
void MakeView(const std::string& base) {
    files::WriteAllBytes(base + ".yvm", "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1,ALL\r\n");
    auto select = jxselect::JXselect::Create();
    select->setFilename(base);
    select->Initialize(false);
    auto columns = select->ResultField();
    columns->Clear();
    const int32_t count = select->JXaccess()->Fields()->Count();
    for (int16_t raw = 1; raw <= count; ++raw) {
        const jxaccess::FieldPtr field = select->JXaccess()->Fields()->Item(raw);
        *columns->Add(0, raw, 0, field->Name())->JXfield() = *field;
    }
    constexpr int32_t kFirstLastRecord = 14;
    select->setFilterRangeType(0);
    select->setFromType(kFirstLastRecord);
    select->setToType(kFirstLastRecord);
    select->SaveView("ALL");
    select.reset();
    jxselect::ResetViewStateForTesting();
}

// The two applications' files as written, by name in the folder.
const Files& Written() {
    static const Files written = [] {
        MakeApplication({}, std::string(kFolder) + "/app");
        MakeView(Source());
        MakeApplication({}, std::string(kFolder) + "/other");
        Files files;
        for (const fs::directory_entry& e : fs::directory_iterator(InFolder(kFolder)))
            if (e.is_regular_file())
                files[e.path().filename().string()] = files::ReadAllBytes(e.path().string());
        files["notes.txt"] = "the user's note\r\n";
        return files;
    }();
    return written;
}

// Names beside the applications that reach their files or are no file at all.
void PlaceLinksAndFifo() {
    const std::string folder = InFolder(kFolder) + "/";
    std::error_code error;
    fs::create_hard_link(Other() + ".jxd", folder + "hard.csv", error);
    fs::create_symlink("other.jxd", folder + "soft.csv", error);
    fs::create_symlink("app.jxd", folder + "own.csv", error);
    mkfifo((folder + "pipe.csv").c_str(), 0600);
}

// The files of the applications' sets now (links as what they reach); those of an application target
// other than the source are its to write.
Files ApplicationFilesNow(const jxutil::ExportClass& exporter) {
    const std::string written = exporter.DBtype == jxutil::kTargetApplication
                                    ? files::FileNameOf(files::WithoutExtension(exporter.Database))
                                    : std::string();
    Files now;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(InFolder(kFolder), error)) {
        const std::string name = e.path().filename().string();
        const std::string owner = files::FileNameOf(jxaccess::ApplicationOfMember(e.path().string()));
        if (owner.empty()) continue;
        if (!written.empty() && !files::EqualsIgnoreCase(written, "app") &&
            files::EqualsIgnoreCase(owner, written))
            continue;
        now[name] = e.is_regular_file() ? files::ReadAllBytes(e.path().string()) : "<not a file>";
    }
    return now;
}

std::string Procedure(int type, const std::string& database, int action) {
    return "[JXEXPORT]\r\nTemplate=" + WithToken(Source() + ".jxt") +
           "\r\nView=ALL\r\nDBtype=" + std::to_string(type) + "\r\nDatabase=" + WithToken(database) +
           "\r\nTable=T\r\nDBversion=64\r\nAction=" + std::to_string(action) + "\r\n";
}

}  // namespace

std::vector<std::string> Seeds() {
    Written();
    const std::string folder = InFolder(kFolder) + "/";
    std::vector<std::string> seeds;
    for (const char* target : {"out.csv", "hard.csv", "soft.csv", "own.csv", "pipe.csv", "notes.txt",
                               "app.jxd", "APP.JXI", "other.jxd", "app.jxp", "$TEMP$app.jxd", "app", "other"})
        for (int type = 0; type <= 4; ++type)
            for (int action = 0; action <= 1; ++action)
                seeds.push_back(Procedure(type, folder + target, action));
    for (const std::string& d : Damaged(Procedure(0, folder + "out.csv", 1), kCutStep)) seeds.push_back(d);
    return seeds;
}

void Feed(std::string_view bytes) {
    const Files& written = Written();
    fs::remove_all(InFolder(kFolder));
    fs::create_directories(InFolder(kFolder));
    for (const auto& [name, content] : written) Put(std::string(kFolder) + "/" + name, content);
    PlaceLinksAndFifo();
    Put(kProcedure, WithFolder(bytes));
    jxutil::ExportClass exporter;
    exporter.RunDirect = true;
    exporter.INIfilename = InFolder(kProcedure);
    try {
        exporter.LoadINIfile();
    } catch (const std::exception&) {
        return;
    }
    // A procedure that names a place outside the folder is only read: running it could write anywhere.
    if (!Inside(exporter.Database, InFolder(kFolder)) || !Inside(exporter.Template, InFolder(kFolder)))
        return;
    const Files before = ApplicationFilesNow(exporter);
    ui::headless::SetQuiet(true);
    try {
        exporter.ClearView();
        exporter.Execute();
    } catch (const std::exception&) {
        // The export refused with its error; the applications are checked all the same.
    }
    ui::headless::Clear();
    jxselect::ResetViewStateForTesting();
    const Files after = ApplicationFilesNow(exporter);
    if (after == before) return;
    for (const auto& [name, content] : before)
        if (!after.contains(name) || after.at(name) != content)
            std::fprintf(stderr, "Changed or gone: %s\n", name.c_str());
    for (const auto& [name, content] : after)
        if (!before.contains(name)) std::fprintf(stderr, "New: %s\n", name.c_str());
    std::fprintf(stderr, "The export wrote into a file of an application\n");
    std::abort();
}

}  // namespace jxfuzz
