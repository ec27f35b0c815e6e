#pragma once
// Building the file packer's ZIP package from the marked rows of the inventory: the files and their
// companions, a reduced views directory for every application with packed views, and the archive.
#include <string>
#include <string_view>
#include <vector>

#include "support/Inventory.h"

namespace support {

struct PackedView {
    std::string name, number, path;
};

struct PackageEntry {
    std::string templatePath;
    std::string viewsPath;  // the application's own views directory
    std::vector<PackedView> views;
};

// One file of the archive: where its bytes are read and the entry name it gets.
struct PackedFile {
    std::string source;
    std::string entryName;
};

struct PackagePlan {
    std::vector<std::string> files;  // file list, in archive order
    std::vector<PackageEntry> entries;
};

// Steps 1 and 2 of the build: the taken rows, companions added, each file once.
PackagePlan PlanPackage(const Inventory& inventory);
// The reduced views directory of an entry.
std::string PackedViewsText(const PackageEntry& entry);

// "JXFilePackage[YYYY_MM_DD].zip" of today.
std::string ProposedPackageName();
// ".ZIP" appended unless the name already ends in it (any case).
std::string WithZipExtension(std::string_view name);
// The archive name of a file: relative to the chosen folder when inside it, else its full path
// without root; never absolute and never with a ".." component.
std::string ArchiveEntryName(std::string_view path, std::string_view folder);
// A value kept relative in a template, taken in the template's folder.
std::string PathInTemplateFolder(std::string_view value, std::string_view templatePath);

// Writes the archive (an empty one when no file is given); the error text, or "" on success.
std::string WriteZip(const std::string& target, const std::vector<PackedFile>& files);

// The whole command: asks for the name, writes the package, reports the result.
void Build_Package(const Inventory& inventory, const std::string& programTitle);

}  // namespace support
