#pragma once
// The class catalogue: every creatable non-window class of the core libraries, by program id, for the
// programs that run user scripts. Such a program calls RegisterCatalogue once at its start; from then
// on its scripts, the selection engine's user scripts among them, create any listed class with
// CreateObject. Window classes are registered by the programs that have a display.
#include <string>
#include <vector>

namespace jxcatalogue {

// The program ids the catalogue makes creatable, library by library.
std::vector<std::string> CatalogueProgIds();

// Registers the creatable classes of every library; calling it again changes nothing.
void RegisterCatalogue();

}  // namespace jxcatalogue
