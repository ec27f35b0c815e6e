/*
 * Reads a whole text file into one string, comparing the size of the opened file with a fixed
 * bound first, so an oversized file is refused before memory is spent on its contents.
 */
#include "platform/fs/WholeTextBound.h"

#include "platform/fs/File.h"
#include "platform/vb/Error.h"

namespace files {

std::string TooLargeText(std::string_view path, int64_t size) {
    return "File " + std::string(path) + " is too large to read: " + std::to_string(size) +
           " bytes, where at most " + std::to_string(kMaxWholeTextBytes) + " are read.";
}

std::string ReadWholeTextBytes(std::string_view path, std::string_view source) {
    File file = File::Open(path, OpenMode::Read, source);
    const int64_t size = file.Size();
    // A file of exactly 67108864 bytes is still read; one of 67108865 raises.
    if (size > kMaxWholeTextBytes)
        throw vb::Error(vb::err::OutOfMemory, std::string(source), TooLargeText(path, size));
    std::string bytes = file.ReadAt(0, static_cast<size_t>(size));
    file.Close();
    return bytes;
}

}  // namespace files
