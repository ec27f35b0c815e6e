/*
 * Stands in for the editor where code under test needs one. Questions are answered from public
 * fields that a test sets beforehand, and commands add their name to one list, so a test can
 * compare both what was called and in what order. No command loads or saves anything here; a
 * derived class can call these methods to keep the record and then do real work.
 */
#pragma once
// An editor for the import and export tests: answers from its fields and records what it was asked.
#include <cstdint>
#include <string>
#include <vector>

#include "popup/ExcelEditor.h"

namespace popuptest {

class RecordingEditor : public popup::ExcelEditor {
public:
    bool Opening() const override { return false; }
    bool DataChanged() const override { return dataChanged; }
    void SetDataChanged(bool changed) override {
        // Setting the field directly, as test setups do, leaves no entry in calls.
        dataChanged = changed;
        calls.push_back(changed ? "DataChanged True" : "DataChanged False");
    }
    bool DesignViewSelected() const override { return designView; }
    // Both view questions read one flag, so exactly one view is selected at a time.
    bool DataViewSelected() const override { return !designView; }
    bool ValidateDesign() override {
        ++validations;
        calls.push_back("ValidateDesign");
        return valid;
    }
    void SaveDesign() override {
        ++saves;
        calls.push_back("SaveDesign");
    }
    void LoadDesignLists() override { calls.push_back("LoadDesignLists"); }
    void LoadDesignMode() override { calls.push_back("LoadDesignMode"); }
    void LoadDataMode() override { calls.push_back("LoadDataMode"); }
    void LoadDataTree() override { calls.push_back("LoadDataTree"); }
    void SetDataMode(bool dataMode) override {
        calls.push_back(dataMode ? "DataMode True" : "DataMode False");
    }
    void FitFieldGridColumns() override { calls.push_back("FitFieldGridColumns"); }
    std::vector<uint64_t> DataViewIdentities() const override { return identities; }

    bool designView = false;
    bool dataChanged = false;
    bool valid = true;
    int validations = 0;
    int saves = 0;
    std::vector<uint64_t> identities;
    std::vector<std::string> calls;
};

}  // namespace popuptest
