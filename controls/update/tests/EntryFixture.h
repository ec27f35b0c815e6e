#pragma once
// A whole application for the entry screen, written to its files: the template through the
// engine with every kind of variable an operator meets, records with known stamps, a small
// popup set in the application's folder and the user hooks in its script file. The default view
// is executed by the selection engine into a repository, so the screen opens as the viewer opens
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/update/tests/PopupFixture.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/TempFolder.h"

namespace jxupdate::testing {

// The template's variables by number.
enum EntryVar : int {
    vDate = 1,
    vTime,
    vDiameter,   // N 6.2, USL fixed 10, UCL calculated, required, mm, Finishing
    vCount,      // N 4.0, TGT fixed 5
    vChecked,    // T 6, protected, between unprotected rows
    vOperator,   // T 10, upper case
    vComment,    // T 80: never fits a value cell
    vColour,     // P 20, key level 2, popup COLORS beside the application
    vWeight,     // A 6.2 of three samples
    vHidden,     // T 6, hidden
    vSpread,     // R 6.2, range of the weight
    vSpread2,    // R 6.2, range of the weight
    vTotal,      // C 8.2, calculated
    vLot,        // N 6, the auto-number, protected
    vInspected,  // T 4, protected, the last variable
};
inline constexpr int kEntryVarCount = vInspected;

// The popup variable's two-level set: colours with their shades.
inline std::vector<PopupItem> ColourItems() {
    return {{"  01", "Red", "r"},  {"  02", "Green", "g"}, {"0101", "Bright", "b"},
            {"0102", "Dark", "d"}, {"0103", "Blue", "bl"}, {"0201", "Lime", "l"}};
}

// The four hooks of an entry, each answering its text ("" lets every step go on); the record
// buffer may be filled before the screen shows it.
struct HookAnswers {
    std::string Initialize, BeforeDisplay, AfterDisplay, AfterUpdate;
    std::string BeforeDisplayStatement;
};
inline std::string HookScript(const HookAnswers& a) {
    auto hook = [](const std::string& name, const std::string& answer, const std::string& statement = "") {
        return "Function " + name + "(a)\r\n" + (statement.empty() ? "" : "  " + statement + "\r\n") + "  " +
               name + " = \"" + answer + "\"\r\nEnd Function\r\n";
    };
    return hook("JX_Initialize", a.Initialize) +
           hook("JX_BeforeDisplay", a.BeforeDisplay, a.BeforeDisplayStatement) +
           hook("JX_AfterDisplay", a.AfterDisplay) + hook("JX_AfterUpdate", a.AfterUpdate);
}

// The variant of the application some tests need: the last variable takes upper-case input and
// the popup variable answers in capitals.
struct EntryOptions {
    bool lastRowTakesInput = false;
};

class EntryFixture {
public:
    explicit EntryFixture(EntryOptions options = {}) : options_(options) {
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 7, 9));
        WriteApplication();
        WritePopup(temp, "COLORS", 2, ColourItems(), true, "app");
        Hooks({});
        select = jxselect::JXselect::Create();
        select->setFilename(Base());
        select->Initialize(false);
        select->Refresh(repository);
    }
    ~EntryFixture() {
        select.reset();
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        vb::ResetClockForTesting();
    }
    EntryFixture(const EntryFixture&) = delete;
    EntryFixture& operator=(const EntryFixture&) = delete;

    void Hooks(const HookAnswers& answers) const {
        files::WriteAllBytes(Base() + ".jxx", HookScript(answers));
    }
    std::string Folder() const { return (temp / "app").string() + "/"; }
    std::string Base() const { return Folder() + "line1"; }
    // The repository column of a variable, 0 when the view has none.
    int32_t ColumnOf(int var) const {
        for (int32_t c = 1; c <= repository->Fields()->Count(); ++c)
            if (repository->Fields()->Item(vb::Variant(c))->VariableNo() == var) return c;
        return 0;
    }
    // The record as the data file holds it now.
    vb::Variant Stored(int32_t recordNo, int var) const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base()));
        a.GetRecord(vb::Variant(recordNo));
        const vb::Variant v = a.Value(vb::Variant(static_cast<int16_t>(var)));
        a.CloseFile();
        return v;
    }
    int32_t StoredCount() const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Base()));
        const int32_t n = a.RecordCount();
        a.CloseFile();
        return n;
    }

    jxtest::TempFolder temp;
    std::shared_ptr<jxselect::JXselect> select;
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();

private:
    // USL, UCL, TGT and the other four limits' flags: "F" fixed, "C" calculated, "B" blank.
    static void OnlyLimits(jxaccess::Field& f, const char* usl, const char* ucl, const char* tgt,
                           const char* rest) {
        f.setUSLflag(usl);
        f.setUCLflag(ucl);
        f.setTGTflag(tgt);
        f.setUWLflag(rest);
        f.setLWLflag(rest);
        f.setLCLflag(rest);
        f.setLSLflag(rest);
    }
    EntryOptions options_;

    void WriteApplication() const {
        std::filesystem::create_directories(temp / "app");
        jxaccess::JXaccess a;
        a.setTitle("Line 1");
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        auto diameter = fields->Add("Diameter", "N", 6, 2);
        diameter->setRequired("Y");
        diameter->setSample(1);
        diameter->setUnits("mm");
        diameter->setCategory("Finishing");
        OnlyLimits(*diameter, "F", "C", "B", "B");
        diameter->setUSL(10);
        auto count = fields->Add("Count", "N", 4, 0);
        OnlyLimits(*count, "B", "B", "F", "B");
        count->setTGT(5);
        fields->Add("Checked", "T", 6)->setRequired("P");
        fields->Add("Operator", "T", 10)->setUpperCase("Y");
        fields->Add("Comment", "T", 80);
        auto colour = fields->Add("Colour", "P", 20);
        colour->setPopup("COLORS");
        colour->setKeyID(2);
        colour->setCompData(1);
        auto weight = fields->Add("Weight", "A", 6, 2);
        weight->setAvgCount(3);
        OnlyLimits(*weight, "B", "B", "B", "B");
        fields->Add("Hidden", "T", 6)->setRequired("H");
        fields->Add("Spread", "R", 6, 2)->setRange(vWeight);
        fields->Add("Spread2", "R", 6, 2)->setRange(vWeight);
        fields->Add("Total", "C", 8, 2)->setCalculation("V3+V4");
        fields->Add("Lot", "N", 6, 0)->setRequired("P");
        auto inspected = fields->Add("Inspected", "T", 4);
        inspected->setRequired(options_.lastRowTakesInput ? "N" : "P");
        if (options_.lastRowTakesInput) {
            inspected->setUpperCase("Y");
            colour->setUpperCase("Y");
        }
        a.setAutoNumber(vLot);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Base()));
        const char* times[] = {"10:00:00", "10:10:00", "10:20:00"};
        for (int i = 0; i < 3; ++i) {
            a.InitRecord();
            a.setValue(vb::Variant(int16_t{vDate}), vb::Variant(std::string("2024-03-05")));
            a.setValue(vb::Variant(int16_t{vTime}), vb::Variant(std::string(times[i])));
            a.setValue(vb::Variant(int16_t{vDiameter}), vb::Variant(4.0 + i));
            a.setValue(vb::Variant(int16_t{vCount}), vb::Variant(int32_t{i + 1}));
            a.setValue(vb::Variant(int16_t{vChecked}), vb::Variant(std::string("OK")));
            a.setValue(vb::Variant(int16_t{vOperator}), vb::Variant(std::string("ANNA")));
            a.setValue(vb::Variant(int16_t{vLot}), vb::Variant(int32_t{100 + i}));
            a.setValue(vb::Variant(int16_t{vInspected}), vb::Variant(std::string("YES")));
            a.PutRecord(vb::Variant(int32_t{0}));
        }
        a.CloseFile();
    }
};

}  // namespace jxupdate::testing
