/*
 * Implements the string functions on byte strings: callers pass views, and the functions that
 * yield text return fresh strings. Positions arrive 1-based and are turned into 0-based offsets
 * right after the range checks, then back again in search results. The functions with a compare
 * argument turn it into a flag through TextCompare before anything else, and Find, SameChar and
 * StrComp act on that flag. Like works in two steps: ParsePattern turns the pattern into items,
 * then Matches runs the text against them. Nothing is kept between calls.
 */
#include "platform/vb/Strings.h"

#include <algorithm>

#include "platform/vb/CaseFold.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

[[noreturn]] void InvalidCall() {
    throw Error(err::InvalidProcedureCall);
}

// Callers run this before their early returns, so a bad compare value raises even when the text is
// empty.
bool TextCompare(int compare) {
    if (compare != vbBinaryCompare && compare != vbTextCompare) InvalidCall();
    return compare == vbTextCompare;
}

bool SameChar(char a, char b, bool text) {
    return text ? UpperChar(a) == UpperChar(b) : a == b;
}

// 0-based position of find in s at or after from, or npos.
size_t Find(std::string_view s, std::string_view find, size_t from, bool text) {
    if (!text) return s.find(find, from);
    if (find.size() > s.size()) return std::string_view::npos;
    // The bound on i also keeps std::equal inside s, as it is given no end for the second range.
    // An empty find matches at from itself, so loops that advance by the match length must rule it
    // out beforehand.
    for (size_t i = from; i + find.size() <= s.size(); ++i) {
        if (std::equal(find.begin(), find.end(), s.begin() + i,
                       [](char a, char b) { return SameChar(a, b, true); })) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The sign is tested before the cast, since a negative number cast to size_t would become huge and
// clamp to size instead of 0.
size_t Clamp(int64_t n, size_t size) {
    return n < 0 ? 0 : std::min(static_cast<size_t>(n), size);
}

bool IsBlank(char c) {
    return c == ' ';
}

}  // namespace

std::string Left(std::string_view s, int64_t length) {
    if (length < 0) InvalidCall();
    return std::string(s.substr(0, Clamp(length, s.size())));
}

std::string Right(std::string_view s, int64_t length) {
    if (length < 0) InvalidCall();
    // Without the clamp, a length above the size would make the subtraction below wrap around.
    size_t n = Clamp(length, s.size());
    return std::string(s.substr(s.size() - n));
}

std::string Mid(std::string_view s, int64_t start, std::optional<int64_t> length) {
    if (start < 1 || (length && *length < 0)) InvalidCall();
    // A start past the end clamps to the size and yields an empty text; substr would throw
    // std::out_of_range for a larger offset.
    size_t from = Clamp(start - 1, s.size());
    return std::string(length ? s.substr(from, Clamp(*length, s.size())) : s.substr(from));
}

int64_t Len(std::string_view s) {
    return static_cast<int64_t>(s.size());
}

int64_t InStr(std::string_view s, std::string_view find) {
    return InStr(1, s, find, vbBinaryCompare);
}

int64_t InStr(int64_t start, std::string_view s, std::string_view find, int compare) {
    bool text = TextCompare(compare);
    if (start < 1) InvalidCall();
    // This comes before the test for an empty find, so an empty find gives start only within the
    // text: start 3 in "abc" gives 3, start 4 gives 0.
    if (s.empty() || start > Len(s)) return 0;
    if (find.empty()) return start;
    size_t at = Find(s, find, static_cast<size_t>(start - 1), text);
    return at == std::string_view::npos ? 0 : static_cast<int64_t>(at) + 1;
}

int64_t InStrRev(std::string_view s, std::string_view find, int64_t start, int compare) {
    bool text = TextCompare(compare);
    if (start == 0 || start < -1) InvalidCall();
    if (start == -1) start = Len(s);
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    // The match has to end at or before start.
    for (int64_t end = start; end >= Len(find); --end) {
        size_t at = static_cast<size_t>(end - Len(find));
        // The slice is exactly as long as find, so Find can only answer 0 or npos. For "abc" in
        // "abcabc" with start 5, the ends 5 and 4 fail and end 3 matches at offset 0, giving 1.
        if (Find(s.substr(at, find.size()), find, 0, text) == 0) return static_cast<int64_t>(at) + 1;
    }
    return 0;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with, int64_t start,
                    int64_t count, int compare) {
    bool text = TextCompare(compare);
    if (start < 1 || count < -1) InvalidCall();
    std::string_view rest = s.substr(Clamp(start - 1, s.size()));
    // An empty find has to leave here: it would match at from each time without moving on, and
    // with count -1 the loop would never end.
    if (find.empty() || count == 0) return std::string(rest);
    std::string out;
    size_t from = 0;
    for (int64_t done = 0; count == -1 || done < count; ++done) {
        size_t at = Find(rest, find, from, text);
        if (at == std::string_view::npos) break;
        out.append(rest.substr(from, at - from)).append(with);
        // The search resumes behind the match in the source, so inserted text is never searched
        // again: replacing "a" with "aa" doubles each "a" and stops.
        from = at + find.size();
    }
    out.append(rest.substr(from));
    return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter, int64_t limit, int compare) {
    bool text = TextCompare(compare);
    if (limit < -1) InvalidCall();
    std::vector<std::string> parts;
    if (s.empty() || limit == 0) return parts;
    if (delimiter.empty()) return {std::string(s)};
    size_t from = 0;
    // The last part is left for the rest of the text: with limit 2, "a,b,c" gives "a" and "b,c".
    // Neighbouring delimiters give empty parts, and a trailing one gives an empty last part.
    while (limit == -1 || static_cast<int64_t>(parts.size()) < limit - 1) {
        size_t at = Find(s, delimiter, from, text);
        if (at == std::string_view::npos) break;
        parts.emplace_back(s.substr(from, at - from));
        from = at + delimiter.size();
    }
    parts.emplace_back(s.substr(from));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.append(delimiter);
        out.append(parts[i]);
    }
    return out;
}

std::string LTrim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return std::string(s);
}

std::string RTrim(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperChar(c);
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerChar(c);
    return out;
}

std::string Space(int64_t count) {
    return StringOf(count, " ");
}

std::string StringOf(int64_t count, std::string_view character) {
    if (character.empty()) InvalidCall();
    // The cast to unsigned keeps bytes above 127 from turning negative where char is signed, which
    // the other overload would reject.
    return StringOf(count, static_cast<unsigned char>(character[0]));
}

std::string StringOf(int64_t count, int characterCode) {
    if (count < 0 || characterCode < 0) InvalidCall();
    // Code 321 wraps to 65 and repeats "A"; Chr raises for such a code instead.
    return std::string(static_cast<size_t>(count), static_cast<char>(characterCode % 256));
}

std::string StrReverse(std::string_view s) {
    return std::string(s.rbegin(), s.rend());
}

int StrComp(std::string_view a, std::string_view b, int compare) {
    bool text = TextCompare(compare);
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Bytes compare as unsigned, so those above 127 sort after ASCII. Folding to upper case
        // also affects order: "a" (97) is above "_" (95) in binary mode, but as "A" (65) it is
        // below in text mode.
        auto x = static_cast<unsigned char>(text ? UpperChar(a[i]) : a[i]);
        auto y = static_cast<unsigned char>(text ? UpperChar(b[i]) : b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

namespace {

[[noreturn]] void InvalidPattern() {
    throw Error(err::InvalidPatternString);
}

// Matches one character against the list between "[" and "]" (without them); the list is checked.
bool InCharList(char c, std::string_view list, bool text) {
    bool negate = !list.empty() && list[0] == '!';
    if (negate) list.remove_prefix(1);
    bool found = false;
    for (size_t i = 0; i < list.size(); ++i) {
        // A "-" is a range only with a character on both sides, so in "a-" it stands for itself.
        // The loop goes on after a hit so that later ranges are checked too.
        if (i + 2 < list.size() && list[i + 1] == '-') {
            auto lo = static_cast<unsigned char>(text ? UpperChar(list[i]) : list[i]);
            auto hi = static_cast<unsigned char>(text ? UpperChar(list[i + 2]) : list[i + 2]);
            // Bounds are compared after folding, so the mode decides validity: "Z-a" is 90 to 97
            // in binary mode, but 90 to 65 in text mode, which raises.
            if (lo > hi) InvalidPattern();
            auto x = static_cast<unsigned char>(text ? UpperChar(c) : c);
            if (x >= lo && x <= hi) found = true;
            i += 2;
        } else if (SameChar(c, list[i], text)) {
            found = true;
        }
    }
    return found != negate;
}

// The length of the bracket item starting at pattern[0] == '[', including both brackets.
size_t BracketLength(std::string_view pattern) {
    size_t close = pattern.find(']', 1);
    if (close == std::string_view::npos) InvalidPattern();
    return close + 1;
}

// One pattern item; each matches exactly one character except Star.
struct PatternItem {
    enum Kind { Star, AnyChar, Digit, List, Literal } kind;
    // A view into the pattern text, which must outlive the items.
    std::string_view list;
    char literal = 0;
};

// The whole pattern is parsed before any matching, so a malformed list raises even if the text
// would fail on the first character. Runs of "*" collapse into one Star.
std::vector<PatternItem> ParsePattern(std::string_view p, bool text) {
    std::vector<PatternItem> items;
    for (size_t i = 0; i < p.size(); ++i) {
        switch (p[i]) {
            case '*':
                if (items.empty() || items.back().kind != PatternItem::Star)
                    items.push_back({PatternItem::Star, {}});
                break;
            case '?': items.push_back({PatternItem::AnyChar, {}}); break;
            case '#': items.push_back({PatternItem::Digit, {}}); break;
            case '[': {
                size_t n = BracketLength(p.substr(i));
                std::string_view list = p.substr(i + 1, n - 2);
                InCharList('\0', list, text);  // raises for a malformed range
                // "[]" matches the empty text between two characters: it adds no item.
                if (!list.empty()) items.push_back({PatternItem::List, list});
                // Moves to the closing bracket; the loop's own step then passes it.
                i += n - 1;
                break;
            }
            default: items.push_back({PatternItem::Literal, {}, p[i]});
        }
    }
    return items;
}

bool ItemMatches(const PatternItem& item, char c, bool text) {
    switch (item.kind) {
        case PatternItem::AnyChar: return true;
        case PatternItem::Digit: return c >= '0' && c <= '9';
        case PatternItem::List: return InCharList(c, item.list, text);
        case PatternItem::Literal: return SameChar(c, item.literal, text);
        default: return false;
    }
}

// Greedy matching that backs up to the last "*" only: linear in the text for each star.
bool Matches(std::string_view s, const std::vector<PatternItem>& items, bool text) {
    size_t si = 0, pi = 0;
    // starItem is the last Star met and starText the offset where the text after its run begins.
    size_t starItem = std::string_view::npos, starText = 0;
    while (si < s.size()) {
        if (pi < items.size() && items[pi].kind == PatternItem::Star) {
            starItem = pi++;
            starText = si;
        } else if (pi < items.size() && ItemMatches(items[pi], s[si], text)) {
            ++pi;
            ++si;
        } else if (starItem != std::string_view::npos) {
            pi = starItem + 1;
            // The star takes one more character and the items after it start over. For "aab"
            // against "*ab", "a" matches at 0 and "b" fails at 1, so the retry from offset 1
            // matches "ab".
            si = ++starText;
        } else {
            return false;
        }
    }
    while (pi < items.size() && items[pi].kind == PatternItem::Star) ++pi;
    // Leftover items mean the text ran out too early, as with "a" against "a?".
    return pi == items.size();
}

}  // namespace

bool Like(std::string_view s, std::string_view pattern, int compare) {
    bool text = TextCompare(compare);
    return Matches(s, ParsePattern(pattern, text), text);
}

int Asc(std::string_view s) {
    if (s.empty()) InvalidCall();
    return static_cast<unsigned char>(s[0]);
}

std::string Chr(int64_t code) {
    if (code < 0 || code > 255) InvalidCall();
    return std::string(1, static_cast<char>(code));
}

}  // namespace vb
