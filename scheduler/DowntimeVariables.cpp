#include "scheduler/DowntimeVariables.h"

#include <exception>
#include <functional>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/vb/Strings.h"

namespace sched {

namespace {

constexpr const char* kNoVariable = "NONE";

// Opens the template read-only and hands each downtime variable (position, field) to `each`;
// false when the template does not exist.
bool ForEachDowntimeVariable(const std::string& templatePath,
                             const std::function<void(int, jxaccess::Field&)>& each) {
    jxaccess::JXaccess access;
    access.setOpenMode(jxaccess::FileReadOnly);
    try {
        access.OpenFile(vb::Variant(templatePath));
    } catch (const std::exception&) {
        return false;
    }
    const bool exists = access.FileExists();
    if (exists) {
        auto fields = access.Fields();
        for (int i = 1; i <= fields->Count(); ++i) {
            auto field = fields->Item(i);
            if (IsDowntimeInput(field->InputFile())) each(i, *field);
        }
    }
    access.CloseFile();
    return exists;
}

}  // namespace

bool IsDowntimeInput(const std::string& inputFile) {
    if (inputFile.empty()) return false;
    const std::string prefix = vb::UCase(inputFile.substr(0, 4));
    return prefix != "DDE:" && prefix != "OPC:";
}

bool IsDowntimeTemplate(const std::string& templatePath) {
    bool found = false;
    ForEachDowntimeVariable(templatePath, [&](int, jxaccess::Field&) { found = true; });
    return found;
}

void Load_DowntimeCombo(frmEditControls& c) {
    c.cboTrigger.Enabled = true;
    c.cboDowntime.Enabled = true;
    std::vector<std::string> variables;
    const bool exists = ForEachDowntimeVariable(c.txtDowntimeJXT.Text(), [&](int i, jxaccess::Field& field) {
        variables.push_back("V" + std::to_string(i) + " - " + field.Name() + " [" + field.InputFile() + "]");
    });
    c.cboTrigger.List.clear();
    c.cboDowntime.List = variables;
    c.cboTrigger.ListIndex = -1;
    c.cboDowntime.ListIndex = -1;
    if (!exists) return;
    c.cboTrigger.List.push_back(kNoVariable);
    c.cboTrigger.List.insert(c.cboTrigger.List.end(), variables.begin(), variables.end());
    c.cboTrigger.ListIndex = 0;
    if (!variables.empty()) c.cboDowntime.ListIndex = 0;
}

}  // namespace sched
