#pragma once
// Passwords of the system's users are kept only as salted Argon2id verifiers of their normalised
// form (blanks trimmed, upper case). A stored value not in that form is a plain password of an
// older table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace users {

// The widest verifier text MakeVerifier gives; the PASSWORD column is one wider.
inline constexpr int kVerifierWidth = 128;

// The costs a verifier text names: memory in KiB, passes over it, and lanes.
struct VerifierCosts {
    uint64_t memoryKiB = 0;
    uint64_t passes = 0;
    uint64_t lanes = 0;
};

// The weakest stored verifier a login accepts (19 MiB, 2 passes, as current guidance for Argon2id
// asks at least). Weaker verifiers are refused, whatever password is typed.
inline constexpr VerifierCosts kWeakestAcceptedCosts{19 * 1024, 2, 1};
// The most a stored verifier may ask of a login before it is refused unchecked: a damaged or
// altered table must not make each login spend gigabytes of memory or minutes of work.
inline constexpr VerifierCosts kCostliestAcceptedCosts{1024 * 1024, 16, 8};

std::string NormalisePassword(std::string_view password);
// A new verifier of the normalised password at today's costs, with a fresh salt every time.
std::string MakeVerifier(std::string_view password);
// The costs of new verifiers: those the hashing library recommends for interactive logins.
VerifierCosts TodaysCosts();
// True when the stored value (trailing blanks ignored) has the form of a password hash ("$id$..."),
// of any algorithm, rather than of a plain password.
bool IsVerifier(std::string_view stored);
// The costs of a well-formed Argon2id verifier; nothing for another algorithm or a damaged text.
std::optional<VerifierCosts> ArgonCosts(std::string_view stored);
// The entered password checked against a verifier, or against a legacy plain value compared in
// upper case without trailing blanks. Only Argon2id verifiers with costs between the two bounds
// above are checked; any other hash verifies nothing. An empty stored value verifies nothing.
bool VerifyPassword(std::string_view entered, std::string_view stored);
// True for an accepted verifier made with less memory or fewer passes than MakeVerifier uses now:
// a successful login should store a fresh one.
bool NeedsFreshVerifier(std::string_view stored);

}  // namespace users
