#include "platform/com/MemberTable.h"

namespace com::detail {

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

void CheckArgCount(size_t given, int minArgs, int maxArgs) {
    if (given < static_cast<size_t>(minArgs) || given > static_cast<size_t>(maxArgs))
        throw vb::Error(vb::err::WrongNumberOfArguments);
}

vb::Variant InvokeOnResult(const vb::Variant& result, CallKind kind, Args& args) {
    DispatchPtr inner = RequireDispatch(result);
    return inner->Invoke(DefaultMember, kind, args);
}

}  // namespace com::detail
