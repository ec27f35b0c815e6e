#pragma once
// The importer's locale from the desktop's: its decimal symbol and its short date form.
#include "import/xltojx/ImportLocale.h"

namespace xltojx::qt {

ImportLocale DesktopLocale();

}  // namespace xltojx::qt
