#include "tool/misc/LookupTable.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxtool {
namespace {

constexpr const char* kElseKey = "ELSE";
constexpr const char* kSource = "JXtool";

enum class KeyKind { Else, Range, List, Single };

KeyKind KindOf(const std::string& key) {
    if (vb::UCase(key) == kElseKey) return KeyKind::Else;
    if (key.find('>') != std::string::npos) return KeyKind::Range;
    if (key.find('|') != std::string::npos) return KeyKind::List;
    return KeyKind::Single;
}

std::optional<double> LookupTableNumberOf(const std::string& text) {
    if (text.empty() || !vb::IsNumeric(vb::Variant(text))) return std::nullopt;
    return vb::CDbl(vb::Variant(text));
}

// The lines of the table, or nothing when no file has the name.
std::optional<std::vector<std::string>> TableLines(const std::string& filename) {
    if (filename.empty() || !files::exists(filename) || files::isFolder(filename)) return std::nullopt;
    return files::ReadLines(filename, files::LineEnds::CrLfOrLf, kSource);
}

using KeyTest = std::function<bool(KeyKind, const std::string& key)>;

std::string FirstMatch(const std::vector<std::string>& lines, bool keyRequired, const KeyTest& matches) {
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = CutLookupFields(line);
        if (fields.size() < 2 || (keyRequired && fields[0].empty())) continue;
        if (matches(KindOf(fields[0]), fields[0])) return fields[1];
    }
    return {};
}

bool NumberMatches(KeyKind kind, const std::string& key, double v) {
    switch (kind) {
        case KeyKind::Else: return true;
        case KeyKind::Range: {
            const std::vector<std::string> parts = CutLookupFields(key, '>');
            if (parts.size() < 2) return false;
            const std::optional<double> low = LookupTableNumberOf(parts[0]);
            const std::optional<double> high = LookupTableNumberOf(parts[1]);
            return low && high && *low <= v && v <= *high;
        }
        case KeyKind::List: {
            const std::vector<std::string> parts = CutLookupFields(key, '|');
            return std::any_of(parts.begin(), parts.end(), [v](const std::string& part) {
                const std::optional<double> n = LookupTableNumberOf(part);
                return n && *n == v;
            });
        }
        case KeyKind::Single: break;
    }
    const std::optional<double> single = LookupTableNumberOf(key);
    if (!single) throw vb::Error(vb::err::TypeMismatch, kSource);
    return *single == v;
}

bool TextMatches(KeyKind kind, const std::string& key, const std::string& k) {
    switch (kind) {
        case KeyKind::Else: return true;
        case KeyKind::Range: {
            const std::vector<std::string> parts = CutLookupFields(key, '>');
            return parts.size() >= 2 && vb::UCase(parts[0]) <= k && k <= vb::UCase(parts[1]);
        }
        case KeyKind::List: {
            const std::vector<std::string> parts = CutLookupFields(key, '|');
            return std::any_of(parts.begin(), parts.end(),
                               [&k](const std::string& part) { return vb::UCase(part) == k; });
        }
        case KeyKind::Single: break;
    }
    return vb::UCase(key) == k;
}

}  // namespace

std::vector<std::string> CutLookupFields(std::string_view line, char separator) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::vector<std::string> fields;
    if (vb::Trim(text).empty()) return fields;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        fields.push_back(vb::Trim(std::string_view(text).substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return fields;
}

std::string NumLookup(const std::string& filename, const vb::Variant& value) {
    if (value.IsNull() || (value.IsString() && vb::CStr(value).empty()) || !vb::IsNumeric(value)) return {};
    const double v = vb::CDbl(value);
    const std::optional<std::vector<std::string>> lines = TableLines(filename);
    if (!lines) return {};
    return FirstMatch(*lines, true,
                      [v](KeyKind kind, const std::string& key) { return NumberMatches(kind, key, v); });
}

std::string TxtLookup(const std::string& filename, const vb::Variant& value) {
    if (value.IsNull()) return {};
    const std::string k = vb::UCase(vb::Trim(vb::CStr(value)));
    const std::optional<std::vector<std::string>> lines = TableLines(filename);
    if (!lines) return {};
    return FirstMatch(*lines, false,
                      [&k](KeyKind kind, const std::string& key) { return TextMatches(kind, key, k); });
}

}  // namespace jxtool
