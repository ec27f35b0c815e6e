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
    // The same: `text` itself when it is written as the pattern writes its number, else the
    // text in `scratch`.
    std::optional<std::string_view> ApplyToDecimal(std::string_view text, std::string& scratch) const;

private:
    bool WriteDecimal(std::string_view text, std::string& shown) const;
    // The text is "-" only for a number other than 0, then digits without leading zeros (a
    // single "0" where the pattern keeps one before the point), then the point and exactly
    // decimals_ digits, no more digits in all than WriteDecimal takes.
    bool ShownAsWritten(std::string_view text) const;
    // The picture of a number whose value times 10^decimals_ is `units`, digits without leading
    // zeros ("0" for 0), into `text`.
    void Layout(bool negative, std::string_view units, std::string& text) const;

    std::string pattern_;
    bool plain_ = false;  // only "#", then at most one "0", then "." and "0"s
    int minInteger_ = 0;  // the "0" before the point
    int decimals_ = 0;
    double scale_ = 1;  // 10 to the power of decimals_
};

}  // namespace jxselect
