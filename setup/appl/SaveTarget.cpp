/*
 * Judges a path by what is on disk at the moment of the call: first the path itself and then, only
 * when nothing is there, the folder it would go into. The verdict is a text, and an empty one
 * means accepted. RefuseTemplateTarget shows any other text in a message box and returns true, so
 * its caller must stop on true.
 */
#include "setup/appl/SaveTarget.h"

#include "platform/fs/Reached.h"
#include "platform/ui/Ui.h"
#include "setup/appl/FileDialogs.h"
#include "setup/appl/PathUtilities.h"

namespace jxappl {

std::string RefusedTemplateTarget(const std::string& path) {
    const files::FileKind kind = files::KindReached(path);
    if (kind != files::FileKind::Missing && kind != files::FileKind::Regular)
        return files::NotAFileText(path, kind);
    // An existing regular file is accepted here without a look at its folder; the checks below are
    // for new names only.
    if (kind == files::FileKind::Regular) return {};
    const std::string folder = GetFilePath(path);
    // A path without a folder part is checked against the current directory.
    std::string folderItself = folder.empty() ? "." : folder;
    // Without its separator, so that a file in the folder's place is seen as what it is.
    while (folderItself.size() > 1 && (folderItself.back() == '/' || folderItself.back() == '\\'))
        folderItself.pop_back();
    const files::FileKind folderKind = files::KindReached(folderItself);
    if (folderKind == files::FileKind::Missing)
        return "File " + path + " cannot be saved: its folder " + folder + " does not exist";
    // The folder's place is taken by something else; "a file" fills in when KindText has no words
    // for that kind.
    if (folderKind != files::FileKind::Folder)
        return "File " + path + " cannot be saved: " + folder + " is " +
               std::string(files::KindText(folderKind).empty() ? "a file" : files::KindText(folderKind)) +
               ", not a folder";
    return {};
}

bool RefuseTemplateTarget(const std::string& path) {
    const std::string refused = RefusedTemplateTarget(path);
    if (refused.empty()) return false;
    ui::MsgBox(refused, ui::vbOKOnly | ui::vbExclamation, std::string(kSaveAsTitle));
    return true;
}

}  // namespace jxappl
