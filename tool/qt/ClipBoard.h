#pragma once
// JXtool.ClipBoard: the system clipboard's plain text for scripts.
#include <string>

#include "platform/com/MemberTable.h"

namespace jxtool::qt {

inline constexpr const char* kClipBoardProgId = "JXtool.ClipBoard";

class ClipBoard : public com::Dispatchable<ClipBoard> {
public:
    static const com::MemberTable<ClipBoard>& Members();

    void Clear();
    // "" when the clipboard holds no text (a picture alone, or nothing).
    std::string GetText();
    void SetText(const std::string& tString);
};

}  // namespace jxtool::qt
