#pragma once
// What one cell of a statistics box shows: the header of a column and, per statistic definition,
// the text, highlight and highlight reason of a column's cell.
#include <optional>
#include <string>

#include "charts/statbox/StatColumns.h"
#include "repository/JxRepository.h"

namespace jxcharts {

// The trimmed caption, else the type's own header; none leaves the header as it is.
std::optional<std::string> ColumnHeader(jxrep::JxRepository& repository, const StatColumn& column);

struct StatCell {
    std::string text;
    bool highlighted = false;
    std::string reason;
};

// A field index outside the fields gives an empty cell. A Delta without a compare statistic, or
// with one the repository cannot give, reads "n/a".
StatCell ColumnCell(jxrep::JxRepository& repository, const StatColumn& column,
                    const jxrep::jxStatProp& definition);

}  // namespace jxcharts
