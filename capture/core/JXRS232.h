#pragma once
// One capture configuration: how to talk to a serial instrument and how to cut field values out
// of what it sends, read from and written to its settings file (SettingsFile.cpp). Searches run
// over DeviceBuffer, a sample of received text; positions are 1-based, and a result outside 16
// bits raises 6.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "capture/core/DeviceFields.h"

namespace jxcapture {

inline constexpr const char* kDefaultPortSettings = "9600,N,8,1";

class JXRS232 {
public:
    std::shared_ptr<jxcapture::DeviceFields> DeviceFields();
    void setDeviceFields(std::shared_ptr<jxcapture::DeviceFields> fields) { fields_ = std::move(fields); }

    std::string Device;
    int16_t Port = 1;
    std::string PortSettings = kDefaultPortSettings;
    float Timeout = 0.2f;  // seconds of silence that end a message
    // Sent to the instrument; control characters in dollar notation.
    std::string InitString;
    std::string SendString;
    std::string ResetString;
    bool AutoSend = false;
    bool AutoAccept = false;
    bool Advanced = false;
    int16_t MinSamples = 0;
    int16_t MaxSamples = 1;
    std::string Notes;  // "|" for each line break
    std::string FileName;
    std::string DeviceBuffer;  // the received characters themselves

    // Reads the file named by FileName (nothing when it is empty). Fields are cleared first; a
    // failure raises with its reason and leaves what was read before the failing line.
    void LoadConfiguration();
    // Writes the file named by FileName and an empty sample file per field and sample (nothing
    // when FileName is empty).
    void SaveConfiguration() const;
    // The sample files SaveConfiguration makes beside FileName: folder + Name + "." + n for every
    // field whose name is a valid file name and n = 1..MaxSamples.
    std::vector<std::string> SampleFileNames() const;

    static int16_t GetAbsoluteStart(int16_t RelativeStart, int16_t FindTextOffset);
    // Occurrence `StopPosition` of the text, exact and overlapping; 0 when there are fewer.
    int16_t FindOffset(std::string_view StringToFind, int16_t StopPosition) const;
    // How many occurrences, exact and not overlapping, begin at or before `StopPosition`.
    int16_t FindOccurance(std::string_view StringToFind, int16_t StopPosition) const;
    // 1 expands dollar notation, anything else encodes control characters in it.
    static std::string ConvertBuffer(std::string_view Buffer, int ConvertType);

    // The capture's own anchor rule (ignoring case, no overlaps), which a generated script uses:
    // how many occurrences begin at or before `position`, and where occurrence `count` begins.
    int16_t CaptureOccurrence(std::string_view anchor, int32_t position) const;
    int16_t CaptureOffset(std::string_view anchor, int32_t count) const;

private:
    std::shared_ptr<jxcapture::DeviceFields> fields_;
};

// The dollar notation: a control character (below 32, or 127) written "$" and two upper-case
// hex digits.
std::string EncodeControlCodes(std::string_view text);

// The nine characters a field name may not hold, since sample files are named after fields.
bool IsValidFieldName(std::string_view name);

}  // namespace jxcapture
