// Reading a view file into the current view.
#include <algorithm>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ini/IniLine.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "select/DefaultView.h"
#include "select/SelectTrace.h"
#include "select/ViewColumnKeys.h"
#include "select/ViewFileSettings.h"
#include "select/ViewFileText.h"
#include "select/ViewFiles.h"
#include "select/ViewWizard.h"

namespace jxselect {
namespace {

// Turns the text of a saved view into the shared current view. LoadFromView finds the file, resets
// the view to its defaults, has ApplyViewText read the text, then passes the result through the
// wizard's check. ApplyViewText sends each key line to the reader for its section and afterwards
// makes the corrections that need the whole text: numeric ranges, unlisted statistics, rule
// letters and the working date range. Errors leave as vb::Error, and lines with unknown keys are
// mostly passed over.
constexpr std::string_view kErrorSource = "JXSelect";
constexpr int32_t kViewNotFound = vb::vbObjectError + 1;
// Columns refer to a view's rules by the letters A to Z, so a 27th rule could not be named.
constexpr size_t kMaxViewRules = 26;

// A WHERE value cut into its parts. A part in double quotes runs to the quote that ends the part
// (followed by a comma or the end), so commas inside it stay; other parts run to the next comma.
std::vector<std::string> WhereParts(std::string_view value) {
    std::vector<std::string> parts;
    size_t i = 0;
    while (true) {
        size_t end;
        if (i < value.size() && value[i] == '"') {
            // The search is for quote and comma together, so AND,"a,b",3 gives AND, then a,b, then
            // 3. The end moves one past the quote so that the quote is cut with its part and
            // stripped below.
            end = value.find("\",", i + 1);
            end = end == std::string_view::npos ? value.size() : end + 1;
        } else {
            end = value.find(',', i);
            if (end == std::string_view::npos) end = value.size();
        }
        std::string part(value.substr(i, end - i));
        if (!part.empty() && part[0] == '"') part = part.size() >= 2 ? part.substr(1, part.size() - 2) : "";
        parts.push_back(std::move(part));
        // Tested before stepping over the comma: a value ending in a comma still yields a last,
        // empty part, and an empty value yields one empty part.
        if (end >= value.size()) break;
        i = end + 1;
    }
    return parts;
}

// Needs six parts: logic, text, field position, text, filter value, text; further ones are
// ignored. Logic other than NONE or OR counts as AND.
void AddWhereRow(ViewState& state, std::string_view value) {
    const std::vector<std::string> parts = WhereParts(value);
    if (parts.size() < 6) throw vb::Error(vb::err::SubscriptOutOfRange);
    const std::string logic = vb::UCase(parts[0]);
    const int16_t andOr = logic == "NONE" ? Logic_NONE : logic == "OR" ? Logic_OR : Logic_AND;
    const int16_t variable = vb::CInt(vb::Variant(NumberOf(parts[2])));
    std::string filterValue = parts[4];
    const jxaccess::FieldPtr field = state.Access->Fields()->Item(variable);
    // "?" is asked and "@..." read at run time; both stay as typed.
    const bool keep = filterValue.empty() || filterValue == "NULL" ||
                      filterValue.find('?') != std::string::npos ||
                      (!filterValue.empty() && filterValue[0] == '@');
    // A fixed value for a numeric field goes through a number and back, so it is stored in the
    // form CStr gives. Converting a kept value would lose its prompt, its run-time reference or
    // its NULL.
    if (jxaccess::IsNumericType(field->FieldType()) && !keep)
        filterValue = vb::CStr(vb::Variant(NumberOf(filterValue)));
    state.Where->Add(andOr, parts[1], variable, parts[3], filterValue, parts[5]);
}

// Reads "code,flag": "3,1" adds statistic 3 as shown, with the description taken from the known
// list, not from the file. A line without a comma or with an unknown code adds nothing.
void AddStatistic(ViewState& state, std::string_view value, const jxrep::jxStatProps& known) {
    const auto comma = value.find(',');
    if (comma == std::string_view::npos) return;
    const int16_t code = vb::CInt(vb::Variant(NumberOf(value.substr(0, comma))));
    const int16_t flag = vb::CInt(vb::Variant(NumberOf(value.substr(comma + 1))));
    for (const auto& prop : known) {
        if (prop->StatType() == code) {
            state.ReportStatistics->Add(code, prop->Description(), flag != 0);
            return;
        }
    }
}

// Runs after the file's own statistics are in, so those keep their order and flags; the rest
// follow with their default visibility.
void CompleteStatistics(ViewState& state, const jxrep::jxStatProps& known) {
    for (const auto& prop : known) {
        const bool listed =
            std::any_of(state.ReportStatistics->begin(), state.ReportStatistics->end(),
                        [&](const StatTypePtr& s) { return s->Reference == prop->StatType(); });
        if (!listed)
            state.ReportStatistics->Add(static_cast<int16_t>(prop->StatType()), prop->Description(),
                                        prop->Visible());
    }
}

// Numeric columns stored without a range get the widest range their size holds.
void FillNumericRanges(ViewState& state) {
    for (const ResultFieldTypePtr& column : *state.ResultField) {
        jxaccess::Field& f = *column->JXfield();
        // An empty field type is treated as numeric here.
        if (!f.FieldType().empty() && !jxaccess::IsNumericType(f.FieldType())) continue;
        // Minimum and maximum both zero stand for "no range stored".
        if (f.Minimum() != 0 || f.Maximum() != 0) continue;
        std::string mask(static_cast<size_t>(std::max<int>(f.Length(), 0)), '9');
        if (f.Decimals() > 0) {
            // Length 6 with 2 decimals puts the point at the fourth place: 999.99. Decimals that
            // fill the whole length leave no place for the point and raise the error.
            const int point = f.Length() - f.Decimals();
            if (point < 1) throw vb::Error(vb::err::InvalidProcedureCall);
            mask[static_cast<size_t>(point - 1)] = '.';
        }
        f.setMaximum(NumberOf(mask));
        // The minus sign takes one position, so 999.99 pairs with -99.99. With a single position,
        // or a point in front, no digit can be given up and the minimum is 0.
        f.setMinimum(mask.size() <= 1 || mask[0] == '.' ? 0 : NumberOf("-" + mask.substr(1)));
    }
}

// The view's rule letters mapped onto the application's present rules by name.
void TranslateRuleLetters(ViewState& state, const std::vector<std::string>& viewRules) {
    const jxaccess::Rules& rules = *state.Access->Rules();
    // Entry k holds the application's 1-based number for the view's rule k, or 0 when no rule has
    // that name.
    std::vector<int> map(viewRules.size(), 0);
    for (size_t k = 0; k < viewRules.size(); ++k) {
        for (int j = 1; j <= rules.Count(); ++j) {
            if (vb::UCase(rules(j)->Name()) == vb::UCase(viewRules[k])) {
                map[k] = j;
                break;
            }
        }
    }
    for (const ResultFieldTypePtr& column : *state.ResultField) {
        std::string letters;
        for (char c : column->JXfield()->Rules()) {
            const int k = c - 'A' + 1;
            // If the view lists X, Y and the application has Y, X, the letters AB become BA.
            // Letters whose rule was not found are dropped, so a view without RULE lines leaves
            // its columns with none.
            if (k >= 1 && k <= static_cast<int>(map.size()) && map[static_cast<size_t>(k - 1)] > 0) {
                letters += static_cast<char>('A' + map[static_cast<size_t>(k - 1)] - 1);
            }
        }
        column->JXfield()->setRules(letters);
    }
}

void SetBegEndFromRange(ViewState& state) {
    state.BegDateTime = state.FromDateTime;
    state.EndDateTime = state.ToDateTime;
    state.BegDateTimeText = DateTimeText(state.FromDateTime);
    state.EndDateTimeText = DateTimeText(state.ToDateTime);
}

}  // namespace

// Empties the collections but not the single settings: one without a line in the text keeps its
// present value, which is why LoadFromView sets the defaults first. An error midway leaves the
// view partly filled.
void ApplyViewText(std::string_view text) {
    ViewState& state = CurrentView();
    state.ResultField->Clear();
    state.Where->Clear();
    state.PromptAnswers.clear();
    state.ReportStatistics->Clear();
    // Made only for its list of known statistics; it stays in scope as long as `known` is used.
    const jxrep::JxRepository repository;
    const jxrep::jxStatProps& known = *repository.StatProps();

    std::vector<std::string> viewRules;
    std::string section;
    ResultFieldTypePtr column;
    for (const std::string& line : files::SplitLines(text, files::LineEnds::CrLfOnly)) {
        auto [key, value] = ini::ParseIniLine(line);
        if (key.empty()) continue;
        if (key[0] == '[') {
            section = key;
            continue;
        }
        if (section == "[RULES]" && key == "RULE") {
            if (viewRules.size() == kMaxViewRules) throw vb::Error(vb::err::SubscriptOutOfRange);
            viewRules.push_back(value);
        } else if (section == "[FILTERING]" && key == "WHERE") {
            AddWhereRow(state, value);
        } else if (section == "[STATISTICS]" && key == "STATISTIC") {
            AddStatistic(state, value, known);
        } else if (section == "[FIELD]" && key == "NAME") {
            // The column stays current until the next NAME, so the keys that follow describe it.
            column = state.ResultField->Add(0, 0, 0, value);
        } else if (section == "[FIELD]") {
            // A column key needs the column that a NAME line made.
            if (!column && IsColumnKey(key)) throw vb::Error(vb::err::ObjectVariableNotSet);
            if (!column) continue;
            DecodeColumnKey(key, value, *column);
        } else if (const FileSetting* setting = FindFileSetting(section, key)) {
            DecodeSetting(*setting, state, value);
        }
    }

    // These wait for the end of the text because RULE lines and column keys may come in any
    // section order.
    FillNumericRanges(state);
    CompleteStatistics(state, known);
    TranslateRuleLetters(state, viewRules);
    SetBegEndFromRange(state);
}

void LoadFromView(const std::string& ViewName) {
    TraceModule("LoadFromView", "ViewName=" + ViewName);
    jxaccess::JXaccess& access = RequireAccess();
    access.LoadViewsDirectory();
    // The view's number forms the extension, as in "<Filename>.v3" for number 3.
    const std::string path = access.Filename() + ".v" + vb::CStr(vb::Variant(ViewNumber(access, ViewName)));
    // Checked before anything is reset, so a missing file leaves the current view as it was.
    if (!files::exists(path)) {
        const std::string message = "Error - View '" + ViewName + "' not found!";
        TraceModule("LoadFromView", message);
        throw vb::Error(kViewNotFound, std::string(kErrorSource), message);
    }
    SetDefaults();
    ApplyViewText(files::ReadAllBytes(path));
    CurrentView().CurrentViewName = ViewName;

    ViewWizard& wizard = LoadWizard();
    wizard.SetFormDefaults();
    // The check runs on the view already loaded; a refusal does not bring the earlier one back.
    if (!wizard.CheckResults())
        throw vb::Error(kViewRefused, std::string(kErrorSource), wizard.LastMessage());
    wizard.SaveResults();
    TraceModule("LoadFromView", "Ended");
}

}  // namespace jxselect
