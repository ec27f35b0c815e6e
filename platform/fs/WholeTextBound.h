#pragma once
// The bound on the text files the system reads whole into memory (templates, merge files, procedure
// files, settings and lists): one larger than any the system writes is refused, naming the file,
// before anything of it is read.
#include <cstdint>
#include <string>
#include <string_view>

namespace files {

inline constexpr int64_t kMaxWholeTextBytes = int64_t{64} << 20;

// "File <path> is too large to read: <size> bytes, where at most 67108864 are read."
std::string TooLargeText(std::string_view path, int64_t size);
// The bytes of the text file at `path`, read whole. One larger than kMaxWholeTextBytes raises 7
// (out of memory) with TooLargeText; a file that cannot be opened raises the file layer's error.
std::string ReadWholeTextBytes(std::string_view path, std::string_view source = "");

}  // namespace files
