// The address, help-file and popup-folder buttons.
#include <QLineEdit>

#include "controls/varinfo/OpenFileDialog.h"
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/Clipboard.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo::qt {
namespace {

// Handles the buttons that fill the input, output and help boxes and the one that changes the
// popup folder. The three file buttons share PickFile, which starts in the folder StartFolderOf
// derives from the box and writes the chosen path back. The input button first looks for a link on
// the clipboard and opens no dialog if it finds one. The popup folder kept in popupDirectory_ is
// also the fallback start folder for the file dialogs.
constexpr const char* kIoTitle = "Select or Type name of IO file";
constexpr const char* kIoFilter = "JX Input/Output Files (*.IO) |*.IO|All Files (*.*) |*.*";
constexpr const char* kIoExtension = ".IO";
constexpr const char* kHelpTitle = "Select or Type name of Help file";
constexpr const char* kHelpFilter = "HTML Document (*.HTM;*.HTML) |*.HTM;*.HTML|All Files (*.*) |*.*";
constexpr const char* kHelpExtension = ".htm";
constexpr const char* kFolderTitle = "Please Select a Popup Folder";
constexpr const char* kLinkPrefix = "DDE:";

}  // namespace

// Falls back to the popup folder both for an empty box and for a bare file name, which has no
// folder part.
std::string ucVarInfo::StartFolderOf(const QLineEdit* box) const {
    const std::string text = TextOf(box);
    const std::string folder = text.empty() ? std::string() : jxvarinfo::Get_Path(text);
    return folder.empty() ? popupDirectory_ : folder;
}

void ucVarInfo::PickFile(QLineEdit* box, const std::string& startFolder, const char* title,
                         const char* filter, const char* extension) {
    const OpenFileResult chosen =
        ShowOpenFile(static_cast<uint64_t>(window()->winId()), title, startFolder, filter, extension, true);
    if (chosen.Cancelled) return;
    // The parts are joined with nothing between them, so Folder has to bring its own trailing
    // separator.
    SetText(box, chosen.Folder + chosen.Files.front());
    MarkUnlessLoading();
}

void ucVarInfo::cmdInputfile_Click() {
    if (const std::optional<std::string> link = jxqt::ClipboardLink()) {
        SetText(form_.txtInputFile, kLinkPrefix + *link);
        // Emptied so that the next click opens the file dialog instead of taking the same link
        // again.
        jxqt::ClearClipboard();
        MarkUnlessLoading();
        return;
    }
    // A live address has no folder to start in.
    const std::string prefix = vb::UCase(TextOf(form_.txtInputFile).substr(0, 4));
    const bool live = prefix == "DDE:" || prefix == "OPC:";
    PickFile(form_.txtInputFile, live ? popupDirectory_ : StartFolderOf(form_.txtInputFile), kIoTitle,
             kIoFilter, kIoExtension);
}

void ucVarInfo::cmdOutputFile_Click() {
    PickFile(form_.txtOutputFile, StartFolderOf(form_.txtOutputFile), kIoTitle, kIoFilter, kIoExtension);
}

void ucVarInfo::cmdHelp_Click() {
    PickFile(form_.txtHelp, StartFolderOf(form_.txtHelp), kHelpTitle, kHelpFilter, kHelpExtension);
}

void ucVarInfo::cmdPopupFolder_Click() {
    ui::FolderBrowseRequest request;
    request.title = kFolderTitle;
    request.startFolder = popupDirectory_;
    const std::optional<std::string> chosen = ui::BrowseForFolder(request);
    if (!chosen) return;
    std::string folder = Text_BeforeNull(*chosen);
    // Names are appended directly to this folder, so it must end in a backslash. empty() is tested
    // first because back() may not be called on an empty string.
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    popupDirectory_ = folder;
    if (!sourceField_) return;
    jxaccess::Field& f = *sourceField_;
    // A stored path would bypass the new folder, so only the file name is kept before the popup
    // data is loaded again.
    if (f.Popup().find_first_of("\\:") != std::string::npos) f.setPopup(FileNameOnly(f.Popup()));
    Load_Popup_Data(f.Popup(), f.KeyID(), f.CompData());
}

}  // namespace jxvarinfo::qt
