#pragma once
// The one application of the window tests, and their screenshots in the build folder.
#include "testing/QtTesting.h"

namespace sched::qt::testing {

using jxtesting::App;
using jxtesting::Screenshot;

}  // namespace sched::qt::testing
