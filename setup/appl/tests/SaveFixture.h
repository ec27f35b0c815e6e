/*
 * Builds a small application with JXaccess, loads it through mJXT_Engine, saves it and reads the
 * result back from disk. A test normally calls CreateLine1, then Open, edits the fields in
 * state.arrVariables and calls Save; Records and FolderFiles then show what the save left. The
 * window, the pages and the engine all work on the one EditorState of the fixture, so an edit or
 * an answer given through one is seen by the others. The dialog log, the file step hook and the
 * view state belong to the process, not to the fixture, which is why they are reset around each
 * test.
 */
#pragma once
// An application in a temporary folder, spelled in mixed case as files copied between systems are,
// and an editor around the template save engine with a recording window.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "select/ViewState.h"
#include "setup/appl/EditorWindow.h"
#include "setup/appl/SaveFileOps.h"
#include "setup/appl/ShellCalls.h"
#include "setup/appl/TemplateEngine.h"
#include "testing/TempFolder.h"

namespace jxappl::test {

// Plays the editor window: getters answer from public members that a test sets, and setters store
// what the engine passes. dlgSaveFail takes its answers from `choices` in order.
class RecordingWindow : public EditorWindow {
public:
    explicit RecordingWindow(EditorState& state) : state_(state) {}
    std::string ScriptText() const override { return script; }
    void SetScriptText(const std::string& text) override { script = text; }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetDirty(bool d) override { dirty = d; }
    void SetBusy(bool b) override { busy.push_back(b); }
    int CurrentPage() const override { return page; }
    void SelectTab(int p) override { page = p; }
    void Load_App_Settings() override { ++settingsLoads; }
    void ShowSettingsPage() override { page = kSettingsPage; }
    void ClearSourceField() override {}
    // The form is stored first, then whileAsked runs, so a test can change files between the
    // failure and the answer. An empty queue answers Cancel, which keeps a failure the test did
    // not plan for from being retried without end. The choice leaves the queue before saveAs runs,
    // and saveAs runs before the return, so the caller already finds the new file name in the
    // state.
    SaveFailChoice dlgSaveFail(const SaveFailForm& form) override {
        forms.push_back(form);
        if (whileAsked) whileAsked();
        if (choices.empty()) return SaveFailChoice::Cancel;
        const SaveFailChoice choice = choices.front();
        choices.pop_front();
        if (choice == SaveFailChoice::SaveAs && saveAs) saveAs();
        return choice;
    }
    // The answer travels through the shared state, not through a return value: keepData ends up in
    // SaveDataWithTemplate.
    void dlgDataSave(const std::string& label) override {
        dataLabels.push_back(label);
        state_.SaveDataWithTemplate = keepData;
    }

    std::string script, caption;
    bool dirty = false;
    // Holds each SetBusy call in order, so a test can tell a flag that was set and cleared from
    // one that was never touched.
    std::vector<bool> busy;
    int page = kSettingsPage;
    int settingsLoads = 0;
    std::vector<SaveFailForm> forms;
    std::deque<SaveFailChoice> choices;
    std::function<void()> saveAs;
    std::function<void()> whileAsked;  // what another program does while the dialog is open
    std::vector<std::string> dataLabels;
    bool keepData = true;

private:
    // Has to be the EditorState the engine was given, or the answer of dlgDataSave is lost.
    EditorState& state_;
};

// Plays the variable pages without a grid: Validate and Save_Grid accept everything, so no save is
// stopped by a page.
class RecordingPages : public VariablePages {
public:
    explicit RecordingPages(EditorState& state) : state_(state) {}
    void Load_Array() override {
        // Slot 0 stays null so that the index equals the field number. With the five fields of
        // CreateLine1 the array has six slots and slot 3 is "A". The slots hold the pointers of
        // the fields, not copies, so an edit here changes the field of objJXaccess too.
        state_.arrVariables.assign(1, nullptr);
        for (const jxaccess::FieldPtr& field : *state_.objJXaccess->Fields())
            state_.arrVariables.push_back(field);
    }
    void Load_Variables() override {}
    void Display_Variable(int index) override { displayed.push_back(index); }
    void Enable_JXSETUP() override { state_.ControlsHidden = false; }
    void Disable_JXSETUP() override { state_.ControlsHidden = true; }
    void Setup_Grid() override {}
    bool Save_Grid() override { return true; }
    void Print_Grid() override {}
    bool HoldsSourceField() const override { return false; }
    bool Validate() override { return true; }
    void SelectVariableRow(int row) override { rows.push_back(row); }

    std::vector<int> displayed, rows;

private:
    EditorState& state_;
};

// Values for fields 1 to 5 of CreateLine1, in that order.
struct Row {
    std::string date, time;
    double a, b;
    std::string note;
};

// Every file of a folder by name, with its bytes.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
    // The map sorts by name, so two snapshots compare with == whatever order the system lists the
    // folder in. Subfolders are skipped and not searched.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps line ends as they are, since tests compare the bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Names, in sorted order, that carry the prefix of a temporary file; tests expect none after a
// finished save.
inline std::vector<std::string> DollarFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : FolderFiles(folder))
        if (name.starts_with("$") || name.starts_with(".jx-replace")) names.push_back(name);
    return names;
}

// The machine's own service, or one that always finds the file held by a local process, so the
// File Access Error dialog is shown at once.
class FixtureLocks : public FileLockService {
public:
    // With `held` set the local service is not asked at all. The other three calls still go to it,
    // so the details shown come from the real state of the file.
    bool IsFileOpen(const std::string& path) override { return held || local.IsFileOpen(path); }
    int32_t GetFileLockInfo(const std::string& path) override { return local.GetFileLockInfo(path); }
    std::string GetExtendedError(int32_t code) override { return local.GetExtendedError(code); }
    std::vector<LockUser> LockUsers() override { return local.LockUsers(); }
    bool held = false;
    LocalFileLocks local;
};

class SaveFixture : public ::testing::Test {
protected:
    // The members are already built when this body runs, so `temp` is usable, but `folder` is
    // empty until the last line.
    SaveFixture() {
        // Replaced files go to a trash of the test's own.
        setenv("XDG_DATA_HOME", (temp / "trash").c_str(), 1);
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        jxselect::ResetViewStateForTesting();
        std::filesystem::create_directories(temp / "apps");
        // The closing slash is needed: file names are appended to `folder` directly.
        folder = (temp / "apps").string() + "/";
    }
    // Clears the step hook even when a test stopped at an ASSERT, so that its failing steps do not
    // reach the next test.
    ~SaveFixture() override {
        files::SetFileStepHookForTesting({});
        unsetenv("XDG_DATA_HOME");
        ui::headless::Clear();
        jxselect::ResetViewStateForTesting();
    }

    // Date, Time, A (N 6.2), B (N 6.2), Note (T 10), version 5.003, its records, files renamed to
    // "line1.jxt", "LINE1.JXD", "LINE1.JXI".
    void CreateLine1(const std::vector<Row>& rows, int16_t attrUnits = 0,
                     const std::vector<std::string>& extraNumbers = {}) {
        {
            // Lives in a block of its own, so it is closed and destroyed before the files are
            // renamed below. The order of the Add calls fixes the variable numbers: extraNumbers
            // start at 6, and no row gives them a value.
            jxaccess::JXaccess a;
            a.setTitle("Line 1");
            a.setVersion(5.003);
            a.Fields()->Add("Date", "T", 8);
            a.Fields()->Add("Time", "T", 8);
            a.Fields()->Add("A", "N", 6, 2);
            a.Fields()->Add("B", "N", 6, 2);
            a.Fields()->Add("Note", "T", 10);
            for (const std::string& name : extraNumbers) a.Fields()->Add(name, "N", 6, 1);
            a.setAttrUnits(attrUnits);
            a.setOpenMode(jxaccess::FileCreate);
            a.OpenFile(vb::Variant(folder + "work"));
            for (const Row& r : rows) {
                a.InitRecord();
                a.setValue(vb::Variant(1), vb::Variant(r.date));
                a.setValue(vb::Variant(2), vb::Variant(r.time));
                a.setValue(vb::Variant(3), vb::Variant(r.a));
                a.setValue(vb::Variant(4), vb::Variant(r.b));
                a.setValue(vb::Variant(5), vb::Variant(r.note));
                // Each row is put with record number 0 and becomes a further record: kThreeRows
                // gives three.
                a.PutRecord(vb::Variant(0));
            }
            a.CloseFile();
        }
        for (const auto& entry : std::filesystem::directory_iterator(temp / "apps")) {
            const std::string name = entry.path().filename().string();
            // A file already renamed no longer starts with "work", so it is passed over if the
            // running iteration meets it again.
            if (!name.starts_with("work")) continue;
            // Skips the four letters of "work" and keeps the dot: "work.jxd" gives ".jxd", then
            // "LINE1.jxd", then "LINE1.JXD".
            std::string extension = name.substr(4);
            std::string target =
                files::EqualsIgnoreCase(extension, ".jxt") ? "line1.jxt" : "LINE1" + extension;
            for (char& c : target)
                if (target != "line1.jxt") c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            std::filesystem::rename(entry.path(), temp / "apps" / target);
        }
    }

    // Needs the files on disk first. The paths are set before Load_JXT because it takes no
    // argument and works from the state.
    void Open(const std::string& file = "line1.jxt") {
        state.ApplicationFile = folder + file;
        state.ApplicationFolder = state.PopupFolder = folder;
        engine.Load_JXT();
    }

    bool Save() {
        // Set directly, as no dialog asks here; the records are to go through the save with the
        // template.
        state.SaveDataWithTemplate = true;
        return engine.Write_JXT(state.ApplicationFile);
    }

    // Valid from 1 and only after Open; slot 0 is a null pointer.
    jxaccess::Field& Variable(int i) { return *state.arrVariables[static_cast<size_t>(i)]; }

    // Records of the application as the engine reads them: field values as text, "-" for Null.
    std::vector<std::vector<std::string>> Records(const std::string& path) {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(path));
        std::vector<std::vector<std::string>> rows;
        // Records and fields both count from 1, so the last number is included.
        for (int32_t r = 1; r <= a.RecordCount(); ++r) {
            a.GetRecord(vb::Variant(r));
            std::vector<std::string> row;
            for (int k = 1; k <= a.Fields()->Count(); ++k) {
                const vb::Variant v = a.Value(vb::Variant(k));
                // A text "-" would look the same as Null here, so choose other values for test
                // rows.
                row.push_back(v.IsNull() ? "-" : vb::CStr(v));
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Marks record `recNo` deleted in the data file, as the record entry does.
    void MarkDeleted(int recNo) {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(folder + "line1.jxt"));
        // Records follow each other from the start of the file without a header: record 4 begins
        // at 3 * RecordLen. The length is taken while the engine has the file open, and the engine
        // closes it before the write.
        const int64_t offset = static_cast<int64_t>(recNo - 1) * a.RecordLen();
        a.CloseFile();
        files::File data = files::File::Open(folder + "LINE1.JXD", files::OpenMode::ReadWrite);
        data.WriteAt(offset, "*");
        data.Close();
    }

    // Exchanges two variables and shifts none: MoveVariable(3, 4) turns A, B into B, A. The flag
    // is set here because swapping the pointers tells the engine nothing.
    void MoveVariable(int from, int to) {
        std::swap(state.arrVariables[static_cast<size_t>(from)], state.arrVariables[static_cast<size_t>(to)]);
        state.StructureChanged = true;
    }

    jxtest::TempFolder temp;
    std::string folder;
    // Declared before window, pages and engine, which keep or receive references to it; members
    // are built in this order and destroyed in reverse.
    EditorState state;
    RecordingWindow window{state};
    RecordingPages pages{state};
    FixtureLocks locks;
    mJXT_Engine engine{state, pages, window, &locks};
};

// Ascending by date and time together, though not by time alone, so a layout change finds nothing
// to sort.
inline const std::vector<Row> kThreeRows = {{"2024-03-01", "08:00:00", 1.5, 2.5, "first"},
                                            {"2024-03-01", "09:00:00", 3, 4, "second"},
                                            {"2024-03-02", "07:30:00", -1.25, 0, "third"}};

}  // namespace jxappl::test
