#include "setup/appl/VariableNames.h"

#include <algorithm>

namespace jxappl {
namespace {

constexpr const char* kNewVariableBase = "NewVariable";

bool NameInUse(const EditorState& state, const std::string& name) {
    return std::any_of(state.arrVariables.begin(), state.arrVariables.end(),
                       [&](const jxaccess::FieldPtr& field) { return field && field->Name() == name; });
}

}  // namespace

std::string GetNewVariableName(const EditorState& state) {
    return GetUniqueVariableName(state, kNewVariableBase);
}

std::string GetUniqueVariableName(const EditorState& state, const std::string& base) {
    for (long n = 1;; ++n) {
        std::string candidate = base + std::to_string(n);
        if (!NameInUse(state, candidate)) return candidate;
    }
}

}  // namespace jxappl
