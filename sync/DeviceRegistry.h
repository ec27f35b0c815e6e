#pragma once
// Where the handheld program lives on the device: its install folder from the device registry and
// the templates folder below it.
#include <string>
#include <string_view>

namespace jxsync {

inline constexpr const char* kPocketJXKey = "SOFTWARE\\Apps\\Tarvenic PocketJX";

// The characters up to the first zero character.
std::string WideBufferToText(std::string_view buffer);
// Pairs of bytes up to the first 00 00, each giving the character of its low byte.
std::string ByteBufferToText(std::string_view buffer);

// Reads INSTALLDIR into TemplatesDir and InstallDir; true when the key was read to the end, also
// without the value. An unopenable key or a run-time error asks whether to install first.
bool ReadDeviceInstallDir();
bool InstallDirExists();
// TemplatesDir becomes InstallDir + "\Templates", created when missing; true when it is there.
bool InitTemplatesFolder();

}  // namespace jxsync
