#pragma once
// How the setup tool writes its single-precision time-out: at most 7 significant digits, "." as
// the decimal point.
#include <string>

namespace jxcapture {

// The settings file's form: a leading blank unless negative, no zero before the point (" .2",
// " 1.5", " 10", "-.5").
std::string SettingsNumberText(float value);
// The script's form: a zero before the point ("0.2", "1.5", "10").
std::string ScriptNumberText(float value);

}  // namespace jxcapture
