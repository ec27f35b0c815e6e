#pragma once
// The product file "jxversion.ijx" read into two parallel lists (the files as the product expects
// them and as this machine has them), the search for each file and the comparison of the two.
#include <string>
#include <string_view>

#include "support/FileList.h"
#include "support/VersionFolders.h"

namespace support {

inline constexpr const char* kProductFileName = "jxversion.ijx";

class ProductFile {
public:
    // The reading steps show in the current progress window (platform/ui/Progress.h).
    explicit ProductFile(VersionFolders folders) : folders_(std::move(folders)) {}

    FileList ProductFiles;
    FileList LocalFiles;
    std::string Product;
    std::string Build;

    void LoadProductFile(std::string_view path);
    std::string ResolveFilePath(std::string_view value) const;
    void ScanLocalSystem();
    // 1 when the installed file is older than expected, -1 when newer, 0 when the same.
    int CompareVersions(std::string_view key) const;

private:
    void ShowProgress(std::string_view text);
    void CloseProgress();

    VersionFolders folders_;
};

// The product file the suite ships for the lister in `programFolder`: in the installation's shared
// files beside that folder, else (a program of the build tree) in the folder itself.
std::string ShippedProductFile(const std::string& programFolder);

// Start-up of the version lister: the folder texts from the platform, the product file read, the
// local system scanned. A missing product file is named in a message: the window alone would show
// empty lists without a word why.
ProductFile LoadVersionListing(const std::string& productFile);
inline constexpr std::string_view kNoProductFile = "The product file is missing, so no files can be listed: ";

// The number at the start of a "VER" value, rounded and kept to 0..65535; no number gives 0.
std::uint16_t VersionPart(std::string_view value);

}  // namespace support
