#pragma once
// Looking at the merge in the viewer before saving it, and starting a program to wait for.
#include <string>
#include <vector>

namespace jxmerge {

// Writes the merge under a temporary name, runs the viewer on it and deletes it again; the main
// window is hidden meanwhile and TemplateFile is kept.
void PreviewinJX();
// Starts the program with its arguments (no shell) and returns when it has ended, letting window
// events run every 200 ms. A start failure shows its message.
void ShellandWait(const std::string& program, const std::vector<std::string>& arguments);
// The viewer in the folder, found without regard to case, with or without ".exe".
std::string ViewerProgram(const std::string& installFolder);

}  // namespace jxmerge
