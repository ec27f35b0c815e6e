/*
 * Converts between the settings text and an ordered map of keys, and supplies the edits made on
 * that map. Paths are first normalized, which checks the root and the characters, and then folded
 * to form the map key, while KeyData keeps the spelling for display and for the file. The ordering
 * puts everything below a key into one run of entries, which deleting and listing walk from its
 * lower bound. ParseStore builds its tree with the same CreateKeyIn and SetValueIn as later edits,
 * so a file edited by hand ends up under the same rules.
 */
#include "platform/registry/Tree.h"

#include <array>
#include <charconv>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace registry {

namespace {

constexpr std::array<std::string_view, 5> Roots = {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER",
                                                   "HKEY_CLASSES_ROOT", "HKEY_USERS", "HKEY_CURRENT_CONFIG"};

// ParseStore skips this line, as no key is current yet when it is read.
constexpr std::string_view Heading =
    "; Jexline settings: [key] lines, each followed by its values, \"name\"=\"text\" or \"name\"=dword:hex\n";

bool IsControl(char c) {
    // The cast keeps bytes from 0x80 up, such as those of UTF-8 text, from turning negative where
    // char is signed and passing for control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        // Empty pieces are dropped, so "\A\\B\" gives just "A" and "B".
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (IsControl(c)) {
            // Escaping a line feed (0x0A) as \x0A keeps each value on one line, which the
            // line-by-line reader depends on.
            const auto u = static_cast<unsigned char>(c);
            out += "\\x";
            out += Hex[u >> 4];
            out += Hex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The range test below counts on FoldCase giving capitals. -1 marks a character that is no hex
    // digit.
    const char u = files::FoldCase(c);
    return u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

// Reads a quoted text at `pos` (on the opening quote); false when the line is malformed.
bool ReadQuoted(std::string_view line, size_t& pos, std::string& text) {
    if (pos >= line.size() || line[pos] != '"') return false;
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        // `pos` now stands just past the closing quote, where ParseValueLine looks for '=' or the
        // end of the line.
        if (c == '"') return true;
        if (c != '\\') {
            text += c;
            continue;
        }
        if (pos >= line.size()) return false;
        const char escaped = line[pos++];
        if (escaped == 'x') {
            // Both digits must be present: "\x1F" gives 1 * 16 + 15 = 31, while "\x1" at the end
            // of the line is malformed.
            if (pos + 2 > line.size() || HexDigit(line[pos]) < 0 || HexDigit(line[pos + 1]) < 0) return false;
            text += static_cast<char>(HexDigit(line[pos]) * 16 + HexDigit(line[pos + 1]));
            pos += 2;
        } else {
            // Any other escaped character stands for itself, which covers \" and \\.
            text += escaped;
        }
    }
    return false;
}

// On false, `entry` may be partly filled, so the caller has to discard it.
bool ParseValueLine(std::string_view line, NamedValue& entry) {
    size_t pos = 0;
    if (!ReadQuoted(line, pos, entry.name) || pos >= line.size() || line[pos] != '=') return false;
    ++pos;
    if (pos < line.size() && line[pos] == '"') {
        entry.value.type = ValueType::String;
        return ReadQuoted(line, pos, entry.value.text) && pos == line.size();
    }
    constexpr std::string_view DWordTag = "dword:";
    if (line.substr(pos, DWordTag.size()) != DWordTag) return false;
    const std::string_view digits = line.substr(pos + DWordTag.size());
    // Eight hex digits fill the 32 bits exactly; a longer number is refused even when its extra
    // digits are zeros.
    if (digits.empty() || digits.size() > 8) return false;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), entry.value.number, 16);
    entry.value.type = ValueType::DWord;
    // Comparing `end` refuses trailing characters: "1F" gives 31, but "1G" stops after the 1 and
    // fails.
    return ec == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

void SetValueIn(KeyData& key, NamedValue entry) {
    for (auto& existing : key.values) {
        if (files::EqualsIgnoreCase(existing.name, entry.name)) {
            // Only the value is replaced; the name keeps its first spelling.
            existing.value = std::move(entry.value);
            return;
        }
    }
    key.values.push_back(std::move(entry));
}

bool DeleteValueIn(KeyData& key, std::string_view name) {
    return std::erase_if(key.values,
                         [&](const NamedValue& v) { return files::EqualsIgnoreCase(v.name, name); }) > 0;
}

bool DeleteKeyIn(Tree& tree, const std::string& normalizedPath) {
    const std::string folded = FoldedKeyPath(normalizedPath);
    // The trailing backslash keeps siblings out: deleting "A\B" must not touch "A\BC".
    const std::string below = folded + "\\";
    bool found = tree.erase(folded) > 0;
    for (auto it = tree.lower_bound(below); it != tree.end() && it->first.starts_with(below);) {
        it = tree.erase(it);
        found = true;
    }
    return found;
}

std::vector<const KeyData*> SubKeysIn(const Tree& tree, const std::string& normalizedPath) {
    const std::string below = FoldedKeyPath(normalizedPath) + "\\";
    std::vector<const KeyData*> keys;
    for (auto it = tree.lower_bound(below); it != tree.end() && it->first.starts_with(below); ++it) {
        // A further backslash marks a deeper key: below "A\", "A\B" is listed and "A\B\C" is not.
        if (it->first.find('\\', below.size()) == std::string::npos) keys.push_back(&it->second);
    }
    return keys;
}

std::string NormalizedKeyPath(std::string_view path) {
    const auto parts = Components(path);
    if (parts.empty()) throw vb::Error(vb::err::InvalidProcedureCall);
    std::string normalized;
    for (const auto root : Roots) {
        // The root takes the spelling of the table, so "hkey_users\Abc" becomes "HKEY_USERS\Abc".
        // An unknown root leaves `normalized` empty.
        if (files::EqualsIgnoreCase(parts.front(), root)) normalized = root;
    }
    if (normalized.empty()) throw vb::Error(vb::err::InvalidProcedureCall);
    for (size_t i = 1; i < parts.size(); ++i) {
        for (const char c : parts[i]) {
            // FormatStore writes key paths without escaping, so a line break in a name would split
            // its "[key]" line.
            if (IsControl(c)) throw vb::Error(vb::err::InvalidProcedureCall);
        }
        normalized += '\\';
        normalized += parts[i];
    }
    return normalized;
}

std::string FoldedKeyPath(std::string_view normalizedPath) {
    std::string folded;
    folded.reserve(normalizedPath.size());
    for (const char c : normalizedPath) folded += files::FoldCase(c);
    return folded;
}

bool IsRoot(std::string_view normalizedPath) {
    // Holds for normalized paths only: there a backslash occurs just between two components.
    return normalizedPath.find('\\') == std::string_view::npos;
}

KeyData& CreateKeyIn(Tree& tree, const std::string& normalizedPath) {
    KeyData* key = nullptr;
    std::string spelled;
    size_t start = 0;
    while (start <= normalizedPath.size()) {
        size_t end = normalizedPath.find('\\', start);
        if (end == std::string::npos) end = normalizedPath.size();
        const std::string prefix = normalizedPath.substr(0, end);
        const std::string_view component = std::string_view(normalizedPath).substr(start, end - start);
        // Builds on the stored spelling of the parent: with "HKEY_USERS\Abc" present, creating
        // "HKEY_USERS\abc\New" stores "HKEY_USERS\Abc\New".
        spelled = spelled.empty() ? std::string(component) : spelled + "\\" + std::string(component);
        auto [it, added] = tree.try_emplace(FoldedKeyPath(prefix));
        if (added) it->second.path = spelled;
        spelled = it->second.path;
        // Map entries stay in place when others are added, so this pointer, and the one ParseStore
        // keeps as `current`, survives later insertions.
        key = &it->second;
        start = end + 1;
    }
    return *key;
}

Tree ParseStore(std::string_view text) {
    Tree tree;
    KeyData* current = nullptr;
    for (auto& line : files::SplitLines(text, files::LineEnds::CrLfOrLf)) {
        // A carriage return left at the end would defeat the tests for ']' and for the closing
        // quote.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // Cleared before the path is checked; otherwise the values under an invalid key line
            // would land in the key before it.
            current = nullptr;
            try {
                current =
                    &CreateKeyIn(tree, NormalizedKeyPath(std::string_view(line).substr(1, line.size() - 2)));
            } catch (const vb::Error&) {
                // A key line that names no valid key: its values are skipped with it.
            }
            continue;
        }
        NamedValue entry;
        // When a name occurs twice under one key, the later line wins.
        if (current && ParseValueLine(line, entry)) SetValueIn(*current, std::move(entry));
    }
    return tree;
}

std::string FormatStore(const Tree& tree) {
    std::string out(Heading);
    for (const auto& [folded, key] : tree) {
        // CreateKeyIn enters the root with every key, so a root without values carries no
        // information. Other empty keys are written, since their existence counts.
        if (IsRoot(key.path) && key.values.empty()) continue;
        out += '\n';
        out += '[';
        out += key.path;
        out += "]\n";
        for (const auto& [name, value] : key.values) {
            AppendQuoted(out, name);
            out += '=';
            if (value.type == ValueType::String) {
                AppendQuoted(out, value.text);
            } else {
                char hex[9];
                const auto [end, ec] = std::to_chars(hex, hex + 8, value.number, 16);
                out += "dword:";
                // to_chars gives no leading zeros: 31 becomes "1f", and six zeros make it
                // "dword:0000001f".
                out.append(8 - static_cast<size_t>(end - hex), '0');
                out.append(hex, end);
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace registry
