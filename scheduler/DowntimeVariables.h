#pragma once
// The variables of a downtime template that a downtime task can write to: those reading from an
// input that is neither a live "DDE:" nor "OPC:" address.
#include <string>

#include "scheduler/EditControls.h"

namespace sched {

inline constexpr const char* kInvalidTemplateMessage =
    "Invalid Template. Downtime tasks require the template to contain at least 1 variable with an input file "
    "specified.";

bool IsDowntimeInput(const std::string& inputFile);
// True when the template exists and holds at least one such variable.
bool IsDowntimeTemplate(const std::string& templatePath);
// Refills the editor's two variable lists from the template named in txtDowntimeJXT ("NONE" and
// "V<i> - <name> [<input>]" entries) and enables both; both empty when it names no template.
void Load_DowntimeCombo(frmEditControls& c);

}  // namespace sched
