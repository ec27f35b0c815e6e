#pragma once
// The keyword text library's object: keyword groups read from a keyword file, matched against
// texts, and word lists of the words that hold a fragment. Scripts create it by program id.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/MemberTable.h"
#include "text/KeywordCollections.h"

namespace jxtext {

inline constexpr const char* kjxTextProgId = "jxTextClass.jxText";
inline constexpr const char* kWordsProgId = "jxTextClass.Words";
inline constexpr const char* kKeyWordsProgId = "jxTextClass.KeyWords";

class jxText : public com::Dispatchable<jxText> {
public:
    jxText();
    static const com::MemberTable<jxText>& Members();

    // A get while the client holds none creates an empty collection; a set shares the client's.
    std::shared_ptr<jxtext::Words> Words();
    void setWords(std::shared_ptr<jxtext::Words> words) { words_ = std::move(words); }
    std::shared_ptr<jxtext::KeyWords> KeyWords();
    void setKeyWords(std::shared_ptr<jxtext::KeyWords> keyWords) { keyWords_ = std::move(keyWords); }

    void LoadKeywordFile(const std::string& filename);
    void AddKeyword(const std::string& keywordList);
    void ClearFrequencies();
    void ProcessText(const std::string& buffer);
    void ProcessKeywords(const std::string& buffer, const std::string& keyword);
    void DisplayResults() {}
    int32_t TotalFrequency() const { return totalFrequency_; }
    bool EditKeywordFile(const std::string& filename);

private:
    void AddPlainLine(const std::string& line);
    void AddGroupLine(const std::string& line, size_t equalsAt);
    void MarkDuplicates(const Word& group);
    bool GroupMatches(const Word& group);
    void CountWord(const std::string& word);

    std::shared_ptr<jxtext::Words> words_;
    std::shared_ptr<jxtext::KeyWords> keyWords_;
    int32_t totalFrequency_ = 0;
};

// Makes jxText, Words and KeyWords creatable by program id; calling it again changes nothing.
void RegisterjxTextClasses();

}  // namespace jxtext
