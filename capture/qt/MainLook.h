#pragma once
// Sizes, timing and box colours the main window's parts share.
namespace jxcapture::qt {

inline constexpr int kClosedHeightTwips = 5835;
inline constexpr int kOpenHeightTwips = 8160;
inline constexpr int kTimerMs = 250;
inline constexpr const char* kEnabledStyle = "background-color: rgb(255, 255, 255);";
inline constexpr const char* kDisabledStyle = "background-color: rgb(192, 192, 192);";
// The find text and the value wear the colours that mark them in the received text.
inline constexpr const char* kFindTextStyle = "background-color: rgb(0, 255, 0);";
inline constexpr const char* kStartStyle = "background-color: rgb(255, 0, 0);";

}  // namespace jxcapture::qt
