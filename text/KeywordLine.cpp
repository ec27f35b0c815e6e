// Parsing one line of a keyword file into a group and its keywords.
#include <string>
#include <vector>

#include "platform/vb/Strings.h"
#include "text/jxText.h"

namespace jxtext {

namespace {

// Until its text is known the new keyword holds this value.
constexpr const char* kPlaceholderValue = "Dummy";

// What the markers of one keyword item said; the caller applies it to the keyword.
struct Markers {
    std::string text;
    int32_t incExc = OptionalKeyword;
    bool opens = false;
    bool closes = false;
    int32_t wildcard = WholeWord;
};

// The markers come off in a fixed order: a sign, "(", ")", then the stars.
Markers RemoveMarkers(std::string item) {
    Markers m;
    if (!item.empty() && item.front() == '+') {
        m.incExc = IncludeKeyword;
        item = vb::Trim(item.substr(1));
    }
    if (!item.empty() && item.front() == '-') {
        m.incExc = ExcludeKeyword;
        item = vb::Trim(item.substr(1));
    }
    if (!item.empty() && item.front() == '(') {
        m.opens = true;
        item = vb::Trim(item.substr(1));
    }
    if (!item.empty() && item.back() == ')') {
        m.closes = true;
        item.pop_back();
    }
    if (!item.empty() && item.back() == '*') {
        m.wildcard += BeginsWith;
        item.pop_back();
    }
    if (!item.empty() && item.front() == '*') {
        m.wildcard += EndsWith;
        item.erase(0, 1);
    }
    m.text = std::move(item);
    return m;
}

void Apply(const Markers& m, Keyword& keyword) {
    keyword.setIncExcFlag(m.incExc);
    if (m.opens) keyword.setOpenFlag(Bracket);
    if (m.closes) keyword.setCloseFlag(Bracket);
    keyword.setWildcard(m.wildcard);
    keyword.setValue(vb::UCase(m.text));
    keyword.setFrequency(0);
}

// The group line's items: split at every single space, each trimmed, the empty ones left out.
std::vector<std::string> Items(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(' ', start);
        if (end == std::string::npos) end = list.size();
        std::string item = vb::Trim(list.substr(start, end - start));
        if (!item.empty()) items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

// True when a bracket opened in the range is still open after its last keyword.
bool BracketLeftOpen(const KeyWords& keyWords, int32_t begPos, int32_t endPos) {
    bool open = false;
    for (int32_t k = begPos; k <= endPos; ++k) {
        const Keyword& keyword = keyWords.At(k);
        if (keyword.OpenFlag() == Bracket) open = true;
        if (keyword.CloseFlag() == Bracket) open = false;
    }
    return open;
}

}  // namespace

void jxText::AddKeyword(const std::string& keywordList) {
    const std::string line = vb::Trim(keywordList);
    if (line.empty()) return;
    const size_t equalsAt = line.find('=');
    if (equalsAt == std::string::npos) {
        AddPlainLine(line);
    } else {
        AddGroupLine(line, equalsAt);
    }
}

void jxText::AddPlainLine(const std::string& line) {
    auto words = Words();
    auto keyWords = KeyWords();
    auto group = words->Add(line);
    group->setBegPos(keyWords->Count() + 1);
    group->setEndPos(keyWords->Count() + 1);
    auto keyword = keyWords->Add(kPlaceholderValue);
    const Markers m = RemoveMarkers(line);
    if (vb::Trim(m.text).empty()) {
        keyWords->Remove(vb::Variant(keyWords->Count()));
        words->Remove(vb::Variant(words->Count()));
        return;
    }
    Apply(m, *keyword);
    // A bracket on a single keyword opens and closes at it.
    if (m.opens || m.closes) keyword->setCloseFlag(Bracket);
    MarkDuplicates(*group);
}

void jxText::AddGroupLine(const std::string& line, size_t equalsAt) {
    auto keyWords = KeyWords();
    auto group = Words()->Add(vb::Trim(line.substr(0, equalsAt)));
    group->setBegPos(keyWords->Count() + 1);
    group->setEndPos(keyWords->Count() + 1);
    bool anyKeyword = false;
    int16_t depth = 0;
    for (const std::string& item : Items(vb::Trim(line.substr(equalsAt + 1)))) {
        auto keyword = keyWords->Add(kPlaceholderValue);
        const Markers m = RemoveMarkers(item);
        if (m.opens) ++depth;
        if (m.closes) --depth;
        if (vb::Trim(m.text).empty()) {
            keyWords->Remove(vb::Variant(keyWords->Count()));
            continue;
        }
        Apply(m, *keyword);
        group->setEndPos(keyWords->Count());
        anyKeyword = true;
    }
    if (!anyKeyword) {
        // Its range would name the next group's first keyword, or none at all.
        group->MarkWithoutKeywords();
        return;
    }
    // A bracket may not stay open into the next group, also when ")" came before "(".
    if (depth > 0 || BracketLeftOpen(*keyWords, group->BegPos(), group->EndPos()))
        keyWords->At(keyWords->Count()).setCloseFlag(Bracket);
    MarkDuplicates(*group);
}

void jxText::MarkDuplicates(const Word& group) {
    const jxtext::KeyWords& keyWords = *KeyWords();
    for (int32_t k = group.BegPos(); k <= group.EndPos(); ++k) {
        Keyword& keyword = keyWords.At(k);
        const std::string text = vb::UCase(keyword.Value());
        for (int32_t earlier = 1; earlier < k; ++earlier) {
            const Keyword& other = keyWords.At(earlier);
            if (other.Wildcard() == keyword.Wildcard() && vb::UCase(other.Value()) == text) {
                keyword.setDupPointer(earlier);
                break;
            }
        }
    }
}

}  // namespace jxtext
