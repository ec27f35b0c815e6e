#pragma once
// A device step that fails while the device still answers is tried again, a bounded number of times.
namespace jxsync {

// The step is tried this often in all.
inline constexpr int kStepTries = 3;

enum class StepOutcome { Done, DeviceGone, TriesUsedUp };

template <class Run, class Probe>
StepOutcome TryStep(Run run, Probe deviceAnswers) {
    for (int tries = 0; tries < kStepTries; ++tries) {
        if (run()) return StepOutcome::Done;
        if (!deviceAnswers()) return StepOutcome::DeviceGone;
    }
    return StepOutcome::TriesUsedUp;
}

}  // namespace jxsync
