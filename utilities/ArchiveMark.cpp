/*
 * Remembers how long three files of an archive are and later truncates them to those lengths,
 * skipping files that no longer exist.
 */
#include "utilities/ArchiveMark.h"

#include <filesystem>
#include <utility>

#include "platform/fs/Path.h"

namespace jxutil {
namespace {

constexpr const char* kAppended[] = {".jxd", ".jxi", ".jxa"};

}  // namespace

ArchiveMark::ArchiveMark(std::string base) : base_(std::move(base)) {
    for (int i = 0; i < 3; ++i) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(files::resolve(base_ + kAppended[i]), ec);
        // The error code decides, since a failed file_size returns the largest uintmax_t; a file
        // that cannot be measured counts as 0 bytes.
        sizes_[i] = ec ? 0 : static_cast<int64_t>(size);
    }
}

void ArchiveMark::CutBack() const {
    for (int i = 0; i < 3; ++i) {
        const std::string path = files::resolve(base_ + kAppended[i]);
        std::error_code ec;
        if (std::filesystem::exists(path, ec))
            std::filesystem::resize_file(path, static_cast<uintmax_t>(sizes_[i]), ec);
    }
}

}  // namespace jxutil
