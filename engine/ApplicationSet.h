#pragma once
// The files that make up an application beside its base name (the path without extension): the one
// list every program uses that copies, deletes or exchanges an application's files.
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

struct SetMember {
    const char* extension;
    const char* aside;  // the name the file waits under while its replacement moves in
    bool recordFile;    // template, data, index or attribute file
};

// Template, data file, record-stamp index, attribute file, auto-number counter, script and views
// directory. The view files ".V<n>" follow them (kViewFilePrefix).
inline constexpr SetMember kApplicationMembers[] = {
    {".jxt", ".bwt", true},  {".jxd", ".bwd", true},  {".jxi", ".bwi", true},  {".jxa", ".bwa", true},
    {".jxn", ".bwn", false}, {".jxx", ".bwx", false}, {".yvm", ".bwy", false},
};
inline constexpr const char* kViewFilePrefix = ".V";
inline constexpr const char* kViewFileAsidePrefix = ".bwV";

enum class MemberScope {
    RecordFiles,  // template, data file, index and attribute file
    Whole,        // every member, view files included
};

// The extensions of the members in `scope`, in list order (view files not included).
std::vector<std::string> MemberExtensions(MemberScope scope);
// True for ".V" followed by digits, in any case.
bool IsViewFileExtension(std::string_view extension);

// The members of the set at `base` that exist, as native paths spelled as on disk, in list order with
// the view files last (by number).
std::vector<std::string> ExistingMembers(const std::string& base, MemberScope scope);

// The extension of a member's path (".jxt", ".V3"); empty when the name is no member of a set.
std::string MemberExtensionOf(const std::string& path);
// Where the member at `path` waits while its replacement moves in: "B.jxd" waits as "B.bwd", a view
// file "B.V3" as "B.bwV3". Empty when the name is no member.
std::string AsideNameOf(const std::string& path);

// Deletes what exists of the set at `base` in `scope`; a file that cannot be deleted stays. Only for
// sets a program wrote itself (temporary and staged sets).
void DeleteMembers(const std::string& base, MemberScope scope);

}  // namespace jxaccess
