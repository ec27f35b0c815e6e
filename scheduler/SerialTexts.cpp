#include "scheduler/SerialTexts.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

namespace sched {

namespace {

// Keyed by the serial's bits, so that only the very same value shares a text.
class SerialTextCache {
public:
    explicit SerialTextCache(const char* pattern) : pattern_(pattern) {}

    const std::string& Text(double serial) {
        const uint64_t key = std::bit_cast<uint64_t>(serial);
        if (auto found = known_.find(key); found != known_.end()) return found->second;
        if (known_.size() >= kMaxTexts) known_.clear();
        return known_.emplace(key, vb::Format(vb::Variant::FromDate(serial), pattern_)).first->second;
    }

private:
    // Far more than a schedule's distinct times; a bound all the same for a long-running program.
    static constexpr size_t kMaxTexts = 8192;
    const char* pattern_;
    std::unordered_map<uint64_t, std::string> known_;
};

}  // namespace

std::string TimeText(double serial) {
    thread_local SerialTextCache cache("hh:mm:ss");
    return cache.Text(serial);
}

std::string DateText(double serial) {
    thread_local SerialTextCache cache("yyyy-mm-dd");
    return cache.Text(serial);
}

}  // namespace sched
