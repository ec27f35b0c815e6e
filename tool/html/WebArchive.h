#pragma once
// Single-file web archives (MIME HTML, .mht): the page and the local files it refers to, each a
// base64 part of a multipart/related message named by its Content-Location.
#include <string>
#include <vector>

namespace jxtool {

struct WebArchivePage {
    std::string html;
    // Where the page's relative references are found (native, ending in "/").
    std::string baseFolder;
    // Folders whose files may go into the archive (native); a reference to a file anywhere else,
    // or to something that is no plain file, stays a link.
    std::vector<std::string> embedFolders;
};

// The archive's bytes.
std::string WebArchiveText(const WebArchivePage& page);
// Writes the archive to `path` (a system path); failures raise the file layer's error.
void WriteWebArchive(const WebArchivePage& page, const std::string& path);

// "file:///" and the path, every byte outside letters, digits and "/-._~" percent-encoded, so the
// header it goes into holds nothing but those.
std::string FileUrl(const std::string& nativePath);

}  // namespace jxtool
