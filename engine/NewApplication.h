#pragma once
// Making an application at its final name, new or in place of the one there, as every maker does:
// under its write lock, held from before the look whether it exists until the new files are in
// place, so that two programs making it meet and a writer of the one it replaces adds its record
// before or waits and then meets the new files. The files are written into a temporary set of the
// application's own beside it (`prefix`, engine/Leftovers.h), which only the holder of the lock uses,
// and put in place whole by the exchange.
#include <functional>
#include <string>

namespace jxaccess {

// A name of a temporary set of another application is refused (RefuseTemporarySetName) before
// anything is looked at. `write` makes the whole application at the base it is given. A failure, of `write`
// or of the exchange, leaves the application that was there as it was and raises (as vb::Error from
// `source`).
void MakeApplication(const std::string& base, const char* prefix, const std::string& source,
                     const std::function<void(const std::string& stagedBase)>& write);

}  // namespace jxaccess
