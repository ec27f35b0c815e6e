#pragma once
// The rule letters a new variable starts with: one per global rule of the last rules load on this
// thread ("ABCDEFGH" for eight rules), empty before any load.
#include <string>

namespace jxaccess {

const std::string& DefaultRuleLetters();
void SetDefaultRuleLetters(std::string letters);

}  // namespace jxaccess
