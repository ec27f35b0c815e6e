#pragma once
// How a save or a preview tells the user that a writer failed.
#include <exception>

namespace jxmerge {

// The error's own text, or the standard text of its number, under the program's title.
void ShowWriterFailure(const std::exception& error);

}  // namespace jxmerge
