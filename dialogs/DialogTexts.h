#pragma once
// Texts the open-application dialog shows, each in one place.
#include <string_view>

namespace jxdlg {

// Caption of the library's message boxes.
inline constexpr std::string_view kLibraryTitle = "JxDlg";

inline constexpr std::string_view kMsgNetworkUnavailable =
    "The selected network file name is currently unavailable. Contact your network administrator.";
inline constexpr std::string_view kMsgFileMissing =
    "The selected file name does not exist. It may have been deleted, moved, or renamed.";
inline constexpr std::string_view kMsgAccessDenied = "Access Denied.";

// The warning for a chosen file that can't be opened (GetFileError not 0): 53 and 5 have their own
// text, every other code (a missing file, a missing folder, ...) is reported as missing.
constexpr std::string_view FileErrorMessage(int fileError) {
    switch (fileError) {
        case 53: return kMsgNetworkUnavailable;
        case 5: return kMsgAccessDenied;
        default: return kMsgFileMissing;
    }
}

inline constexpr std::string_view kDefaultWindowCaption = "Begin - Open Application";

// Tab keys and captions.
inline constexpr std::string_view kTabDir = "DIR";
inline constexpr std::string_view kTabRecent = "RECENT";
inline constexpr std::string_view kTabExisting = "EXISTING";
inline constexpr std::string_view kCaptionRecent = "Recent Applications";
inline constexpr std::string_view kCaptionExisting = "Existing Applications";

}  // namespace jxdlg
