#pragma once
// The parts of a package as the tests compare them: uncompressed, in the package's order.
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace xlsxtest {

// Every part by name, each read whole (which checks its CRC); empty when any cannot be read.
inline std::vector<std::pair<std::string, std::string>> PackageParts(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> parts;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string bytes(static_cast<size_t>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        const zip_int64_t read = file ? zip_fread(file, bytes.data(), stat.size) : -1;
        char more = 0;
        const bool whole = read == static_cast<zip_int64_t>(stat.size) && zip_fread(file, &more, 1) == 0;
        if (file) zip_fclose(file);
        if (!whole) {
            zip_discard(archive);
            return {};
        }
        parts.emplace_back(stat.name, bytes);
    }
    zip_discard(archive);
    return parts;
}

}  // namespace xlsxtest
