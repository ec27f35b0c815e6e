#include "tool/database/ConnectionString.h"

#include <optional>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Strings.h"

namespace jxtool {
namespace {

constexpr const char* kMask = "****";
// What stands around keys and values without being part of them: blanks, tabs and line breaks.
constexpr std::string_view kSpace = " \t\r\n\v\f";

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

bool IsSpace(char c) {
    return kSpace.find(c) != std::string_view::npos;
}

struct Pair {
    std::string key;  // trimmed, upper case
    size_t valueStart = 0;
    size_t valueEnd = 0;
};

// The character that closes a value opened by `c`: a value in braces or quotes may hold ";".
char CloserOf(char c) {
    switch (c) {
        case '{': return '}';
        case '"': return '"';
        case '\'': return '\'';
        default: return '\0';
    }
}

// Just after the closer of the value opened at `open`; a doubled closer stands for the character
// itself. The end of the text when the value is never closed.
size_t ClosedAt(std::string_view text, size_t open) {
    const char close = CloserOf(text[open]);
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] != close) continue;
        if (i + 1 < text.size() && text[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return text.size();
}

// The key=value pairs.
std::vector<Pair> PairsOf(std::string_view text) {
    std::vector<Pair> pairs;
    size_t i = 0;
    while (i < text.size()) {
        const size_t equals = text.find('=', i);
        const size_t semicolon = text.find(';', i);
        if (equals == std::string_view::npos || (semicolon != std::string_view::npos && semicolon < equals)) {
            if (semicolon == std::string_view::npos) break;
            i = semicolon + 1;
            continue;
        }
        Pair pair{vb::UCase(Trimmed(text.substr(i, equals - i))), equals + 1, 0};
        size_t end = pair.valueStart;
        while (end < text.size() && IsSpace(text[end])) ++end;
        if (end < text.size() && CloserOf(text[end])) end = ClosedAt(text, end);
        end = std::min(text.find(';', end), text.size());
        pair.valueEnd = end;
        pairs.push_back(pair);
        i = end + 1;
    }
    return pairs;
}

// Every provider names its passwords its own way ("PWD", "Password", "Jet OLEDB:Database
// Password", ...).
bool IsPasswordKey(const std::string& key) {
    return key == "PWD" || key.find("PASSWORD") != std::string::npos;
}

// The value as written, blanks around it trimmed.
std::string RawValue(std::string_view text, const Pair& pair) {
    return Trimmed(text.substr(pair.valueStart, pair.valueEnd - pair.valueStart));
}

// The value itself: without its braces or quotes, a doubled closer inside them made single.
std::string ValueText(std::string_view text, const Pair& pair) {
    const std::string raw = RawValue(text, pair);
    if (raw.size() < 2 || !CloserOf(raw.front()) || ClosedAt(raw, 0) != raw.size() ||
        raw.back() != CloserOf(raw.front()))
        return raw;
    const char close = raw.back();
    std::string value;
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        value += raw[i];
        if (raw[i] == close) ++i;
    }
    return value;
}

std::optional<std::string> ValueOf(std::string_view text, const std::vector<Pair>& pairs,
                                   std::initializer_list<std::string_view> keys) {
    for (const Pair& pair : pairs)
        for (std::string_view key : keys)
            if (pair.key == key) return ValueText(text, pair);
    return std::nullopt;
}

// A value that is a connection string of its own (Extended Properties="DSN=x;PWD=y"), as it is
// written and as its provider reads it: what lies before and after it, and the inner string with
// its doubled closers made single.
struct Nested {
    std::string_view before, after;
    std::string inner;
    char close = '\0';    // the closer of its quotes or braces; none when written bare
    bool goesOn = false;  // more than blanks after its closer
};

std::optional<Nested> NestedOf(std::string_view value) {
    if (value.find('=') == std::string_view::npos) return std::nullopt;
    const size_t start = std::min(value.find_first_not_of(kSpace), value.size());
    const char close = start < value.size() ? CloserOf(value[start]) : '\0';
    if (!close) return Nested{{}, {}, std::string(value), '\0'};
    const size_t closedAt = ClosedAt(value, start);
    const bool closed = closedAt > start + 1 && value[closedAt - 1] == close;
    const size_t innerEnd = closed ? closedAt - 1 : closedAt;
    Nested nested{value.substr(0, start + 1),
                  value.substr(innerEnd),
                  {},
                  close,
                  !Trimmed(value.substr(closedAt)).empty()};
    for (size_t i = start + 1; i < innerEnd; ++i) {
        nested.inner += value[i];
        if (value[i] == close) ++i;
    }
    return nested;
}

std::string Escaped(std::string_view text, char close) {
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (close && c == close) escaped += c;
    }
    return escaped;
}

// Strings nested deeper than any provider nests them are masked whole, and so are values that go on
// past their closer: no provider reads them, and the rest may hold anything.
constexpr int kNestingLimit = 8;

bool MaskedWhole(const Pair& pair, const std::optional<Nested>& nested, int depth) {
    return IsPasswordKey(pair.key) || (nested && (depth + 1 >= kNestingLimit || nested->goesOn));
}

std::optional<Nested> NestedValueOf(std::string_view text, const Pair& pair) {
    return NestedOf(text.substr(pair.valueStart, pair.valueEnd - pair.valueStart));
}

std::string Masked(std::string_view text, int depth) {
    std::string masked;
    size_t copied = 0;
    for (const Pair& pair : PairsOf(text)) {
        const std::optional<Nested> nested = NestedValueOf(text, pair);
        const bool whole = MaskedWhole(pair, nested, depth);
        if (!whole && !nested) continue;
        masked.append(text.substr(copied, pair.valueStart - copied));
        if (whole)
            masked.append(kMask);
        else
            masked.append(nested->before)
                .append(Escaped(Masked(nested->inner, depth + 1), nested->close))
                .append(nested->after);
        copied = pair.valueEnd;
    }
    masked.append(text.substr(copied));
    return masked;
}

// Every password of the string as written and as meant, nested strings' ones included.
void CollectPasswords(std::string_view text, int depth, std::vector<std::string>& secrets) {
    for (const Pair& pair : PairsOf(text)) {
        const std::optional<Nested> nested = NestedValueOf(text, pair);
        if (MaskedWhole(pair, nested, depth)) {
            // The value as written first: it holds the value itself.
            secrets.push_back(RawValue(text, pair));
            secrets.push_back(ValueText(text, pair));
        } else if (nested) {
            CollectPasswords(nested->inner, depth + 1, secrets);
        }
    }
}

bool IsSQLiteFile(const std::string& path) {
    static constexpr std::string_view kHeader("SQLite format 3\0", 16);
    return !path.empty() && files::ReadFirstBytes(path, kHeader.size()) == kHeader;
}

}  // namespace

ConnectionTarget TargetOf(std::string_view connectionString) {
    const std::vector<Pair> pairs = PairsOf(connectionString);
    const std::optional<std::string> driver = ValueOf(connectionString, pairs, {"DRIVER"});
    const std::optional<std::string> provider = ValueOf(connectionString, pairs, {"PROVIDER"});
    const std::optional<std::string> file =
        ValueOf(connectionString, pairs, {"DATABASE", "DATA SOURCE", "DBQ"});
    if (file && IsSQLiteFile(*file) && (!driver || vb::UCase(*driver).find("SQLITE") != std::string::npos) &&
        !provider)
        return {ConnectionKind::SQLite, files::resolve(*file)};
    const bool odbcProvider = !provider || vb::UCase(*provider).rfind("MSDASQL", 0) == 0;
    const bool namesOdbc = driver || ValueOf(connectionString, pairs, {"DSN", "FILEDSN"});
    if (odbcProvider && namesOdbc && !(driver && vb::UCase(*driver).find("SQLITE") != std::string::npos))
        return {ConnectionKind::Odbc, std::string(connectionString)};
    return {};
}

bool IsConnectionString(std::string_view text) {
    static constexpr std::string_view kKeys[] = {
        "PROVIDER", "DRIVER", "DSN", "FILEDSN", "DATA SOURCE",     "DATABASE",
        "DBQ",      "SERVER", "UID", "USER ID", "INITIAL CATALOG", "EXTENDED PROPERTIES"};
    for (const Pair& pair : PairsOf(text)) {
        if (IsPasswordKey(pair.key)) return true;
        for (std::string_view key : kKeys)
            if (pair.key == key) return true;
    }
    return false;
}

std::string MaskedConnectionString(std::string_view connectionString) {
    return Masked(connectionString, 0);
}

std::string WithoutPasswords(std::string_view text, std::string_view connectionString) {
    std::vector<std::string> secrets;
    CollectPasswords(connectionString, 0, secrets);
    std::string out(text);
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        for (size_t at = out.find(secret); at != std::string::npos;
             at = out.find(secret, at + std::string_view(kMask).size()))
            out.replace(at, secret.size(), kMask);
    }
    return out;
}

}  // namespace jxtool
