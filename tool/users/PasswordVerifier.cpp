#include "tool/users/PasswordVerifier.h"

#include <sodium.h>

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace users {
namespace {

constexpr std::string_view kVerifierPrefix = "$argon2id$";
constexpr std::string_view kSource = "Security";

void InitialiseSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw vb::Error(vb::err::OutOfMemory, std::string(kSource), "Password hashing is unavailable");
}

}  // namespace

std::string NormalisePassword(std::string_view password) {
    return vb::UCase(vb::Trim(password));
}

std::string MakeVerifier(std::string_view password) {
    static_assert(crypto_pwhash_STRBYTES <= kVerifierWidth);
    InitialiseSodium();
    const std::string normal = NormalisePassword(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, normal.data(), normal.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw vb::Error(vb::err::OutOfMemory, std::string(kSource), "Out of memory");
    }
    return out;
}

bool IsVerifier(std::string_view stored) {
    return vb::RTrim(stored).starts_with(kVerifierPrefix);
}

bool VerifyPassword(std::string_view entered, std::string_view stored) {
    const std::string value = vb::RTrim(stored);
    if (value.empty()) return false;
    const std::string normal = NormalisePassword(entered);
    if (!IsVerifier(value)) return vb::UCase(value) == normal;
    InitialiseSodium();
    // Only a verifier made with the costs this library writes is checked: one from a damaged or
    // altered table could otherwise ask each login for gigabytes of memory and minutes of work.
    if (crypto_pwhash_str_needs_rehash(value.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    return crypto_pwhash_str_verify(value.c_str(), normal.data(), normal.size()) == 0;
}

}  // namespace users
