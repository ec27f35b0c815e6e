// Matching a text against the keyword groups, and word lists of a fragment.
#include <string>
#include <string_view>

#include "platform/vb/Strings.h"
#include "text/jxText.h"

namespace jxtext {

namespace {

// Only these count as word characters; accented capitals are boundaries.
bool IsWordChar(char c) {
    // Callers pass text already raised by vb::UCase, so a lower-case letter arriving here would
    // count as a boundary.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The missing neighbour at either end of the text counts as a space.
bool MatchKeyword(std::string_view value, std::string_view text, size_t p, int32_t wildcard) {
    const bool wordBefore = p > 0 && IsWordChar(text[p - 1]);
    const size_t after = p + value.size();
    const bool wordAfter = after < text.size() && IsWordChar(text[after]);
    // For PUMP in "PUMPS RUN" the S follows directly, so WholeWord and EndsWith refuse the place
    // while BeginsWith and Contains accept it.
    switch (wildcard) {
        case WholeWord: return !wordBefore && !wordAfter;
        case BeginsWith: return !wordBefore;
        case EndsWith: return !wordAfter;
        case Contains: return true;
        default: return false;
    }
}

int32_t CountHits(const Keyword& keyword, std::string_view text) {
    const std::string& value = keyword.Value();
    if (value.empty()) return 0;  // it would be found at the same place for ever
    int32_t hits = 0;
    // The search resumes behind the whole find, so overlapping finds are not counted: ANA in
    // "BANANA" is found at 1, the next search starts at 4, and one hit is the most it can give.
    for (size_t p = text.find(value); p != std::string_view::npos; p = text.find(value, p + value.size()))
        if (MatchKeyword(value, text, p, keyword.Wildcard())) ++hits;
    return hits;
}

// Widens the find at p in both directions to the nearest boundaries. For PUMP at 7 in "THE OILPUMP
// STOPS", start moves back to 4, end stays at 11, and the result is "OILPUMP".
std::string ExtractWord(std::string_view fragment, size_t p, std::string_view text) {
    size_t start = p;
    while (start > 0 && IsWordChar(text[start - 1])) --start;
    size_t end = p + fragment.size();
    while (end < text.size() && IsWordChar(text[end])) ++end;
    return std::string(text.substr(start, end - start));
}

// A failed verdict is final; otherwise the last condition judged decides.
enum class Verdict { Undecided, Match, Failed };

void Judge(Verdict& verdict, int32_t incExc, int32_t hits) {
    if (verdict == Verdict::Failed) return;
    switch (incExc) {
        case OptionalKeyword:
            // A missing optional keyword leaves the verdict as it was, so it can neither fail a
            // group nor undo a match.
            if (hits > 0) verdict = Verdict::Match;
            break;
        case IncludeKeyword: verdict = hits > 0 ? Verdict::Match : Verdict::Failed; break;
        // The absence of an excluded word is itself a match, so a group made only of exclusions
        // matches every text without those words.
        case ExcludeKeyword: verdict = hits > 0 ? Verdict::Failed : Verdict::Match; break;
        default: break;
    }
}

}  // namespace

void jxText::ClearFrequencies() {
    // The call to Words() in the loop condition creates a missing collection, which is what makes
    // the direct use of words_ in the body valid.
    for (int32_t g = 1; g <= Words()->Count(); ++g) words_->At(g).setFrequency(0);
    for (int32_t k = 1; k <= KeyWords()->Count(); ++k) keyWords_->At(k).setFrequency(0);
    totalFrequency_ = 0;
}

void jxText::ProcessText(const std::string& buffer) {
    const std::string text = vb::UCase(buffer);
    ClearFrequencies();
    const jxtext::KeyWords& keyWords = *KeyWords();
    for (int32_t k = 1; k <= keyWords.Count(); ++k) {
        Keyword& keyword = keyWords.At(k);
        if (keyword.DupPointer() == 0) {
            keyword.setFrequency(CountHits(keyword, text));
        } else {
            // MarkDuplicates stores only positions before the keyword's own, so the frequency
            // copied here has already been counted for this text.
            keyword.setFrequency(keyWords.At(keyword.DupPointer()).Frequency());
        }
    }
    const jxtext::Words& words = *Words();
    for (int32_t g = 1; g <= words.Count(); ++g) {
        Word& group = words.At(g);
        if (!GroupMatches(group)) continue;
        // A group counts once per text however many hits it has, so the total is the number of
        // matching groups.
        group.setFrequency(1);
        ++totalFrequency_;
    }
}

bool jxText::GroupMatches(const Word& group) {
    if (group.HasNoKeywords()) return false;
    const jxtext::KeyWords& keyWords = *KeyWords();
    Verdict verdict = Verdict::Undecided;
    bool inBracket = false;
    // Optional keywords outside brackets are settled first, so that a sign judged in the second
    // pass can still overturn them. With "pump* +motor" and the text "PUMPS RUN", PUMP gives Match
    // here and the absent MOTOR then turns it into Failed.
    for (int32_t k = group.BegPos(); k <= group.EndPos(); ++k) {
        const Keyword& keyword = keyWords.At(k);
        if (keyword.OpenFlag() == Bracket) inBracket = true;
        if (!inBracket && keyword.IncExcFlag() == OptionalKeyword && keyword.Frequency() > 0)
            verdict = Verdict::Match;
        if (keyword.CloseFlag() == Bracket) inBracket = false;
    }
    for (int32_t k = group.BegPos(); k <= group.EndPos(); ++k) {
        const Keyword& keyword = keyWords.At(k);
        if (keyword.OpenFlag() != Bracket) {
            if (keyword.IncExcFlag() != OptionalKeyword)
                Judge(verdict, keyword.IncExcFlag(), keyword.Frequency());
            continue;
        }
        // A bracket's sum stops at the group's last keyword even when no keyword closes it.
        int32_t sum = 0;
        int32_t last = k;
        // The bracket is judged as one condition under the sign of its opening keyword; signs on
        // the keywords inside are not consulted. In "+(seal* gasket)" with 0 and 2 hits the sum is
        // 2, so the included bracket matches.
        for (; last <= group.EndPos(); ++last) {
            const Keyword& inside = keyWords.At(last);
            sum += inside.Frequency();
            if (inside.CloseFlag() == Bracket) break;
        }
        Judge(verdict, keyword.IncExcFlag(), sum);
        // Continues behind the bracket, so its inner keywords are not judged a second time on
        // their own.
        k = last;
    }
    return verdict == Verdict::Match;
}

void jxText::ProcessKeywords(const std::string& buffer, const std::string& keyword) {
    const std::string text = vb::UCase(buffer);
    const std::string fragment = vb::UCase(keyword);
    if (fragment.empty()) return;  // it would be found at the same place for ever
    for (size_t p = text.find(fragment); p != std::string::npos; p = text.find(fragment, p + fragment.size()))
        CountWord(ExtractWord(fragment, p, text));
}

void jxText::CountWord(const std::string& word) {
    jxtext::KeyWords& keyWords = *KeyWords();
    for (int32_t k = 1; k <= keyWords.Count(); ++k) {
        Keyword& keyword = keyWords.At(k);
        // An exact comparison is enough for words from ProcessKeywords, which come from upper-case
        // text. Counts add up over several calls, because nothing on this path resets them.
        if (keyword.Value() == word) {
            keyword.setFrequency(keyword.Frequency() + 1);
            return;
        }
    }
    keyWords.Add(word)->setFrequency(1);
}

}  // namespace jxtext
