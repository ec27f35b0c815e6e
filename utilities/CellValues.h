#pragma once
// The conversions of the typed targets: a cell text read as a number or as a date and time.
#include <optional>
#include <string>
#include <string_view>

namespace jxutil {

// The number a text holds; nullopt when it is no number.
std::optional<double> CellNumber(std::string_view text);
// A date, a time or both as "yyyy-mm-dd hh:mm:ss" (a time alone lies on 1899-12-30); nullopt when
// the text is no date.
std::optional<std::string> CellDateTime(std::string_view text);

}  // namespace jxutil
