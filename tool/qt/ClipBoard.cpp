/*
 * Lets scripts clear, read and set the system clipboard's text; each method passes straight to the
 * platform's clipboard functions, so the object keeps no text itself.
 */
#include "tool/qt/ClipBoard.h"

#include "platform/qt/Clipboard.h"

namespace jxtool::qt {

const com::MemberTable<ClipBoard>& ClipBoard::Members() {
    using C = ClipBoard;
    // Built on the first call and shared by all instances.
    static const auto table = com::MemberTable<C>("ClipBoard")
                                  .Method("Clear", &C::Clear)
                                  .Method("GetText", &C::GetText)
                                  .Method("SetText", &C::SetText);
    return table;
}

void ClipBoard::Clear() {
    jxqt::ClearClipboard();
}

std::string ClipBoard::GetText() {
    return jxqt::ClipboardText();
}

void ClipBoard::SetText(const std::string& tString) {
    jxqt::SetClipboardText(tString);
}

}  // namespace jxtool::qt
