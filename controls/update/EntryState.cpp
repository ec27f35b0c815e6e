#include "controls/update/EntryState.h"

#include "repository/JxRepository.h"
#include "repository/jxChartColors.h"
#include "select/JXselect.h"

namespace jxupdate {

std::string ActionLetter(int action) {
    static constexpr const char* kLetters[] = {"A", "E", "I", "C", "D"};
    if (action < jxAction_Add || action > jxAction_Delete) return {};
    return kLetters[action - 1];
}

ValueColors ApplicationValueColors() {
    const jxrep::JxRepository repository;
    const auto& colors = *repository.ApplicationColors();
    ValueColors v;
    v.InLimitsColor = colors.TargetColor();
    v.WarningColor = colors.UpperWarningColor();
    v.ControlColor = colors.UpperControlColor();
    v.SpecColor = colors.UpperSpecColor();
    v.NeutralColor = 0x010101;
    v.GridBackColor = colors.StandardBackColor();
    v.HighlightColor = colors.StatHighlightColor();
    return v;
}

std::shared_ptr<jxaccess::JXaccess> EntryState::Engine() const {
    return JXselect ? JXselect->JXaccess() : nullptr;
}

const std::string& EntryState::Entry(const std::vector<std::string>& values, int i) {
    static const std::string kNone;
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : kNone;
}

}  // namespace jxupdate
