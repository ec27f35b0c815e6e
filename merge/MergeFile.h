#pragma once
// The merge file (.mrg): one "[APPLICATION]" section per source, in source order.
#include <string>

namespace jxmerge {

// Writes MergeFile from Sources, replacing the old file only once the new one is whole. False, after
// its message, when it cannot be written.
bool WriteMergeFile();
// Appends the sources that MergeFile lists to Sources; a missing file lists none.
void ReadMergeFile();

// A number as the file holds it: up to 15 significant digits, "." whatever the locale.
std::string MergeNumberText(double value);
// The leading number of a value written with "." or ",".
double MergeNumberValue(const std::string& text);

}  // namespace jxmerge
