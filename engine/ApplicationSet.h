#pragma once
// The files that make up an application beside its base name (the path without extension): the one
// list every program uses that opens, copies, renames, deletes or exchanges an application's files.
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

enum MemberRole : unsigned {
    kRecordFile = 1,  // template, data, index or attribute file: what a copy of the records carries
    kDataFile = 2,    // data, index or counter: what clearing an application's records removes
};

struct SetMember {
    const char* extension;
    const char* aside;  // the name the file waits under while its replacement moves in
    unsigned roles;     // MemberRole bits
};

// Views directory, data file, record-stamp index, auto-number counter, attribute file, template and
// script, in the order a removal takes them; the view files ".V<n>" stand before all of them
// (kViewFilePrefix). A removal cut short thus leaves the template, which still lists the application.
inline constexpr SetMember kApplicationMembers[] = {
    {".yvm", ".bwy", 0},
    {".jxd", ".bwd", kRecordFile | kDataFile},
    {".jxi", ".bwi", kRecordFile | kDataFile},
    {".jxn", ".bwn", kDataFile},
    {".jxa", ".bwa", kRecordFile},
    {".jxt", ".bwt", kRecordFile},
    {".jxx", ".bwx", 0},
};
inline constexpr const char* kViewFilePrefix = ".V";
inline constexpr const char* kViewFileAsidePrefix = ".bwV";

enum class MemberScope {
    RecordFiles,  // template, data file, index and attribute file
    DataFiles,    // data file, index and counter; an open for writing cuts the attribute file to the records
    Whole,        // every member, view files included
};

// Where the view files of a whole set come from.
enum class ViewFiles {
    OnDisk,  // every "<base>.V<n>" there is: for sets a program wrote itself
    Listed,  // those of the views the views directory lists, none without a directory: for a user's set
};

// One member of a set on disk.
struct MemberFile {
    std::string path;       // native, spelled as on disk
    std::string extension;  // as the list spells it: ".jxd", ".V3"
};

// The extensions of the members in `scope`, in list order (view files not included).
std::vector<std::string> MemberExtensions(MemberScope scope);
// True for ".V" followed by digits, in any case.
bool IsViewFileExtension(std::string_view extension);

// The members of the set at `base` that exist, in list order with the view files first (by number);
// one file a member, found as opening the application finds it (letter case apart).
std::vector<MemberFile> FindMembers(const std::string& base, MemberScope scope,
                                    ViewFiles views = ViewFiles::OnDisk);
// Their paths alone.
std::vector<std::string> ExistingMembers(const std::string& base, MemberScope scope,
                                         ViewFiles views = ViewFiles::OnDisk);
// The view numbers the views directory of the set at `base` lists, in its order; empty when the
// template or the directory is missing. The directory is read and closed before this returns.
std::vector<int> ListedViewNumbers(const std::string& base);

// The base name a path of the set stands for: cut before the first record file's extension it holds
// (".JXT", ".JXD", ".JXI" or ".JXA" in any case), as opening the application cuts it.
std::string ApplicationBaseOf(std::string_view path);
// The extension of a member's path (".jxt", ".V3"), spelled as in the path; empty when the name is
// no member of a set.
std::string MemberExtensionOf(const std::string& path);
// Where the member at `path` waits while its replacement moves in: "B.jxd" waits as "B.bwd", a view
// file "B.V3" as "B.bwV3". Empty when the name is no member.
std::string AsideNameOf(const std::string& path);

enum class IfNotDeleted {
    Stays,   // left on disk; a later run under this name overwrites it
    Raises,  // the first file that cannot be deleted raises (vb::Error), the rest stays
};
// Deletes what exists of the set at `base` in `scope`. Only for sets a program writes itself
// (temporary, staged and newly created sets); a temporary set's mark (Leftovers.h) goes with it.
void DeleteMembers(const std::string& base, MemberScope scope, IfNotDeleted failure = IfNotDeleted::Stays);

}  // namespace jxaccess
