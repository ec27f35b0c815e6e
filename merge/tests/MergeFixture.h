/*
 * Gives the merge tests their data, their model and a way to read results back as text. A test
 * usually builds applications with CreateApplication, adds views with CreateView if it needs them,
 * loads both into the model with AddSource, names the target with SetTargets, runs the code under
 * test and reads the outcome with Records. The merge state, the view state and the headless user
 * interface belong to the process, so SetUp and TearDown both reset them. RecordingWindow takes
 * the place of the merge window and notes what it is asked to do.
 */
#pragma once
// Small source applications in a temporary folder, a merge model over them, and the temporary
// folder of the run pointed inside the test's folder so that leftovers can be counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/MergeWindow.h"
#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/TempFolder.h"

namespace jxmerge::testing {

// The members stand in the order that Fields()->Add takes them, so a test can write {"Temp", "N",
// 6, 2}. The calculation refers to variables by position, as in "V3*2".
struct Variable {
    std::string name, type;
    int16_t length = 8, decimals = 0;
    std::string calculation = "";
};

// Date and time ("yyyy-mm-dd", "hh:mm:ss"), then the values of variables 3 on (Empty: blank).
struct Row {
    std::string date, time;
    // values[0] belongs to variable 3. The list may be shorter than the application's variables.
    std::vector<vb::Variant> values;
    bool deleted = false;
};

// What the merge asked of the window, in order.
class RecordingWindow : public MergeWindow {
public:
    // Does more than note the call: it empties the sources and the target count, so code that
    // opens an application through this window goes on with an empty model.
    void ResetTrees() override {
        calls.push_back("ResetTrees");
        REsetSourceArrays();
        ResetTargetCount();
    }
    void FillTrees() override { calls.push_back("FillTrees"); }
    // Removes in the model only, as the target operations do.
    void Remove_Field(const std::string& item, const std::string& parentKey) override;
    void ShowProperties(const PropertiesFill& f) override {
        // Only the latest fill is kept, while the calls pile up.
        calls.push_back("ShowProperties");
        fill = f;
    }
    void CreateNewApplication() override { calls.push_back("CreateNewApplication"); }
    void Unload() override { calls.push_back("Unload"); }
    void HideForPreview() override { calls.push_back("Hide"); }
    void ShowAfterPreview() override { calls.push_back("Show"); }
    void Disable() override { calls.push_back("Disable"); }
    void EnableAndFocus() override { calls.push_back("Enable"); }

    // Tests compare this list as a whole, so both the spelling and the order count. Some entries
    // are shorter than the method's name, such as "Hide" for HideForPreview.
    std::vector<std::string> calls;
    PropertiesFill fill;
};

class MergeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMergeForTesting();
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // The folder has to exist before TMPDIR names it, and TmpFiles would throw on a missing
        // one.
        std::filesystem::create_directories(Tmp());
        // The text is copied because setenv may invalidate the pointer that getenv returned. An
        // unset variable is kept apart from an empty one.
        savedTmp_ = std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
        setenv("TMPDIR", Tmp().c_str(), 1);
    }
    void TearDown() override {
        if (savedTmp_) {
            setenv("TMPDIR", savedTmp_->c_str(), 1);
        } else {
            // A variable that was not set before the test is removed again rather than left as an
            // empty string.
            unsetenv("TMPDIR");
        }
        ResetMergeForTesting();
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        ClearWriteFaults();
    }

    // Clears both kinds of fault, the lasting one and the one that fails a single write. Tests
    // call it before they go on working with files, and TearDown calls it for those that stop
    // early.
    static void ClearWriteFaults() {
        files::SetWriteFaultForTesting(0);
        files::FailOneWriteForTesting(0);
    }

    std::string Tmp() const { return (temp / "tmp").string(); }
    std::string Path(const std::string& name) const { return (temp / name).string(); }
    // The names come in whatever order the file system gives, so compare their number or sort them
    // first.
    std::vector<std::string> TmpFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Tmp()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> names;
        // Subfolders are left out, so the tmp folder inside the test's folder does not show up
        // here.
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order; sorting lets a test compare the whole list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // An application of Date, Time and the variables, holding the rows; returns its template path.
    std::string CreateApplication(const std::string& name, const std::string& title,
                                  const std::vector<Variable>& variables, const std::vector<Row>& rows,
                                  double version = 5) {
        const std::string base = Path(name);
        jxaccess::JXaccess a;
        a.setTitle(title);
        a.setVersion(version);
        // Date and Time take positions 1 and 2, so the first of the variables is number 3, the
        // number used by "V3" in a calculation and "1V3" in a cross-reference.
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        for (const Variable& v : variables) {
            auto f = a.Fields()->Add(v.name, v.type, v.length, v.decimals);
            f->setCalculation(v.calculation);
        }
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(base));
        for (const Row& r : rows) {
            // Variables beyond the end of r.values keep what InitRecord gives them.
            a.InitRecord();
            a.setValue(vb::Variant(int16_t{1}), vb::Variant(r.date));
            a.setValue(vb::Variant(int16_t{2}), vb::Variant(r.time));
            for (size_t i = 0; i < r.values.size(); ++i)
                a.setValue(vb::Variant(static_cast<int16_t>(i + 3)),
                           r.values[i].IsEmpty() ? vb::Variant::Null() : r.values[i]);
            // Set before PutRecord so that the mark is written with the record.
            a.setDeleted(r.deleted);
            // Record number 0 appends a new record.
            a.PutRecord(vb::Variant(int32_t{0}));
        }
        a.CloseFile();
        return base + ".jxt";
    }

    // A view of the listed variables, saved under `view` as view 1 of the application.
    void CreateView(const std::string& templatePath, const std::string& view,
                    const std::vector<int16_t>& raws) {
        // Cuts off the four characters of ".jxt", so the path must be one that CreateApplication
        // returned.
        const std::string base = templatePath.substr(0, templatePath.size() - 4);
        // This replaces the whole list of views, so after a second call for the same application
        // only the newer view is listed.
        files::WriteAllBytes(base + ".yvm",
                             "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1," + view + "\r\n");
        auto select = jxselect::JXselect::Create();
        select->setFilename(base);
        select->Initialize(false);
        auto columns = select->ResultField();
        // Drops the columns already there, so the view has exactly the listed ones in the listed
        // order: {1, 2, 5, 3} puts variable 5 ahead of variable 3.
        columns->Clear();
        for (int16_t raw : raws) {
            const jxaccess::FieldPtr field = select->JXaccess()->Fields()->Item(raw);
            const auto column = columns->Add(0, raw, 0, field->Name());
            *column->JXfield() = *field;
        }
        SelectEveryRecord(*select);
        select->SaveView(view);
        select.reset();
        jxselect::ResetViewStateForTesting();
    }

    // From the first record to the last, however many there are.
    static void SelectEveryRecord(jxselect::JXselect& select) {
        constexpr int32_t kFirstLastRecord = 14;
        select.setFilterRangeType(0);
        select.setFromType(kFirstLastRecord);
        select.setToType(kFirstLastRecord);
    }

    // A source in the model, loaded as a merge loads it.
    AccessInfo& AddSource(const std::string& templatePath, const std::string& alias, double shift = 0,
                          const std::string& view = "") {
        AccessInfoPtr source = Merge().Sources.Add(templatePath, "");
        // Alias, shift and view are set before the load because LoadAccessInfo takes the view's
        // columns as the source's variables when a view is named.
        source->TemplateAlias = alias;
        source->TimeShift = shift;
        source->ViewName = view;
        // A failed load is reported but does not stop the test. The reference returned is good
        // only while the model still holds the source.
        EXPECT_EQ(LoadAccessInfo(*source), LoadOutcome::Loaded);
        return *source;
    }

    // Target variables after Date and Time: name, type, length, decimals and cross-reference list.
    void SetTargets(const std::vector<std::pair<Variable, std::string>>& targets) {
        MergeState& m = Merge();
        // Starts from a target of just Date and Time, so targets of an earlier call do not
        // survive.
        CreateNewTemplate();
        m.TargetFields.Resize(2);
        int32_t i = 2;
        for (const auto& [v, xref] : targets) {
            // The first listed target lands at position 3; going past the end makes a new element.
            jxaccess::Field& f = *m.TargetFields(++i);
            f.setName(v.name);
            f.setFieldType(v.type);
            f.setLength(v.length);
            f.setDecimals(v.decimals);
            f.setCalculation(v.calculation);
            f.setXRef(xref);
        }
        // The count is held apart from the list and has to be set by hand: three listed targets
        // give 5.
        m.TargetCount = static_cast<int16_t>(i);
    }

    // Every active record as its variables' texts ("05-01-02|08:00:00|L1|5.00").
    static std::vector<std::string> Records(const std::string& path) {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(path));
        std::vector<std::string> records;
        a.SeekFirst();
        // An application without records gives an empty list; reading on would ask for a record
        // that is not there.
        if (a.Eof()) return records;
        for (;;) {
            a.GetNext();
            std::string line;
            // The date as stored ("yy-mm-dd"); the engine reads it back with its century.
            line = vb::Mid(vb::CStr(a.GetFieldText(1)), 3);
            // Starts at 2 because the date is already in the line. Texts are trimmed, so padding
            // to the variable's width does not show in a comparison.
            for (int32_t k = 2; k <= a.Fields()->Count(); ++k)
                line += "|" + vb::Trim(vb::CStr(a.GetFieldText(k)));
            records.push_back(line);
            if (a.Eof()) break;
        }
        return records;
    }

    jxtest::TempFolder temp;

private:
    // Empty when TMPDIR was not set before the test.
    std::optional<std::string> savedTmp_;
};

}  // namespace jxmerge::testing
