#pragma once
// The operations on the merge definition: new targets, adding and loading sources, loading a saved
// merge, removing sources and their references.
#include <cstdint>
#include <string>

#include "merge/AccessInfo.h"
#include "merge/MergeWindow.h"

namespace jxmerge {

// What loading a source came to. In window mode the caller goes on (an Add drops the source, an
// Open starts a new merge); a command-line merge ends without writing.
enum class LoadOutcome { Loaded, Missing, Declined };

void REsetSourceArrays();
void ResetTargetCount();
// Two variables, Date and Time, under the title "Untitled".
void CreateNewTemplate();

// Adds a source at the end and loads it; one that does not load is dropped again.
LoadOutcome mAddTemplate(const std::string& filename, const std::string& viewName);
LoadOutcome LoadAccessInfo(AccessInfo& source);
// The target variables of TemplateFile; false (after its message) for a missing template or a
// duplicate cross-reference.
bool LoadMergeFields();
// Loads the merge named by MergeFile and TemplateFile; false when the target or a source does not load.
bool OpenApplication();

void RemoveArrTemplate(int16_t sourceNo);
int16_t GetAccessRefCount(int16_t sourceNo);
void RemoveAllReferences(int16_t sourceNo);

PropertiesFill PropertiesFillOf(const AccessInfo& source, int16_t sourceNo);
void LoadProperties(int16_t sourceNo);

void Terminate_JXMerge();
void Reset_JXMERGE();

// A new name in the system's temporary folder, without extension; no file is left under it.
std::string GetTempBaseName(const std::string& prefix);
// The source whose pending stamp comes first (the lowest number on a tie), -1 for none.
int16_t GetEarliestSource();

}  // namespace jxmerge
