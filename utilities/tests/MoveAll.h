#pragma once
// A move of every record of one application into an archive, as the tests of interrupted and
// concurrent runs make it.
#include <cstdint>
#include <string>
#include <utility>

#include "utilities/MoveClass.h"

namespace jxutil::testing {

// `action` 0 makes the archive anew, 1 appends to it. Answers the records moved and kept.
inline std::pair<int32_t, int32_t> MoveAll(const std::string& templateFile, const std::string& archive,
                                           int16_t action) {
    MoveClass move;
    move.Template = templateFile;
    move.View = "ALL";
    move.Archive = archive;
    move.KeepSelected = false;
    move.Action = action;
    move.Execute();
    return {move.RecordsMoved(), move.RecordsKept()};
}

}  // namespace jxutil::testing
