#pragma once
// Passwords of the system's users are kept only as salted Argon2id verifiers of their normalised
// form (blanks trimmed, upper case). A stored value not in that form is a plain password of an
// older table.
#include <string>
#include <string_view>

namespace users {

// The widest verifier text MakeVerifier gives; the PASSWORD column is one wider.
inline constexpr int kVerifierWidth = 128;

std::string NormalisePassword(std::string_view password);
// A new verifier of the normalised password, with a fresh salt every time.
std::string MakeVerifier(std::string_view password);
// True when the stored value (trailing blanks ignored) is a verifier rather than a plain password.
bool IsVerifier(std::string_view stored);
// The entered password checked against a verifier, or against a legacy plain value compared in
// upper case without trailing blanks. An empty stored value verifies nothing.
bool VerifyPassword(std::string_view entered, std::string_view stored);

}  // namespace users
