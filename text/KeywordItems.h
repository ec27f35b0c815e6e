#pragma once
// One group (`Word`) and one keyword (`Keyword`) of a keyword model. Scripts see every member as a
// Variant whose let converts to the stored type; a value that does not convert keeps the old one.
#include <cstdint>
#include <string>

#include "platform/com/MemberTable.h"

namespace jxtext {

enum IncExcFlagTypes : int32_t { OptionalKeyword = 0, IncludeKeyword = 1, ExcludeKeyword = 2 };
enum OpenCloseTypes : int32_t { NoBracket = 0, Bracket = 1 };
enum WildcardTypes : int32_t { WholeWord = 0, BeginsWith = 1, EndsWith = 2, Contains = 3 };

class Word : public com::Dispatchable<Word> {
public:
    static const com::MemberTable<Word>& Members();

    const std::string& Value() const { return Value_; }
    void setValue(std::string value) { Value_ = std::move(value); }
    int32_t Frequency() const { return Frequency_; }
    void setFrequency(int32_t value) { Frequency_ = value; }
    int32_t BegPos() const { return BegPos_; }
    void setBegPos(int32_t value);
    int32_t EndPos() const { return EndPos_; }
    void setEndPos(int32_t value);

    // A group line that yielded no keyword: its range names no keyword of its own, so it never
    // matches and has nothing to compare. A client that sets a range gives it one.
    bool HasNoKeywords() const { return noKeywords_; }
    void MarkWithoutKeywords() { noKeywords_ = true; }

private:
    std::string Value_;
    int32_t Frequency_ = 0;
    int32_t BegPos_ = 0;
    int32_t EndPos_ = 0;
    bool noKeywords_ = false;
};

class Keyword : public com::Dispatchable<Keyword> {
public:
    static const com::MemberTable<Keyword>& Members();

    const std::string& Value() const { return Value_; }
    void setValue(std::string value) { Value_ = std::move(value); }
    int32_t Frequency() const { return Frequency_; }
    void setFrequency(int32_t value) { Frequency_ = value; }
    int32_t Wildcard() const { return Wildcard_; }
    void setWildcard(int32_t value) { Wildcard_ = value; }
    int32_t IncExcFlag() const { return IncExcFlag_; }
    void setIncExcFlag(int32_t value) { IncExcFlag_ = value; }
    int32_t OpenFlag() const { return OpenFlag_; }
    void setOpenFlag(int32_t value) { OpenFlag_ = value; }
    int32_t CloseFlag() const { return CloseFlag_; }
    void setCloseFlag(int32_t value) { CloseFlag_ = value; }
    int32_t DupPointer() const { return DupPointer_; }
    void setDupPointer(int32_t value) { DupPointer_ = value; }

private:
    std::string Value_;
    int32_t Frequency_ = 0;
    int32_t Wildcard_ = WholeWord;
    int32_t IncExcFlag_ = OptionalKeyword;
    int32_t OpenFlag_ = NoBracket;
    int32_t CloseFlag_ = NoBracket;
    int32_t DupPointer_ = 0;
};

}  // namespace jxtext
