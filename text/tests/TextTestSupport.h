#pragma once
// Reading a keyword model back in a form a test can compare at a glance.
#include <string>

#include "text/jxText.h"

namespace jxtext::testing {

// "TEXT mode kind open close dup" per keyword, joined by " | ", e.g. "PUMP 1 0 0 0 0".
inline std::string Describe(jxText& text) {
    std::string out;
    auto& keyWords = *text.KeyWords();
    for (int32_t k = 1; k <= keyWords.Count(); ++k) {
        const Keyword& kw = keyWords.At(k);
        if (!out.empty()) out += " | ";
        out += kw.Value() + " " + std::to_string(kw.Wildcard()) + " " + std::to_string(kw.IncExcFlag()) +
               " " + std::to_string(kw.OpenFlag()) + " " + std::to_string(kw.CloseFlag()) + " " +
               std::to_string(kw.DupPointer());
    }
    return out;
}

inline int32_t GroupFrequency(jxText& text, int32_t group) {
    return text.Words()->At(group).Frequency();
}

}  // namespace jxtext::testing
