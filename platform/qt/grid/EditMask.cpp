/*
 * Walks mask and text in step, one text character per mask item, and refuses at the first mismatch
 * or when either runs out first.
 */
#include "platform/qt/grid/EditMask.h"

#include <cctype>

namespace jxgrid {

bool MaskAccepts(const std::string& mask, const std::string& text) {
    if (mask.empty()) return true;
    size_t t = 0;
    for (size_t m = 0; m < mask.size(); ++m, ++t) {
        if (t >= text.size()) return false;
        const char c = text[t];
        if (mask[m] == '0') {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        } else {
            // A backslash that ends the mask escapes nothing and matches itself.
            if (mask[m] == '\\' && m + 1 < mask.size()) ++m;
            if (c != mask[m]) return false;
        }
    }
    return t == text.size();
}

}  // namespace jxgrid
