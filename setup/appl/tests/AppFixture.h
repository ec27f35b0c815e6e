/*
 * Supplies a ready list of variables and an engine that logs calls as text instead of working on
 * templates. Tests set the engine's public switches first, drive the code, then read the logs; the
 * engine also writes to the EditorState it shares with that code.
 */
#pragma once
// A small application in memory: variables of several kinds and the recording template engine the
// shell's tests drive.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Field.h"
#include "setup/appl/EditorState.h"
#include "setup/appl/ShellCalls.h"

namespace jxappl::test {

// Date (t), Operator (t), Diameter (n), Width (c), Spread (r), Shift (p).
inline VariableArray FixtureVariables() {
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"Date", "T"}, {"Operator", "T"}, {"Diameter", "N"}, {"Width", "C"}, {"Spread", "R"}, {"Shift", "P"}};
    // The leading null entry takes index 0, so Date is at 1 and Shift at 6; loops over the array
    // must start at 1.
    VariableArray variables{nullptr};
    for (const auto& [name, type] : kinds) {
        auto field = std::make_shared<jxaccess::Field>();
        field->setName(name);
        field->setFieldType(type);
        variables.push_back(field);
    }
    return variables;
}

class RecordingEngine : public TemplateEngine {
public:
    // Only a reference is kept, so the state must outlive the engine.
    explicit RecordingEngine(EditorState& state) : state_(state) {}

    void Load_JXT() override { calls.push_back("Load_JXT"); }
    void Create_New_JXT() override { calls.push_back("Create_New_JXT"); }
    bool Write_JXT(const std::string& path) override {
        // Both logs are filled before the outcome is decided, so a write that throws or returns
        // false is still recorded. The loaded file changes only on success.
        calls.push_back("Write_JXT " + path);
        writtenWithData.push_back(state_.SaveDataWithTemplate);
        if (writeError) throw *writeError;
        if (writeSucceeds) state_.LoadedApplicationFile = path;
        return writeSucceeds;
    }
    void Copy_JX_Field(const jxaccess::Field&, jxaccess::Field&) override {
        calls.push_back("Copy_JX_Field");
    }
    void LoadScript() override { calls.push_back("LoadScript"); }
    void AppendDefaultScript() override { calls.push_back("AppendDefaultScript"); }
    void dlgDataSave(const std::string& label) override {
        calls.push_back("dlgDataSave " + label);
        // Stands in for the user's answer; a later Write_JXT logs this value unless the state
        // changes in between.
        state_.SaveDataWithTemplate = keepData;
    }

    std::vector<std::string> calls;
    // One entry per write, so its index counts writes, not entries in calls.
    std::vector<bool> writtenWithData;
    bool writeSucceeds = true;
    bool keepData = true;
    // Stays set after a throw, so later writes throw too until it is reset.
    std::optional<vb::Error> writeError;

private:
    EditorState& state_;
};

}  // namespace jxappl::test
