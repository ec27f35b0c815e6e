#pragma once
// The rows of a sheet put into a package that the workbook writer wrote without them: the sheet
// part there holds empty sheet data, and the rows' markup comes deflated beside it.
#include <string>

#include "platform/xlsx/StreamDeflater.h"

namespace xlsx {

// Rewrites the package at `path` with `rows` (the markup of every row, deflated) inside the sheet
// data of its part `part`; every other part stays as it is. Raises vb::Error when the package is
// not rewritten.
void PutDeflatedRows(const std::string& path, const std::string& part, const DeflatedText& rows);

}  // namespace xlsx
