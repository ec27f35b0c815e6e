#pragma once
// The application object of the window tests and their screenshots in the build folder.
#include "testing/QtTesting.h"

namespace jxappl::test {

using jxtesting::App;
using jxtesting::Screenshot;

}  // namespace jxappl::test
