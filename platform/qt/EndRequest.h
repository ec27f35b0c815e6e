#pragma once
// A request from outside to end the program (SIGTERM, as a desktop session or a service manager
// sends it; SIGINT and SIGHUP) reaches the event loop as one call of `end`, so that the program ends
// as its own exit command ends it instead of at once. A second request while it ends ends it at once.
#include <functional>

namespace jxqt {

// Call once the QApplication exists.
void OnEndRequest(std::function<void()> end);

}  // namespace jxqt
