#pragma once
// Saving a merge: the target template, its merged data and the merge file. The new application is
// written beside the old one under a temporary name and only renamed over it once whole, so a
// failure keeps the old application and merge file as they were.
#include <string>

namespace jxmerge {

// A merge never writes onto one of its sources: the new set would be made from the records it
// replaces. Raises (error 75, naming the target and the source) when the template at
// `templateFile` is a source's by the file it reaches (another letter case, a link, a second
// spelling).
void RefuseSourceAsMergeTarget(const std::string& templateFile);

// Template, data and merge file. False, after the failure's message, when nothing was replaced.
bool WriteNEwMErgeApplication();
// The same with an empty data file, for saving the template only.
bool WriteTemplateOnlyApplication();

}  // namespace jxmerge
