/*
 * Turns the lines of a device file into fields of the current template or record. ReadLine splits
 * a line into the section, key and value held in SyncState, and the parse functions then choose
 * the Apply function by section. The section carries over from line to line, so lines must come in
 * file order. The caller sets CurrentTemplateKey, and for records CurrentRecordKey, before any
 * line is applied.
 */
#include "sync/LineParser.h"

#include <algorithm>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "sync/SyncState.h"

namespace jxsync {

namespace {
constexpr const char* kGeneralSection = "[GENERAL]";
constexpr const char* kValuesSection = "[VALUES]";

PPCTemplates& CurrentTemplate() {
    SyncState& state = SyncState::Instance();
    return *state.DeviceInfo->Templates().Item(state.CurrentTemplateKey);
}

PPCRecords& CurrentRecord() {
    return *CurrentTemplate().Records().Item(SyncState::Instance().CurrentRecordKey);
}

// Steps shared by both parsers; false when the line is blank and nothing changed.
bool ReadLine(std::string& line, bool upperCaseValue) {
    std::replace(line.begin(), line.end(), '\t', ' ');
    line = vb::Trim(line);
    if (line.empty()) return false;
    SyncState& state = SyncState::Instance();
    if (line.front() == '[') {
        state.CurrentSection = vb::UCase(line);
        // The Apply step runs for a heading line too, so the heading takes the key's place:
        // "[VALUES]" begins with "[", not "V", and adds no value.
        state.CurrentKey = state.CurrentSection;
    }
    state.CurrentValue.clear();
    // Only the first "=" divides the line: "V1 = a=b" gives the key "V1" and the value "a=b".
    const size_t equals = line.find('=');
    if (equals != std::string::npos) {
        state.CurrentKey = vb::UCase(vb::RTrim(line.substr(0, equals)));
        state.CurrentValue = vb::Trim(line.substr(equals + 1));
        // Template values are stored in upper case; record values are user data and keep their
        // letters as written.
        if (upperCaseValue) state.CurrentValue = vb::UCase(state.CurrentValue);
    }
    return true;
}
}  // namespace

void ParseRecordLine(std::string& Line) {
    if (!ReadLine(Line, false)) return;
    const std::string& section = SyncState::Instance().CurrentSection;
    if (section == kGeneralSection)
        ApplyRecordGeneral();
    else if (section == kValuesSection)
        ApplyRecordValue();
}

void ParseTemplateLine(std::string& Line) {
    if (!ReadLine(Line, true)) return;
    // Lines of other sections still update SyncState but leave the template alone.
    if (SyncState::Instance().CurrentSection == kGeneralSection) ApplyTemplateGeneral();
}

void ApplyTemplateGeneral() {
    const SyncState& state = SyncState::Instance();
    const std::string& key = state.CurrentKey;
    if (key == "TITLE")
        CurrentTemplate().Title = state.CurrentValue;
    else if (key == "DATETIME")
        CurrentTemplate().DateTime = state.CurrentValue;
    else if (key == "PATH")
        CurrentTemplate().Path = state.CurrentValue;
    else if (key == "VIEW")
        CurrentTemplate().Viewname = state.CurrentValue;
}

void ApplyRecordGeneral() {
    const SyncState& state = SyncState::Instance();
    if (state.CurrentKey == "PATH")
        CurrentRecord().TemplatePath = state.CurrentValue;
    else if (state.CurrentKey == "VIEW")
        CurrentRecord().Viewname = state.CurrentValue;
}

void ApplyRecordValue() {
    const SyncState& state = SyncState::Instance();
    if (state.CurrentKey.empty() || state.CurrentKey.front() != 'V') return;
    // "V12" gives 12. The conversion comes before the record is touched, so a bad number raises
    // with no value added.
    const int16_t varNo = vb::CInt(vb::Variant(state.CurrentKey.substr(1)));
    CurrentRecord().Values().Add(vb::Variant(state.CurrentValue), varNo);
}

}  // namespace jxsync
