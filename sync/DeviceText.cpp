/*
 * Supplies the string work shared by the device code: cutting paths, laying out stamps and key
 * lines, composing log text and splitting file text into lines. The functions keep no state and
 * return new strings, so a result does not depend on the argument living on.
 */
#include "sync/DeviceText.h"

#include "platform/fs/Path.h"
#include "platform/ini/IniLine.h"

namespace jxsync {

namespace {
constexpr std::string_view kNameCharsRemoved = "*\\/?><:|\"'";
}  // namespace

std::string PathOfFile(std::string_view path) {
    return files::FolderOf(path);
}

std::string FileBaseName(std::string_view path) {
    // A name without a point gives no base name: such a file is no template or record of the device.
    return files::FileNameOf(path).find('.') == std::string::npos ? std::string() : files::BaseNameOf(path);
}

// Gives the folder a file lies in, or the last folder of a folder path: "\A\B\x.JXT", "\A\B\" and
// "\A\B" all give "B". A bare name such as "x.JXT" gives an empty text.
std::string LastFolderName(std::string_view path) {
    const size_t dot = path.rfind('.');
    size_t slash = path.rfind('\\');
    if (slash != std::string_view::npos && slash + 1 == path.size())
        path = path.substr(0, slash);
    else if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    slash = path.rfind('\\');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
}

std::string FormatStampDateTime(std::string_view stamp) {
    auto part = [&](size_t from, size_t count) {
        // The test is needed because substr throws when it starts past the end. A short stamp
        // keeps its separators: "20240305" gives "2024-03-05 ::".
        return from < stamp.size() ? std::string(stamp.substr(from, count)) : std::string();
    };
    return part(0, 4) + "-" + part(4, 2) + "-" + part(6, 2) + " " + part(8, 2) + ":" + part(10, 2) + ":" +
           part(12, 2);
}

std::string StripNameChars(std::string_view name) {
    std::string kept;
    // Characters are dropped, not replaced, so "A/B" and "AB" end up as the same name.
    for (const char c : name)
        if (kNameCharsRemoved.find(c) == std::string_view::npos) kept += c;
    return kept;
}

std::string FormatKeyLine(std::string_view key, std::string_view value) {
    // Two blanks, the key as written, "=" in column 16 unless the key is longer; the value untrimmed.
    constexpr ini::KeyLayout kDeviceLayout{2, 16, false, false};
    return ini::FormatKeyField(key, kDeviceLayout) + " " + std::string(value);
}

std::string ErrorLine(std::string_view heading, std::string_view description) {
    std::string line(heading);
    line += kCrLf;
    line += '\t';
    line += description;
    line += " - ";
    line += description;
    return line;
}

std::vector<std::string> CompleteLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t from = 0;
    // "a", CR LF, "b" gives only "a"; two CR LF in a row give an empty line, which is kept.
    for (size_t end = text.find(kCrLf); end != std::string_view::npos; end = text.find(kCrLf, from)) {
        lines.emplace_back(text.substr(from, end - from));
        from = end + kCrLf.size();
    }
    return lines;
}

}  // namespace jxsync
