/*
 * Splits tab-separated log text into cells and appends them as a row.
 */
#include "scheduler/testing/RecordingLogGrid.h"

#include "platform/vb/Strings.h"

namespace schedtest {

void RecordingLogGrid::AddRow(const std::string& tabbedText) {
    rows.push_back(Row{vb::Split(tabbedText, "\t")});
}

}  // namespace schedtest
