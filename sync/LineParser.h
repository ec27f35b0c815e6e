#pragma once
// The line parser of device files: record files and the head of template definitions. It stores what it
// reads into the current template or record of SyncState; errors go to the caller.
#include <string>

namespace jxsync {

// Each trims Line in place (tabs count as blanks).
void ParseRecordLine(std::string& Line);
void ParseTemplateLine(std::string& Line);

void ApplyTemplateGeneral();
void ApplyRecordGeneral();
// A key "V<n>" appends value n; an n that is no 16-bit number raises.
void ApplyRecordValue();

}  // namespace jxsync
