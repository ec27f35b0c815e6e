#pragma once
// Fills a variable picker's items with the numeric fields of a repository.
#include "charts/navigation/NavigationItems.h"
#include "repository/JxRepository.h"

namespace jxcharts {

// Keys "v" & field number, captions the field names, relative index the field's Index.
void LoadNavigationItems(NavigationItems& Items, jxrep::JxRepository& Repository);

}  // namespace jxcharts
