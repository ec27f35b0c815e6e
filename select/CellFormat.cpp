#include "select/CellFormat.h"

#include <charconv>
#include <cmath>

#include "platform/vb/Format.h"

namespace jxselect {

CellFormat::CellFormat(std::string pattern) : pattern_(std::move(pattern)) {
    size_t i = 0;
    while (i < pattern_.size() && pattern_[i] == '#') ++i;
    if (i < pattern_.size() && pattern_[i] == '0') {
        minInteger_ = 1;
        ++i;
    }
    if (i < pattern_.size() && pattern_[i] == '.') {
        ++i;
        while (i < pattern_.size() && pattern_[i] == '0') {
            ++decimals_;
            ++i;
        }
        if (decimals_ == 0) return;
    }
    plain_ = i == pattern_.size() && (minInteger_ > 0 || decimals_ > 0);
}

std::string CellFormat::Apply(const vb::Variant& value) const {
    if (!plain_ || !value.holds<double>()) return vb::Format(value, pattern_);
    const double x = value.get<double>();
    const double scaled = std::fabs(x) * std::pow(10.0, decimals_);
    // Near a half, and for magnitudes beyond exact whole numbers, Format's own decimal rounding decides.
    const double fraction = scaled - std::floor(scaled);
    if (!std::isfinite(scaled) || scaled >= 1e15 || std::fabs(fraction - 0.5) < 1e-6)
        return vb::Format(value, pattern_);
    const auto units = static_cast<int64_t>(std::llround(scaled));
    if (units == 0 && x < 0) return vb::Format(value, pattern_);

    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, units).ptr;
    std::string all(digits, end);
    if (static_cast<int>(all.size()) < decimals_ + 1)
        all.insert(0, static_cast<size_t>(decimals_ + 1) - all.size(), '0');
    std::string integer = all.substr(0, all.size() - static_cast<size_t>(decimals_));
    if (integer == "0" && minInteger_ == 0) integer.clear();
    std::string text = x < 0 ? "-" : "";
    text += integer;
    if (decimals_ > 0) {
        text += '.';
        text.append(all, all.size() - static_cast<size_t>(decimals_), std::string::npos);
    }
    return text;
}

}  // namespace jxselect
