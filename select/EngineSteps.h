#pragma once
// The larger steps of JXselect's methods: executing a view, saving a selection as an application
// and the wizard's window. Each is a single function so the methods keep their
// full sequence.
#include <functional>
#include <memory>
#include <string>

#include "repository/JxRepository.h"

namespace jxselect {

class JXselect;

// Executes the current view into DataSource (each row into row 1 with the export events when
// fireEvent); ends by setting Cancel False.
void ExecuteCurrentView(bool fireEvent);
// Executes the current view over the records appended to the data file since the last execution
// and appends their rows to `target`, dropping from its front the rows the view's range no longer
// takes in; false, with `target` unchanged, when anything but appended records changed since, or
// the view cannot take them in by themselves (a summary, a range that no longer reaches as far,
// rows carrying counts on).
bool ExecuteAppendedRecords(const std::shared_ptr<jxrep::JxRepository>& target);
// Writes the repository's rows and columns as a new application.
void SaveRepositoryAs(jxrep::JxRepository& dataSource, const std::string& filename);

// Shows the wizard modally; the window layer installs it. Without one the wizard closes at once,
// as a cancelled wizard does.
void SetWizardWindow(std::function<void(JXselect&)> show);
void ShowWizardWindow(JXselect& object);

}  // namespace jxselect
