// The settings file of a capture configuration: "[JXRS232]" with the device's key lines, then a
// "[FIELD]" section per field, every line ended by CR LF.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "capture/core/JXRS232.h"
#include "capture/core/NumberText.h"
#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tool/capture/CaptureText.h"

namespace jxcapture {
namespace {

// Source name carried by the errors raised while loading and saving.
constexpr const char* kSettingsFileSource = "JXRS232";
constexpr std::string_view kSettingsFileKey = "Settings file";
// The empty files a save makes beside the settings file, one per field and sample.
constexpr std::string_view kSampleFileKey = "Sample file";
constexpr const char* kDeviceSection = "[JXRS232]";
constexpr const char* kFieldSection = "[FIELD]";
// The longest keys, PortSettings and DeviceBuffer, have 12 characters. KeyLine resizes to this
// width, so a key longer than 13 would be cut and no longer match when read back.
constexpr size_t kKeyWidth = 13;

std::string SwitchText(bool value) {
    return value ? "TRUE" : "FALSE";
}

// Two blanks, the key padded to 13 characters, " = " and the value: "=" in column 17.
std::string KeyLine(std::string key, const std::string& value) {
    key.resize(kKeyWidth, ' ');
    return "  " + key + " = " + value;
}

// DeviceBuffer is encoded because received data may hold CR LF, which would split the value over
// several lines; loading expands it again.
std::vector<std::string> DeviceLines(const JXRS232& config) {
    return {kDeviceSection,
            KeyLine("Device", config.Device),
            KeyLine("Port", std::to_string(config.Port)),
            KeyLine("PortSettings", config.PortSettings),
            KeyLine("Timeout", SettingsNumberText(config.Timeout)),
            KeyLine("InitString", config.InitString),
            KeyLine("SendString", config.SendString),
            KeyLine("ResetString", config.ResetString),
            KeyLine("AutoSend", SwitchText(config.AutoSend)),
            KeyLine("AutoAccept", SwitchText(config.AutoAccept)),
            KeyLine("Advanced", SwitchText(config.Advanced)),
            KeyLine("MinSamples", std::to_string(config.MinSamples)),
            KeyLine("MaxSamples", std::to_string(config.MaxSamples)),
            KeyLine("Notes", config.Notes),
            KeyLine("DeviceBuffer", EncodeControlCodes(config.DeviceBuffer))};
}

// The leading empty line sets the section apart and is skipped on reading, as it has no "=".
// FindOffset, FindLength and StartAbsolute are not written, since loading works them out again
// from the anchor and the buffer.
std::vector<std::string> FieldLines(const DeviceField& field) {
    return {"",
            kFieldSection,
            KeyLine("Name", field.Name),
            KeyLine("FieldType", field.FieldType),
            KeyLine("FindText", EncodeControlCodes(field.FindText)),
            KeyLine("FindCount", std::to_string(field.FindCount)),
            KeyLine("Required", SwitchText(field.Required)),
            KeyLine("Start", std::to_string(field.Start)),
            KeyLine("Length", std::to_string(field.Length)),
            KeyLine("MinValue", std::to_string(field.MinValue)),
            KeyLine("MaxValue", std::to_string(field.MaxValue))};
}

// A key of a section and what its value does to the object.
using Setter = std::function<void(const std::string& value)>;
// The setter holds a reference into the configuration or field it was made for, so a list of keys
// must not outlive that object.
struct Key {
    const char* name;
    Setter set;
};

Setter Text(std::string& target) {
    return [&target](const std::string& value) { target = value; };
}
// When CInt throws, the assignment has not happened yet and the target keeps its former value.
Setter Integer(int16_t& target) {
    return [&target](const std::string& value) { target = vb::CInt(vb::Variant(value)); };
}
Setter SettingsFileSwitch(bool& target) {
    return [&target](const std::string& value) { target = vb::CBool(vb::Variant(value)); };
}

// Must name each key that DeviceLines writes: SetKey refuses an unknown one, so a key added there
// alone would make saved files fail to load. DeviceBuffer is stored here still in its $ notation
// and expanded after the last line is read.
std::vector<Key> DeviceKeys(JXRS232& c) {
    return {{"Device", Text(c.Device)},
            {"Port", Integer(c.Port)},
            {"PortSettings", Text(c.PortSettings)},
            {"Timeout", [&c](const std::string& v) { c.Timeout = static_cast<float>(vb::Val(v)); }},
            {"InitString", Text(c.InitString)},
            {"SendString", Text(c.SendString)},
            {"ResetString", Text(c.ResetString)},
            {"AutoSend", SettingsFileSwitch(c.AutoSend)},
            {"AutoAccept", SettingsFileSwitch(c.AutoAccept)},
            {"Advanced", SettingsFileSwitch(c.Advanced)},
            {"MinSamples", Integer(c.MinSamples)},
            {"MaxSamples", Integer(c.MaxSamples)},
            {"Notes", Text(c.Notes)},
            {"DeviceBuffer", Text(c.DeviceBuffer)}};
}

// The counterpart of FieldLines, under the same rule: a key written there needs an entry here.
std::vector<Key> FieldKeys(DeviceField& f) {
    return {{"Name", Text(f.Name)},
            {"FieldType", Text(f.FieldType)},
            {"FindText", Text(f.FindText)},
            {"FindCount", Integer(f.FindCount)},
            {"Required", SettingsFileSwitch(f.Required)},
            {"Start", Integer(f.Start)},
            {"Length", Integer(f.Length)},
            {"MinValue", Integer(f.MinValue)},
            {"MaxValue", Integer(f.MaxValue)}};
}

std::string Place(const std::string& fileName, size_t lineNo) {
    return " in line " + std::to_string(lineNo) + " of " + fileName;
}

// Finds the key without regard to case and runs its setter. Values set by earlier lines stay when
// this one fails.
void SetKey(const std::vector<Key>& keys, const std::string& section, const std::string& key,
            const std::string& value, const std::string& place) {
    for (const Key& known : keys) {
        if (!files::EqualsIgnoreCase(known.name, key)) continue;
        try {
            known.set(value);
        } catch (const vb::Error& e) {
            throw vb::Error(e.Number(), kSettingsFileSource,
                            e.Description() + " (" + key + " = " + value + ")" + place);
        }
        return;
    }
    // Inside a known section a misspelt key stops the load instead of being passed over.
    throw vb::Error(vb::err::InvalidProcedureCall, kSettingsFileSource,
                    "Unknown key \"" + key + "\" under " + section + place);
}

// What loading derives from the stored texts: the received characters themselves and where each
// anchor lies, found as the capture finds it.
void ExpandAndLocate(JXRS232& config) {
    // The buffer comes first, because CaptureOffset below searches it; in $ notation the anchors
    // would be missed or found at shifted positions.
    config.DeviceBuffer = jxtool::ExpandControlCodes(config.DeviceBuffer);
    for (const DeviceFieldPtr& field : config.DeviceFields()->NewEnum()) {
        // A field without an anchor has nothing to search for and keeps its find values as they
        // are.
        if (field->FindText.empty()) continue;
        field->FindText = jxtool::ExpandControlCodes(field->FindText);
        field->FindOffset = config.CaptureOffset(field->FindText, field->FindCount);
        // Lengths above 32767 are held at that value; the bare cast would turn 40000 into -25536.
        field->FindLength = static_cast<int16_t>(std::min<size_t>(field->FindText.size(), INT16_MAX));
        // Needs the FindOffset set just above: a Start of -2 with the anchor at 10 gives 8. A sum
        // beyond 16 bits raises error 6.
        field->StartAbsolute = JXRS232::GetAbsoluteStart(field->Start, field->FindOffset);
    }
}

// Goes through the lines with one piece of state, the keys of the current section. A section line
// swaps the keys, and a key line is looked up among them. With no keys, before the first section
// or under an unknown one, lines are skipped.
void ReadLines(JXRS232& config, const std::vector<std::string>& lines) {
    std::string section;
    std::vector<Key> keys;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = vb::Trim(lines[i]);
        if (line.starts_with('[')) {
            section = line;
            // Section names must match exactly, case included, while key names do not.
            if (section == kDeviceSection) {
                keys = DeviceKeys(config);
            } else if (section == kFieldSection) {
                // Each [FIELD] line adds a new field at once, and the keys then write into it. A
                // section without a Name line keeps "New Field", the name Add gives to an empty
                // one.
                keys = FieldKeys(*config.DeviceFields()->Add("", "", "", "", 0, false, 0, 0, 0, 0));
            } else {
                // Without this, the lines of an unknown section would still be written into the
                // section before it.
                keys.clear();
            }
            continue;
        }
        // The first "=" divides the line, so a value may hold more of them: "InitString = A=B"
        // gives "A=B".
        const size_t equals = line.find('=');
        if (equals == std::string::npos || keys.empty()) continue;
        const std::string key = vb::Trim(line.substr(0, equals));
        if (key.empty()) continue;
        // Trimming drops the blank that SettingsNumberText puts before a positive time-out, and
        // also blanks at either end of a text value. Line numbers in messages count from 1.
        SetKey(keys, section, key, vb::Trim(line.substr(equals + 1)), Place(config.FileName, i + 1));
    }
}

}  // namespace

// Replaces the fields but merges the device settings: a property with no line in the file keeps
// the value it had before. An empty FileName makes this a no-op.
void JXRS232::LoadConfiguration() {
    if (FileName.empty()) return;
    DeviceFields()->Clear();
    const std::string bytes = files::ReadAllBytes(FileName, kSettingsFileSource);
    try {
        ReadLines(*this, files::SplitLines(bytes, files::LineEnds::AnyLineEnd));
    } catch (const vb::Error&) {
        // What was read before the bad line stays in the object, so it is expanded and located
        // too; otherwise the buffer and anchors would remain in $ notation. The first error is
        // then passed on.
        ExpandAndLocate(*this);
        throw;
    }
    ExpandAndLocate(*this);
}

// Collects the lines, checks the output names and then writes. An empty FileName saves nothing and
// raises no error.
void JXRS232::SaveConfiguration() const {
    if (FileName.empty()) return;
    std::vector<std::string> lines = DeviceLines(*this);
    // With no field collection the device section is written alone. The conditional yields a
    // temporary list, which the const reference keeps alive to the end of the function.
    const auto& fields = fields_ ? fields_->NewEnum() : std::vector<DeviceFieldPtr>{};
    for (const DeviceFieldPtr& field : fields) {
        std::vector<std::string> more = FieldLines(*field);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    // Every name is checked before anything is written: a refused sample file leaves the settings
    // file as it was too.
    const std::vector<std::string> samples = SampleFileNames();
    jxaccess::RefuseOutputFile(kSettingsFileKey, FileName);
    for (const std::string& sample : samples) jxaccess::RefuseUnlinkedOutputFile(kSampleFileKey, sample);
    files::replaceFile(FileName, files::JoinLines(lines), kSettingsFileSource);

    // Runs after the settings file is in place, so an error while replacing that file leaves no
    // new sample files behind.
    for (const std::string& sample : samples) files::WriteAllBytes(sample, "", kSettingsFileSource);
}

// For the field Weight beside /cfg/Scale.INI with MaxSamples 2 this gives /cfg/Weight.1 and
// /cfg/Weight.2. A MaxSamples of 0 or less gives none.
std::vector<std::string> JXRS232::SampleFileNames() const {
    std::vector<std::string> names;
    if (!fields_) return names;
    const std::string folder = files::FolderOf(FileName);
    for (const DeviceFieldPtr& field : fields_->NewEnum()) {
        // Such a name holds a character that cannot stand in a file name; the field is still saved
        // in the settings file, just without sample files.
        if (!IsValidFieldName(field->Name)) continue;
        // The counter is an int, so the loop also ends when MaxSamples is 32767, where a 16-bit
        // counter would overflow.
        for (int n = 1; n <= MaxSamples; ++n) names.push_back(folder + field->Name + "." + std::to_string(n));
    }
    return names;
}

}  // namespace jxcapture
