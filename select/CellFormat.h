#pragma once
// A column's format, prepared once: the plain number pictures of numeric columns ("##0.00") are
// written directly; every other pattern, and any value that is not a Double, goes through Format.
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace jxselect {

class CellFormat {
public:
    CellFormat() = default;
    explicit CellFormat(std::string pattern);

    const std::string& Pattern() const { return pattern_; }
    bool empty() const { return pattern_.empty(); }
    // The value as Format writes it with the pattern.
    std::string Apply(const vb::Variant& value) const;
    // Apply of the number that a plain decimal text ("-", digits, one ".") reads as, written
    // from its digits; none where the pattern or the text is not that plain, or the text has
    // more decimals than the pattern or more digits than a double holds exactly.
    std::optional<std::string> ApplyToDecimal(std::string_view text) const;

private:
    // The picture of a number whose value times 10^decimals_ is `units`, digits without leading
    // zeros ("0" for 0).
    std::string Layout(bool negative, std::string_view units) const;

    std::string pattern_;
    bool plain_ = false;  // only "#", then at most one "0", then "." and "0"s
    int minInteger_ = 0;  // the "0" before the point
    int decimals_ = 0;
    double scale_ = 1;  // 10 to the power of decimals_
};

}  // namespace jxselect
