#pragma once
// The formula language's tokens in reduction order: brackets, functions and the range first,
// then power, products, sums and comparisons.
#include <span>
#include <string_view>

namespace formula {

struct Token {
    std::string_view text;
    char opening;  // 0 for the range and the operators
    char closing;  // 0 for the range and the operators
    int level;     // a lower level is reduced first
    bool IsBracket() const { return closing != 0; }
};

// Entries numbered 1 to 76 in the language's order; index 0 is entry 1.
std::span<const Token> TokenTable();
inline constexpr int kRangeEntry = 0;  // ".."
inline constexpr int kGroupEntry = 1;  // "("

struct TokenHit {
    int entry = -1;  // index into TokenTable(), -1 when none
    size_t position = 0;
};
// The token to reduce first: the lowest level, then the smallest position, then the lower entry.
TokenHit ChooseToken(std::string_view text);
// The entry whose text starts at `position`, the lower entry first; -1 when none.
int TokenAt(std::string_view text, size_t position);
// The entries whose text begins with `c`, in entry order.
std::span<const int> EntriesStartingWith(char c);
// The partner of the bracket whose argument text starts at `start`: the first closing character
// at depth 0, each opening character counted after the test; npos when there is none.
size_t FindPartner(const Token& token, std::string_view text, size_t start);
// Whether any token starts at `position`.
inline bool IsTokenAt(std::string_view text, size_t position) {
    return TokenAt(text, position) >= 0;
}

}  // namespace formula
