/*
 * Maps system paths to native ones and finds them on disk whatever their letter case. NativePath
 * works on the text, taking drive and network roots from DriveFolder; resolve starts from its
 * result and reads folders to correct the spelling; FindFiles resolves the folder of a pattern,
 * then filters and sorts its entries. Name comparisons rest on FoldCase, which works byte by byte.
 * The splitting and joining helpers at the end work on text alone and never touch the disk.
 */
#include "platform/fs/Path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/fs/Folders.h"

namespace files {

namespace {

bool HasDriveLetter(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return false;
    const char c = path[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool ExistsExactly(const std::string& nativePath) {
    // lstat does not follow links, so a link whose target is gone still counts as present and
    // keeps its exact spelling in resolve.
    struct stat st;
    return lstat(nativePath.c_str(), &st) == 0;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned so that bytes from 0x80 up sort after ASCII even where char is
        // signed.
        const auto fa = static_cast<unsigned char>(FoldCase(a[i]));
        const auto fb = static_cast<unsigned char>(FoldCase(b[i]));
        if (fa != fb) return fa < fb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // "LINE.jxt" comes before "Line.jxt", since "I" (0x49) is less than "i" (0x69).
    return a < b;  // same name in another case: a fixed order all the same
}

std::vector<std::string> FolderEntries(const std::string& nativeFolder) {
    std::vector<std::string> names;
    // An empty folder name means the working folder, which opendir knows only as ".".
    DIR* dir = opendir(nativeFolder.empty() ? "." : nativeFolder.c_str());
    // A folder that cannot be opened looks like an empty one, so callers find no match instead of
    // getting an error.
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(dir);
    return names;
}

// The entry of `nativeFolder` whose name equals `name` ignoring case; the first in a fixed order
// when several differ only in case.
std::optional<std::string> FindIgnoringCase(const std::string& nativeFolder, std::string_view name) {
    std::optional<std::string> best;
    for (auto& entry : FolderEntries(nativeFolder)) {
        // readdir promises no order, so the smallest match is kept rather than the first one met;
        // the same folder contents then give the same answer.
        if (EqualsIgnoreCase(entry, name) && (!best || LessIgnoringCase(entry, *best)))
            best = std::move(entry);
    }
    return best;
}

bool MatchFrom(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match that backtracks to the last '*' only.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        // The star is tested before the literal comparison, or a "*" in the name would use up the
        // pattern's star as an ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // Lets the last star take one more character and retries after it. For "abcbd" against
            // "a*bd", the star first takes nothing and "bd" fails at "c"; it then grows to "b" and
            // to "bc", after which "bd" fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool IsKind(const std::string& nativePath, EntryKind kind) {
    if (kind == EntryKind::Both) return true;
    struct stat st;
    // stat follows links, so a link to a folder counts as a folder. A link whose target is gone is
    // neither kind and is listed only for Both.
    if (stat(nativePath.c_str(), &st) != 0) return false;
    // Whatever is not a folder counts as a file, devices and pipes included.
    return S_ISDIR(st.st_mode) == (kind == EntryKind::Folders);
}

size_t LastSeparator(std::string_view path) {
    const size_t pos = path.find_last_of("\\/");
    return pos;
}

}  // namespace

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsNetworkPath(std::string_view path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

bool IsAbsolute(std::string_view path) {
    return (!path.empty() && IsSeparator(path[0])) || HasDriveLetter(path);
}

// One byte always folds to one byte, so lengths stay equal and StripFolder can cut by the folder's
// length. For example 0xE0 (à) becomes 0xC0; 0xF7 (÷) is left out because subtracting 0x20 would
// turn it into 0xD7 (×).
char FoldCase(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
    // Windows-1252 lower-case letters: à..þ except ÷, and the four in the 0x9A..0xFF gaps.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
    switch (u) {
        case 0x9A: return static_cast<char>(0x8A);  // š
        case 0x9C: return static_cast<char>(0x8C);  // œ
        case 0x9E: return static_cast<char>(0x8E);  // ž
        case 0xFF: return static_cast<char>(0x9F);  // ÿ
        default: return c;
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // With equal lengths, the prefix test covers the whole of both strings.
    return a.size() == b.size() && StartsWithIgnoreCase(a, b);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (FoldCase(text[i]) != FoldCase(prefix[i])) return false;
    }
    return true;
}

std::string NativePath(std::string_view path) {
    std::string out;
    std::string_view rest = path;
    // Tested before the single leading separator, which a network path has too. With "UNC" at
    // "/mnt/net", "\\srv\share\x" becomes "/mnt/net/srv/share/x".
    if (IsNetworkPath(path)) {
        out = DriveFolder("UNC");
        rest = path.substr(2);
    } else if (HasDriveLetter(path)) {
        out = DriveFolder(std::string(1, FoldCase(path[0])));
        rest = path.substr(2);
    } else if (!path.empty() && IsSeparator(path[0])) {
        out = "/";
        rest = path.substr(1);
    }
    // Components after a drive or network root continue it whether or not the root ends in "/".
    if (!out.empty() && out.back() != '/' && !rest.empty() && !IsSeparator(rest.front())) out += '/';
    // A separator is written only if the output does not already end in "/", so runs collapse and
    // a root ending in "/" gains no second one. "." and ".." pass through unchanged.
    for (const char c : rest) {
        if (!IsSeparator(c)) {
            out += c;
        } else if (out.empty() || out.back() != '/') {
            out += '/';
        }
    }
    return out;
}

std::string resolve(std::string_view path) {
    const std::string native = NativePath(path);
    // An exact hit needs no folder to be read, and wins over other spellings.
    if (native.empty() || ExistsExactly(native)) return native;

    std::string current = native.front() == '/' ? "/" : "";
    // Turns false at the first component without a match: what follows lies under a folder that
    // does not exist, so the disk is not asked again.
    bool matching = true;
    size_t start = current.size();
    // With "/Data/Line1.jxt" on disk, "/data/LINE1.JXT" first gives "/Data", then
    // "/Data/Line1.jxt". Start may equal the size: a trailing "/" leaves one empty last component,
    // and the slash is kept.
    while (start <= native.size()) {
        size_t end = native.find('/', start);
        if (end == std::string::npos) end = native.size();
        const std::string_view component = std::string_view(native).substr(start, end - start);
        std::string candidate = current + std::string(component);
        // FolderEntries never lists "." or "..", so looking them up would fail and end the
        // matching for everything after them.
        if (matching && !component.empty() && component != "." && component != ".." &&
            !ExistsExactly(candidate)) {
            if (auto found = FindIgnoringCase(current, component)) {
                candidate = current + *found;
            } else {
                matching = false;
            }
        }
        current = std::move(candidate);
        if (end == native.size()) break;
        current += '/';
        start = end + 1;
    }
    return current;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (MatchFrom(name, pattern)) return true;
    const bool endsWithAnyExtension = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
    // "README" fails "*.*" for want of a dot, then matches the shortened "*". A name with a dot
    // gets no second try, so "a.b" does not match "a.b.*".
    return endsWithAnyExtension && name.find('.') == std::string_view::npos &&
           MatchFrom(name, pattern.substr(0, pattern.size() - 2));
}

std::vector<std::string> FindFiles(std::string_view pattern, EntryKind kind) {
    const std::string folder = FolderOf(pattern);
    const std::string namePattern = FileNameOf(pattern);
    std::string nativeFolder = folder.empty() ? std::string() : resolve(folder);
    // Entries are joined on directly for IsKind, and a drive's folder may come back without a
    // final slash.
    if (!nativeFolder.empty() && nativeFolder.back() != '/') nativeFolder += '/';

    std::vector<std::string> names;
    for (auto& entry : FolderEntries(nativeFolder)) {
        // The name is tested first, so stat runs only for entries that match the pattern.
        if (MatchesPattern(entry, namePattern) && IsKind(nativeFolder + entry, kind))
            names.push_back(std::move(entry));
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

std::string FolderOf(std::string_view path) {
    const size_t pos = LastSeparator(path);
    if (pos != std::string_view::npos) return std::string(path.substr(0, pos + 1));
    // "C:a.jxt" splits into "C:" and "a.jxt"; folder and file name joined always give the path
    // back.
    return HasDriveLetter(path) ? std::string(path.substr(0, 2)) : std::string();
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(FolderOf(path).size()));
}

std::string NativeFolderOf(std::string_view nativePath) {
    // Only "/" separates here; in a native path a backslash is part of a name.
    const size_t slash = nativePath.find_last_of('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? std::string("/") : std::string(nativePath.substr(0, slash));
}

std::string BaseNameOf(std::string_view path) {
    const std::string name = FileNameOf(path);
    // Without a dot rfind gives npos and substr keeps the whole name; ".jxt" has an empty base
    // name.
    return name.substr(0, name.rfind('.'));
}

std::string WithoutExtension(std::string_view path) {
    return FolderOf(path) + BaseNameOf(path);
}

std::string ExtensionOf(std::string_view path) {
    const std::string name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string MakeFullPath(std::string_view name, std::string_view folder) {
    if (name.empty()) return {};
    // A single leading backslash is not in this list, so "\x" still gets the folder in front.
    if (name.find(':') != std::string_view::npos || name.find("\\\\") != std::string_view::npos ||
        name.front() == '/') {
        return std::string(name);
    }
    return std::string(folder) + std::string(name);
}

std::string StripFolder(std::string_view name, std::string_view folder) {
    if (name.empty()) return {};
    // A plain text prefix, so the folder needs its final separator: "C:\app" would also match
    // "C:\apple\x" and leave "le\x".
    if (!folder.empty() && StartsWithIgnoreCase(name, folder)) return std::string(name.substr(folder.size()));
    return std::string(name);
}

}  // namespace files

namespace files {

std::string WithTrailingSeparator(std::string_view folder) {
    std::string result(folder);
    if (result.empty() || IsSeparator(result.back())) return result;  // "" is the working folder
    // Mixed separators, or none as in "C:", give "/".
    const bool backslashes = result.find('\\') != std::string::npos && result.find('/') == std::string::npos;
    return result + (backslashes ? '\\' : '/');
}

}  // namespace files
