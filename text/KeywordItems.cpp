/*
 * Defines the position setters of Word and the tables through which the properties of Word and
 * Keyword are reached by name. Each table is built on the first call and shared by all objects of
 * its type.
 */
#include "text/KeywordItems.h"

namespace jxtext {

void Word::setBegPos(int32_t value) {
    BegPos_ = value;
    // Either setter clears the flag, even when the position assigned equals the old one, so a
    // position can't be set without losing it.
    noKeywords_ = false;
}

void Word::setEndPos(int32_t value) {
    EndPos_ = value;
    noKeywords_ = false;
}

const com::MemberTable<Word>& Word::Members() {
    // Each entry pairs a name with a getter and a setter; going through setBegPos and setEndPos
    // means that assignments by name clear noKeywords_ too.
    static const auto table = com::MemberTable<Word>("Word")
                                  .Property("Value", &Word::Value, &Word::setValue)
                                  .Property("Frequency", &Word::Frequency, &Word::setFrequency)
                                  .Property("BegPos", &Word::BegPos, &Word::setBegPos)
                                  .Property("EndPos", &Word::EndPos, &Word::setEndPos);
    return table;
}

const com::MemberTable<Keyword>& Keyword::Members() {
    static const auto table = com::MemberTable<Keyword>("Keyword")
                                  .Property("Value", &Keyword::Value, &Keyword::setValue)
                                  .Property("Frequency", &Keyword::Frequency, &Keyword::setFrequency)
                                  .Property("Wildcard", &Keyword::Wildcard, &Keyword::setWildcard)
                                  .Property("IncExcFlag", &Keyword::IncExcFlag, &Keyword::setIncExcFlag)
                                  .Property("OpenFlag", &Keyword::OpenFlag, &Keyword::setOpenFlag)
                                  .Property("CloseFlag", &Keyword::CloseFlag, &Keyword::setCloseFlag)
                                  .Property("DupPointer", &Keyword::DupPointer, &Keyword::setDupPointer);
    return table;
}

}  // namespace jxtext
