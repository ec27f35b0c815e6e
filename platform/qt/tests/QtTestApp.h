#pragma once
// The one QApplication of a test program.
#include "testing/QtTesting.h"

namespace qttest {

using jxtesting::App;

}  // namespace qttest
