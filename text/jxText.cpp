/*
 * Keeps the groups and keywords in two collections, fills them from a keyword file and publishes
 * the object to scripts by member name. Loading or adding lines builds the model, ProcessText then
 * counts against it, and the results are read back from the same collections. Groups point at
 * keywords by position counted from 1, so the two collections have to be emptied and filled
 * together.
 */
#include "text/jxText.h"

#include "platform/com/ClassFactory.h"
#include "platform/fs/File.h"
#include "platform/vb/Strings.h"

namespace jxtext {

jxText::jxText()
    : words_(std::make_shared<jxtext::Words>()), keyWords_(std::make_shared<jxtext::KeyWords>()) {}

std::shared_ptr<jxtext::Words> jxText::Words() {
    // setWords accepts a null pointer, so the member may be empty at any time; code that needs the
    // collection calls this getter first.
    if (!words_) words_ = std::make_shared<jxtext::Words>();
    return words_;
}

std::shared_ptr<jxtext::KeyWords> jxText::KeyWords() {
    if (!keyWords_) keyWords_ = std::make_shared<jxtext::KeyWords>();
    return keyWords_;
}

void jxText::LoadKeywordFile(const std::string& filename) {
    // Emptied before the file is looked for, so a missing file leaves an empty model and not the
    // previous one.
    Words()->Clear();
    KeyWords()->Clear();
    if (!files::exists(filename)) return;
    for (const std::string& line : files::ReadLines(filename, files::LineEnds::AnyLineEnd)) {
        const std::string trimmed = vb::Trim(line);
        // The test runs on the trimmed line, so an indented ";" also marks a comment.
        if (trimmed.empty() || trimmed.front() == ';') continue;
        AddKeyword(trimmed);
    }
}

const com::MemberTable<jxText>& jxText::Members() {
    // Built once, on the first call, and shared by all instances.
    static const auto table = com::MemberTable<jxText>("jxText")
                                  .Property("Words", &jxText::Words, &jxText::setWords)
                                  .Property("KeyWords", &jxText::KeyWords, &jxText::setKeyWords)
                                  .Method("LoadKeywordFile", &jxText::LoadKeywordFile)
                                  .Method("AddKeyword", &jxText::AddKeyword)
                                  .Method("ClearFrequencies", &jxText::ClearFrequencies)
                                  .Method("ProcessText", &jxText::ProcessText)
                                  .Method("ProcessKeywords", &jxText::ProcessKeywords)
                                  .Method("DisplayResults", &jxText::DisplayResults)
                                  .Property("TotalFrequency", &jxText::TotalFrequency)
                                  .Method("EditKeywordFile", &jxText::EditKeywordFile);
    return table;
}

void RegisterjxTextClasses() {
    com::RegisterClass(kjxTextProgId, [] { return std::make_shared<jxText>(); });
    com::RegisterClass(kWordsProgId, [] { return std::make_shared<jxtext::Words>(); });
    com::RegisterClass(kKeyWordsProgId, [] { return std::make_shared<jxtext::KeyWords>(); });
}

}  // namespace jxtext
