/*
 * Converts between column numbers and letters, counting in base 26 without a zero digit.
 */
#include "import/xltojx/ColumnLetters.h"

#include <algorithm>
#include <cctype>

namespace xltojx {

std::string ColumnLetters(int32_t column) {
    std::string letters;
    // The minus one makes 26 a Z. 28 gives B, then 27 / 26 = 1 gives A, reversed to "AB".
    for (int32_t n = column; n > 0; n = (n - 1) / 26) letters += static_cast<char>('A' + (n - 1) % 26);
    std::reverse(letters.begin(), letters.end());
    return letters;
}

int32_t ColumnNumber(std::string_view letters) {
    int64_t number = 0;
    for (const char c : letters) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return 0;
        number = number * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
        // Checked after each letter, before a long text can overflow 64 bits.
        if (number > INT32_MAX) return 0;
    }
    return static_cast<int32_t>(number);
}

int32_t MaxOf(int32_t a, int32_t b) {
    return a > b ? a : b;
}

}  // namespace xltojx
