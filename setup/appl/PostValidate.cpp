/*
 * Runs the last checks over the variables in three passes: unique names, popup data, then names
 * still generated. The first failure stores the variable's index in InvalidVar, tells or asks the
 * user and ends the run with false. The popup pass also rewrites popup paths in the state, and
 * those changes stay even when a later check fails.
 */
#include "setup/appl/PostValidate.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "setup/appl/PathUtilities.h"

namespace jxappl {
namespace {

constexpr const char* kNotUniqueTitle = "Non Unique name found";
constexpr const char* kNotUnique = "All Names must be Unique";
constexpr const char* kPopupTitle = "Invalid Popup Data";
constexpr const char* kNotNamedTitle = "Variable not named";
constexpr const char* kGeneratedName = "NewVariable";
constexpr const char* kPopupTemplate = ".ypt";
constexpr const char* kSource = "mJXT_Engine";

// The whole number at the start of a line of the popup template; nothing when the template is
// shorter than its own counts.
std::optional<long long> CountOnLine(const std::vector<std::string>& lines, long long line) {
    if (line < 1 || line > static_cast<long long>(lines.size())) return std::nullopt;
    const double value = vb::Val(lines[static_cast<size_t>(line - 1)]);
    // The bound keeps the cast, and the line number PopupFits computes from the result, well
    // within range.
    if (!std::isfinite(value) || std::fabs(value) > 1e9) return std::nullopt;
    return static_cast<long long>(std::nearbyint(value));
}

bool PopupFits(const jxaccess::Field& field, const std::string& templatePath) {
    const std::vector<std::string> lines = files::SplitLines(files::ReadAllBytes(templatePath, kSource));
    const std::optional<long long> levels = CountOnLine(lines, 2);
    if (!levels) return false;
    const std::optional<long long> dataFields = CountOnLine(lines, *levels + 3);
    if (!dataFields) return false;
    // Both counts are inclusive upper limits, so a field equal to the count still fits.
    return field.KeyID() <= *levels && field.CompData() <= *dataFields;
}

}  // namespace

bool PostValidate(EditorState& state) {
    const int n = UBound(state.arrVariables);
    // Variables are numbered from 1, and each entry up to n must hold a field because it is
    // dereferenced without a test.
    auto variable = [&](int i) -> jxaccess::Field& { return *state.arrVariables[static_cast<size_t>(i)]; };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // Case is ignored, and two empty names clash as well. For a clash between 2 and 5,
            // InvalidVar becomes 5, the later of the pair.
            if (j == i || vb::UCase(variable(i).Name()) != vb::UCase(variable(j).Name())) continue;
            ui::MsgBox(kNotUnique, ui::vbOKOnly, kNotUniqueTitle);
            state.InvalidVar = static_cast<int16_t>(j);
            return false;
        }
    }
    for (int i = 1; i <= n; ++i) {
        jxaccess::Field& field = variable(i);
        const std::string type = vb::UCase(field.FieldType());
        if (type != "L" && type != "P") continue;
        // "/" separates too: a path of this machine names its folder already.
        if (field.Popup().find_first_of("\\/:") == std::string::npos)
            field.setPopup(state.PopupFolder + field.Popup());
        std::string templatePath;
        if (vb::UCase(GetFilePath(field.Popup())) == vb::UCase(state.ApplicationFolder)) {
            field.setPopup(GetBaseFileName(field.Popup()));
            templatePath = state.ApplicationFolder + field.Popup() + kPopupTemplate;
        } else {
            templatePath = field.Popup() + kPopupTemplate;
        }
        // A template that does not exist is no failure; the field is passed over unchecked.
        if (!files::exists(templatePath) || files::isFolder(templatePath)) continue;
        if (PopupFits(field, templatePath)) continue;
        state.InvalidVar = static_cast<int16_t>(i);
        ui::MsgBox("Variable V" + std::to_string(i) + " has invalid Popup Information.", ui::vbOKOnly,
                   kPopupTitle);
        return false;
    }
    for (int j = 1; j <= n; ++j) {
        // Matches by prefix and exact case, so "NewVariable3" counts as unnamed too.
        if (!variable(j).Name().starts_with(kGeneratedName)) continue;
        // Yes only accepts this variable; the loop goes on and asks again for the next unnamed
        // one.
        if (ui::MsgBox("Variable V" + std::to_string(j) +
                           " has not been named. Do you Wish to Save Changes anyways?",
                       ui::vbYesNo, kNotNamedTitle) == ui::vbNo) {
            state.InvalidVar = static_cast<int16_t>(j);
            return false;
        }
    }
    return true;
}

void Copy_JX_Field(jxaccess::JXaccess& access, const jxaccess::Field& source, jxaccess::Field& target) {
    access.CopyField(source, target);
}

}  // namespace jxappl
