/*
 * Builds fixed-width, zero-padded text from a serial's calendar parts, so for four-digit years
 * text order is time order.
 */
#include "sync/DeviceDateTime.h"

#include <cstdio>

#include "platform/vb/DateTime.h"

namespace jxsync {

std::string FormatDeviceDateTime(double serial) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", vb::Year(serial), vb::Month(serial),
                  vb::Day(serial), vb::Hour(serial), vb::Minute(serial), vb::Second(serial));
    return text;
}

}  // namespace jxsync
