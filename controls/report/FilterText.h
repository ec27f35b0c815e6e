#pragma once
// The date range and filter rows a view was executed with, as query-like text for the report
// header. Display text only: nothing runs it.
#include <string>

#include "select/JXselect.h"

namespace jxreport {

std::string ReportFilterText(jxselect::JXselect& select);

}  // namespace jxreport
