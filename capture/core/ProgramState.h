#pragma once
// What every window of the setup tool shares: the configuration being edited and the page the
// device settings dialog opens on.
#include <cstdint>
#include <memory>

#include "capture/core/JXRS232.h"

namespace jxcapture {

inline constexpr int16_t kGeneralPage = 1;
inline constexpr int16_t kSettingsPage = 2;

// Created with the defaults on first use; New and Open replace it.
std::shared_ptr<JXRS232>& CurrentConfiguration();
int16_t& SettingsStartPage();

}  // namespace jxcapture
