#pragma once
// Saving a merge: the target template, its merged data and the merge file. The new application is
// written beside the old one under a temporary name and only renamed over it once whole, so a
// failure keeps the old application and merge file as they were.
namespace jxmerge {

// Template, data and merge file. False, after the failure's message, when nothing was replaced.
bool WriteNEwMErgeApplication();
// The same with an empty data file, for saving the template only.
bool WriteTemplateOnlyApplication();

}  // namespace jxmerge
