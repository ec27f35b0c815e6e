#include "engine/GlobalRuleLetters.h"

namespace jxaccess {
namespace {
thread_local std::string defaultRuleLetters;
}

const std::string& DefaultRuleLetters() {
    return defaultRuleLetters;
}

void SetDefaultRuleLetters(std::string letters) {
    defaultRuleLetters = std::move(letters);
}

}  // namespace jxaccess
