/*
 * Holds the token table and the scans that pick the next token to reduce. An index by first
 * character, built from the table at first use, narrows each lookup to a few entries, and callers
 * pass entries around as indexes into the table. The order of the table therefore decides both
 * ties and the meaning of those indexes.
 */
#include "engine/formula/TokenTable.h"

#include <array>
#include <vector>

namespace formula {
namespace {

constexpr Token Fn(std::string_view name) {
    return {name, '[', ']', 3};
}
constexpr Token Op(std::string_view text, int level) {
    return {text, 0, 0, level};
}

// The range and the group must stay at indexes 0 and 1, which kRangeEntry and kGroupEntry name.
// "<=" and "<>" must stand before "<", and ">=" before ">", or the shorter text would match first.
// Subtraction is "_", since "-" is left to signs. The size must equal the number of entries: a
// spare one would have empty text, whose first character the index reads.
constexpr std::array<Token, 76> kTokens{{
    Op("..", 3),    {"(", '(', ')', 3}, Fn("@ABS["),       Fn("@INT["),       Fn("@SGN["),      Fn("@MOD["),
    Fn("@SQRT["),   Fn("@LOG["),        Fn("@LN["),        Fn("@EXP["),       Fn("@SIN["),      Fn("@COS["),
    Fn("@TAN["),    Fn("@ATAN["),       Fn("@PI["),        Fn("@SUM["),       Fn("@COUNT["),    Fn("@MIN["),
    Fn("@MAX["),    Fn("@AVG["),        Fn("@POP["),       Fn("@XBAR["),      Fn("@MAVG["),     Fn("@RANGE["),
    Fn("@MRANGE["), Fn("@TIMEDIFF["),   Fn("@USL["),       Fn("@UCL["),       Fn("@TARGET["),   Fn("@LCL["),
    Fn("@LSL["),    Fn("@OSPEC["),      Fn("@OSPEC%["),    Fn("@OCTRL["),     Fn("@OCTRL%["),   Fn("@IF["),
    Fn("@CHOOSE["), Fn("@NA["),         Fn("@ISNA["),      Fn("@MSD["),       Fn("@SD["),       Fn("@MTZ["),
    Fn("@MCR["),    Fn("@MCPK["),       Fn("@MCOUNT["),    Fn("@MO%OOL["),    Fn("@MC%OOL["),   Fn("@MMIN["),
    Fn("@MMAX["),   Fn("@MSUM["),       Fn("@MPREV["),     Fn("@RULE["),      Fn("@RULE%["),    Fn("@YEAR["),
    Fn("@MONTH["),  Fn("@DAY["),        Fn("@HOUR["),      Fn("@MINUTE["),    Fn("@SECOND["),   Fn("@DOW["),
    Fn("@JULIAN["), Fn("@CASE["),       Fn("@COMPLYSL%["), Fn("@COMPLYCL%["), Fn("@FRACTION["), Op("^", 5),
    Op("*", 7),     Op("/", 7),         Op("+", 8),        Op("_", 8),        Op("<=", 9),      Op(">=", 9),
    Op("<>", 9),    Op("=", 9),         Op(">", 9),        Op("<", 9),
}};

// Entries by their first character, in entry order, so a scan tests only the few that can match.
const std::array<std::vector<int>, 256>& EntriesByFirstChar() {
    static const std::array<std::vector<int>, 256> table = [] {
        std::array<std::vector<int>, 256> t;
        for (int i = 0; i < static_cast<int>(kTokens.size()); ++i) {
            t[static_cast<unsigned char>(kTokens[static_cast<size_t>(i)].text[0])].push_back(i);
        }
        return t;
    }();
    return table;
}

}  // namespace

std::span<const int> EntriesStartingWith(char c) {
    return EntriesByFirstChar()[static_cast<unsigned char>(c)];
}

std::span<const Token> TokenTable() {
    return kTokens;
}

// The position must lie inside the text, because its character is read unchecked.
int TokenAt(std::string_view text, size_t position) {
    for (int entry : EntriesByFirstChar()[static_cast<unsigned char>(text[position])]) {
        if (text.substr(position).starts_with(kTokens[static_cast<size_t>(entry)].text)) return entry;
    }
    return -1;
}

// Only the token's own kind of bracket is counted, so a "(" does not affect the search for "]". In
// "1,@ABS[2]]" from 0, the "[" at 6 raises the depth, the "]" at 8 lowers it, and 9 is returned.
size_t FindPartner(const Token& token, std::string_view text, size_t start) {
    int depth = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == token.closing) {
            if (depth == 0) return i;
            --depth;
        }
        if (text[i] == token.opening) ++depth;
    }
    return std::string_view::npos;
}

TokenHit ChooseToken(std::string_view text) {
    // The first occurrence of a level is the earliest first occurrence of its entries, and every
    // entry found there occurs there first; so one scan from the left finds the choice.
    TokenHit best;
    int bestLevel = 1000;
    for (size_t p = 0; p < text.size(); ++p) {
        for (int entry : EntriesByFirstChar()[static_cast<unsigned char>(text[p])]) {
            const Token& t = kTokens[static_cast<size_t>(entry)];
            // An equal level found later loses, so the leftmost wins. In "2+3*4" the "+" at 1 sets
            // level 8, then "*" at 3 with level 7 replaces it.
            if (t.level >= bestLevel || !text.substr(p).starts_with(t.text)) continue;
            best = {entry, p};
            bestLevel = t.level;
            // No entry has a level below 3, so nothing further right can win.
            if (bestLevel == 3) return best;
        }
    }
    return best;
}

}  // namespace formula
