#pragma once
// A field's record values as the repository formats them, each distinct text or shown moment
// formatted once: the records of a report share few dates and times, and formatting costs far
// more than a lookup.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "repository/JxRepository.h"

namespace jxreport {

class FormattedField {
public:
    FormattedField(jxrep::JxRepository& rep, int32_t field);

    // rep.GetFormattedData(row, field), valid until the next call.
    const std::string& Text(int32_t row);

private:
    template <class Key>
    const std::string& Remembered(std::unordered_map<Key, std::string>& known, Key key, int32_t row);
    const std::string& Formatted(int32_t row);

    jxrep::JxRepository& rep_;
    int32_t field_;
    // The parts of a date serial the field's format shows (calendar day, second of the day);
    // neither when the format may show anything else.
    bool showsDay_ = false, showsTime_ = false;
    std::unordered_map<std::string, std::string> texts_;
    std::unordered_map<int64_t, std::string> moments_;
    // Neighbouring records mostly show the same day: the last moment shown is looked up first.
    int64_t lastMoment_ = 0;
    const std::string* lastMomentText_ = nullptr;
    std::string formatted_;  // a text formatted without being remembered
};

}  // namespace jxreport
