#pragma once
// The argument list of a task program, built without a shell: the words of the parameter line as
// typed, each token replaced inside its word by its value as plain text.
#include <string>
#include <utility>
#include <vector>

namespace sched {

// The words of a parameter line by the platform's command-line rules (blanks outside double
// quotes separate them; the quotes are removed).
std::vector<std::string> SplitParameterWords(const std::string& line);

// Tokens in replacement order, upper case, with their values.
using TokenValues = std::vector<std::pair<std::string, std::string>>;

// Each word with every token (matched in any case) replaced once by its value; a word that held
// only tokens and came out empty gives no argument.
std::vector<std::string> ReplaceTokens(const std::vector<std::string>& words, const TokenValues& tokens);

}  // namespace sched
