// A directory-list file of the open-application dialog, read and expanded.
#include "dialogs/DirFile.h"
#include "fuzz/Application.h"
#include "fuzz/FuzzInput.h"

namespace jxfuzz {

// The first entry names an application without its extension, the second a *.jxt pattern without a
// title, so both ways of naming files are covered.
std::vector<std::string> Seeds() {
    return {
        "[DIRECTORY]\r\n   CAPTION      = Line 1\r\n\r\n[FILE]\r\n   TITLE        = Fuzz\r\n"
        "   FILENAME     = " +
        InFolder("app") + "\r\n   ACCESS       = RW\r\n\r\n[FILE]\r\n   FILENAME     = " + InFolder("*.jxt") +
        "\r\n   ACCESS       = R\r\n"};
}

void Feed(std::string_view bytes) {
    // Static, so the application is made on the first input only and kept for later ones.
    static const std::string base = MakeApplication();
    Put("list.dir", bytes);
    const jxdlg::DirListing listing = jxdlg::ReadDirListing(InFolder("list.dir"));
    // A fresh list per input, so no entry carries over from the run before.
    jxdlg::RecentFiles files;
    jxdlg::ExpandDirListing(listing, files);
}

}  // namespace jxfuzz
