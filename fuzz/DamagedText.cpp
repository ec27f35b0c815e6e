/*
 * Turns one text into a list of variants: fixed ones first, then prefixes, then two per line, one
 * repeating it and one without it.
 */
#include "fuzz/DamagedText.h"

#include "platform/fs/File.h"

namespace jxfuzz {

std::vector<std::string> Damaged(std::string_view whole, size_t step) {
    const std::vector<std::string> lines = files::SplitLines(std::string(whole));
    // The front of an empty list must not be read, hence the empty string.
    std::vector<std::string> damaged = {"x", lines.empty() ? std::string() : lines.front(), "",
                                        std::string("\0\xFF\x1A\r\x80junk\n\xC3(", 13)};
    std::string lf;
    for (const std::string& line : lines) lf += line + "\n";
    damaged.push_back(lf);
    // Ten bytes with step 4 give prefixes of 4 and 8. The step must not be 0, or the loop never
    // ends on nonempty text.
    for (size_t cut = step; cut < whole.size(); cut += step) damaged.emplace_back(whole.substr(0, cut));
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> repeated = lines, dropped = lines;
        repeated.insert(repeated.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(i));
        damaged.push_back(files::JoinLines(repeated));
        damaged.push_back(files::JoinLines(dropped));
    }
    return damaged;
}

}  // namespace jxfuzz
