#include "tool/users/PasswordVerifier.h"

#include <sodium.h>

#include <cctype>
#include <charconv>

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace users {
namespace {

constexpr std::string_view kArgonPrefix = "$argon2id$v=19$";
constexpr std::string_view kSource = "Security";

void InitialiseSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw vb::Error(vb::err::OutOfMemory, std::string(kSource), "Password hashing is unavailable");
}

// "<key>=<digits>" at the front of `text`, which moves past it.
std::optional<uint64_t> TakeNumber(std::string_view& text, std::string_view key) {
    if (!text.starts_with(key)) return std::nullopt;
    text.remove_prefix(key.size());
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

bool IsBase64Text(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
    return true;
}

bool Within(const VerifierCosts& costs) {
    return costs.memoryKiB >= kWeakestAcceptedCosts.memoryKiB &&
           costs.passes >= kWeakestAcceptedCosts.passes && costs.lanes >= kWeakestAcceptedCosts.lanes &&
           costs.memoryKiB <= kCostliestAcceptedCosts.memoryKiB &&
           costs.passes <= kCostliestAcceptedCosts.passes && costs.lanes <= kCostliestAcceptedCosts.lanes;
}

}  // namespace

std::string NormalisePassword(std::string_view password) {
    return vb::UCase(vb::Trim(password));
}

VerifierCosts TodaysCosts() {
    return {crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024, crypto_pwhash_OPSLIMIT_INTERACTIVE, 1};
}

std::string MakeVerifier(std::string_view password) {
    static_assert(crypto_pwhash_STRBYTES <= kVerifierWidth);
    static_assert(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 >= kWeakestAcceptedCosts.memoryKiB &&
                  crypto_pwhash_OPSLIMIT_INTERACTIVE >= kWeakestAcceptedCosts.passes);
    InitialiseSodium();
    const std::string normal = NormalisePassword(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, normal.data(), normal.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw vb::Error(vb::err::OutOfMemory, std::string(kSource), "Out of memory");
    }
    return out;
}

bool IsVerifier(std::string_view stored) {
    const std::string value = vb::RTrim(stored);
    if (value.size() < 3 || value.front() != '$') return false;
    const size_t end = value.find('$', 1);
    if (end == std::string::npos || end == 1) return false;
    for (size_t i = 1; i < end; ++i) {
        const char c = value[i];
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) &&
            c != '-')
            return false;
    }
    return true;
}

std::optional<VerifierCosts> ArgonCosts(std::string_view stored) {
    const std::string value = vb::RTrim(stored);
    std::string_view text = value;
    if (!text.starts_with(kArgonPrefix)) return std::nullopt;
    text.remove_prefix(kArgonPrefix.size());
    VerifierCosts costs;
    const auto memory = TakeNumber(text, "m=");
    const auto passes = memory ? TakeNumber(text, ",t=") : std::nullopt;
    const auto lanes = passes ? TakeNumber(text, ",p=") : std::nullopt;
    if (!lanes || !text.starts_with('$')) return std::nullopt;
    text.remove_prefix(1);
    const size_t split = text.find('$');
    if (split == std::string_view::npos || !IsBase64Text(text.substr(0, split)) ||
        !IsBase64Text(text.substr(split + 1)))
        return std::nullopt;
    costs.memoryKiB = *memory;
    costs.passes = *passes;
    costs.lanes = *lanes;
    return costs;
}

bool VerifyPassword(std::string_view entered, std::string_view stored) {
    const std::string value = vb::RTrim(stored);
    if (value.empty()) return false;
    const std::string normal = NormalisePassword(entered);
    if (!IsVerifier(value)) return vb::UCase(value) == normal;
    const std::optional<VerifierCosts> costs = ArgonCosts(value);
    if (!costs || !Within(*costs)) return false;
    InitialiseSodium();
    return crypto_pwhash_str_verify(value.c_str(), normal.data(), normal.size()) == 0;
}

bool NeedsFreshVerifier(std::string_view stored) {
    const std::optional<VerifierCosts> costs = ArgonCosts(stored);
    if (!costs || !Within(*costs)) return false;
    const VerifierCosts today = TodaysCosts();
    return costs->memoryKiB < today.memoryKiB || costs->passes < today.passes;
}

}  // namespace users
