/*
 * Packs an HTML page and the local files it refers to into one MIME multipart text. WebArchiveText
 * writes the page as the first part, then asks EmbeddedResources for the files. That function
 * turns each src, href or background value into a local path, resolves it, and keeps it if it lies
 * in one of the page's embed folders. The parts carry file URLs as their locations, which is how a
 * reference in the page finds its part.
 */
#include "tool/html/WebArchive.h"

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>

#include "platform/fs/File.h"
#include "platform/vb/Strings.h"

namespace jxtool {
namespace {

namespace fs = std::filesystem;

// Base64 text contains no "-", so a delimiter line cannot turn up inside the body of a part.
constexpr const char* kBoundary = "----=_NextPart_Jexline_Archive";
constexpr size_t kBase64LineLength = 76;

struct Resource {
    std::string path;
    std::string type;
};

// Three bytes make four digits, and a final group of n bytes makes n + 1 digits padded with "=".
// The single byte 0x4D becomes the chunk 0x4D0000, digits 19 and 16, hence "TQ==".
std::string Base64Lines(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = 0;
        for (size_t k = 0; k < 3; ++k)
            chunk = (chunk << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) encoded += k <= n ? kDigits[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    std::string lines;
    for (size_t i = 0; i < encoded.size(); i += kBase64LineLength)
        lines.append(encoded, i, kBase64LineLength).append("\r\n");
    return lines;
}

std::string TypeOf(const std::string& path) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".JPG", "image/jpeg"}, {".JPEG", "image/jpeg"},   {".PNG", "image/png"}, {".GIF", "image/gif"},
        {".BMP", "image/bmp"},  {".SVG", "image/svg+xml"}, {".CSS", "text/css"},  {".JS", "text/javascript"},
        {".HTM", "text/html"},  {".HTML", "text/html"},
    };
    const std::string extension = vb::UCase(fs::path(path).extension().string());
    for (const auto& [ext, type] : kTypes)
        if (extension == ext) return type;
    return "application/octet-stream";
}

std::string PercentDecoded(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is kept as written, so "%zz" and a trailing "%4"
        // pass through.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The local file a reference names, or "" for a web address, an anchor or inline data.
std::string LocalPathOf(std::string reference, const std::string& baseFolder) {
    // The query and anchor are cut before decoding, so an encoded "%23" stays part of the file
    // name. A bare "#top" leaves nothing and names no file.
    reference = reference.substr(0, reference.find_first_of("?#"));
    if (reference.empty()) return {};
    static const std::regex kFileScheme("^file:/*", std::regex::icase);
    // Needs at least two characters before the colon, so "http:" and "data:" count as schemes but
    // a single letter does not.
    static const std::regex kOtherScheme("^[a-z][a-z0-9+.-]+:", std::regex::icase);
    std::smatch match;
    if (std::regex_search(reference, match, kFileScheme)) return "/" + PercentDecoded(match.suffix().str());
    if (std::regex_search(reference, kOtherScheme)) return {};
    const std::string path = PercentDecoded(reference);
    // No separator is added, so baseFolder has to end with its own slash.
    return path.front() == '/' ? path : baseFolder + path;
}

// Expects a file path that is already canonical. The slash added to the folder keeps
// "/srv/img2/a.png" from counting as inside "/srv/img". A folder that cannot be resolved contains
// nothing.
bool LiesIn(const fs::path& file, const std::string& folder) {
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return false;
    const std::string inside = root.string() + "/";
    return file.string().compare(0, inside.size(), inside) == 0;
}

// The plain files the page refers to that may be embedded, each once, in the order of first use.
std::vector<Resource> EmbeddedResources(const WebArchivePage& page) {
    static const std::regex kReference(
        R"re((?:src|href|background)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re", std::regex::icase);
    std::vector<Resource> resources;
    std::set<std::string> seen;
    for (std::sregex_iterator it(page.html.begin(), page.html.end(), kReference), end; it != end; ++it) {
        const std::string reference = (*it)[1].matched ? (*it)[1] : (*it)[2].matched ? (*it)[2] : (*it)[3];
        const std::string local = LocalPathOf(reference, page.baseFolder);
        if (local.empty()) continue;
        std::error_code ec;
        // Links and ".." are resolved before the folder check, so that check sees where the file
        // really is. Two spellings of one path also become the same entry in seen.
        const fs::path file = fs::canonical(local, ec);
        if (ec || !fs::is_regular_file(file, ec) || !seen.insert(file.string()).second) continue;
        for (const std::string& folder : page.embedFolders) {
            if (LiesIn(file, folder)) {
                resources.push_back({file.string(), TypeOf(file.string())});
                break;
            }
        }
    }
    return resources;
}

void AppendPart(std::string& out, const std::string& type, const std::string& location,
                const std::string& bytes) {
    out += std::string("--") + kBoundary + "\r\n";
    out += "Content-Type: " + type + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Location: " + location + "\r\n\r\n";
    out += Base64Lines(bytes);
    out += "\r\n";
}

}  // namespace

std::string FileUrl(const std::string& nativePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    if (nativePath.empty() || nativePath.front() != '/') url += '/';
    for (unsigned char c : nativePath) {
        if (std::isalnum(c) && c < 0x80) {
            url += static_cast<char>(c);
        } else if (std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

std::string WebArchiveText(const WebArchivePage& page) {
    std::string out;
    out += "MIME-Version: 1.0\r\n";
    out += std::string("Content-Type: multipart/related; type=\"text/html\"; boundary=\"") + kBoundary +
           "\"\r\n";
    out += "\r\nThis is a multi-part message in MIME format.\r\n\r\n";
    std::error_code ec;
    // Resource paths are canonical, so the folder of the page is made canonical too. Otherwise a
    // relative reference, resolved against the page's location, would miss its part when the
    // folder is reached through a link.
    const fs::path base = fs::canonical(page.baseFolder, ec);
    const std::string pageLocation = (ec ? fs::path(page.baseFolder) : base) / "page.htm";
    // The bytes of the page go out unconverted under this charset, so page.html has to be in
    // windows-1252 already.
    AppendPart(out, "text/html; charset=\"windows-1252\"", FileUrl(pageLocation), page.html);
    for (const Resource& resource : EmbeddedResources(page))
        AppendPart(out, resource.type, FileUrl(resource.path), files::ReadAllBytes(resource.path));
    out += std::string("--") + kBoundary + "--\r\n";
    return out;
}

void WriteWebArchive(const WebArchivePage& page, const std::string& path) {
    // The whole text is built before the file is replaced, so an error while reading a resource
    // leaves the file at path untouched.
    files::replaceFile(path, WebArchiveText(page));
}

}  // namespace jxtool
