/*
 * Keeps one process-wide set of providers, built from the simulated server on first use;
 * installing or resetting replaces all three members together.
 */
#include "platform/live/LiveProviders.h"

#include "platform/live/SimulatedServer.h"

namespace live {
namespace {

Providers Simulated() {
    return {MakeSimulatedDde(), MakeSimulatedOpc(), MakeSimulatedHistorian()};
}

Providers& current() {
    static Providers p = Simulated();
    return p;
}

}  // namespace

// The reference sees later installs and resets.
const Providers& CurrentProviders() {
    return current();
}
void InstallProviders(Providers providers) {
    current() = std::move(providers);
}
void ResetProviders() {
    current() = Simulated();
}

}  // namespace live
