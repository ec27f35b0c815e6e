#include "controls/update/Averaging.h"

#include "controls/update/EntryValidation.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/LocaleNumber.h"
#include "platform/vb/Strings.h"

namespace jxupdate {

std::string ValidateSample(const EntryState& state, int m, const std::string& text) {
    if (text.empty() || !state.HasEntry(m)) return {};
    const auto x = vb::LocaleNumber(text);
    if (!x) return kNotNumeric;
    if (*x < state.EntryAt(m).MinValue) return TooLowMessage(text);
    if (*x > state.EntryAt(m).MaxValue) return TooHighMessage(text);
    return {};
}

AverageResult AverageSamples(const EntryState& state, int m, const std::vector<std::string>& samples) {
    AverageResult result;
    double sum = 0;
    int count = 0;
    double high = -9.9E+99;
    double low = 9.9E+99;
    for (size_t i = 0; i < samples.size(); ++i) {
        const std::string text = vb::Trim(samples[i]);
        if (text.empty()) {
            if (!CheckRequired(state, m, text)) {
                result.MissingRow = static_cast<int>(i) + 1;
                return result;
            }
            continue;
        }
        // Samples were checked as they were typed; one that still reads as no number counts as 0.
        const double x = vb::LocaleNumber(text).value_or(0);
        sum += x;
        ++count;
        if (x > high) high = x;
        if (x < low) low = x;
    }
    if (count == 0) return result;
    result.ValueText = vb::Format(vb::Variant(sum / count), state.EntryAt(m).ValueFormat);
    result.RangeText = count == 1 ? "0" : vb::CStr(vb::Variant(high - low));
    return result;
}

void StoreRanges(EntryState& state, int m, const std::string& rangeText) {
    const auto engine = state.Engine();
    if (!engine || !state.HasEntry(m)) return;
    const auto fields = engine->Fields();
    const vb::Variant value = rangeText.empty() ? vb::Variant::Null() : vb::Variant(vb::Val(rangeText));
    for (int r = 1; r <= fields->Count(); ++r)
        if (fields->Item(r)->Range() == state.EntryAt(m).VarNo)
            engine->setValue(vb::Variant(static_cast<int16_t>(r)), value);
}

}  // namespace jxupdate
