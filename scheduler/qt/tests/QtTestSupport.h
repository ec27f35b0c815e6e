#pragma once
// The one application of the window tests, and their screenshots in the build folder.
#include "testing/QtTesting.h"

namespace schedwintest {

using jxtesting::App;
using jxtesting::Screenshot;

}  // namespace schedwintest
