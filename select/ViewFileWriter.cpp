// Composing and saving view files.
#include <array>
#include <optional>

#include "engine/ChangeLock.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/TemplateValues.h"
#include "platform/fs/File.h"
#include "platform/ini/IniLine.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/SelectTrace.h"
#include "select/ViewColumnKeys.h"
#include "select/ViewFileSettings.h"
#include "select/ViewFileText.h"
#include "select/ViewFiles.h"

namespace jxselect {
namespace {

constexpr std::string_view kSaveFailed = "Error - Problem Saving View!";
constexpr std::string_view kSaveTitle = "Save View";
// The letters A to Z name the rules in a column's RULES value.
constexpr int kViewFileWriterMaxViewRules = 26;

std::string Section(std::string_view name, bool first = false) {
    return (first ? "" : "\r\n") + std::string(name) + "\r\n";
}

std::string Setting(const ViewState& state, std::string_view section, std::string_view key) {
    const FileSetting& s = *FindFileSetting(section, key);
    return ini::FormatIniLine(key, EncodeSetting(s, state));
}

std::string SectionOfSettings(const ViewState& state, std::string_view section) {
    std::string text = Section(section);
    for (const FileSetting& s : FileSettings()) {
        if (s.section == section) text += ini::FormatIniLine(s.key, EncodeSetting(s, state));
    }
    return text;
}

std::string SelectionSection(const ViewState& state) {
    static const std::array<std::string_view, 5> forward = {"FILTERTYPE", "FROMTYPE", "FROMDATETIME",
                                                            "FWDAMOUNT", "FWDUNITS"};
    static const std::array<std::string_view, 5> fromTo = {"FILTERTYPE", "FROMTYPE", "FROMDATETIME", "TOTYPE",
                                                           "TODATETIME"};
    static const std::array<std::string_view, 5> backward = {"FILTERTYPE", "TOTYPE", "TODATETIME",
                                                             "BWDAMOUNT", "BWDUNITS"};
    std::string text = Section("[SELECTION]");
    const std::array<std::string_view, 5>* keys = state.FilterRangeType == 1    ? &forward
                                                  : state.FilterRangeType == 0  ? &fromTo
                                                  : state.FilterRangeType == -1 ? &backward
                                                                                : nullptr;
    if (keys) {
        for (std::string_view key : *keys) text += Setting(state, "[SELECTION]", key);
    }
    return text;
}

std::string Quoted(std::string_view part) {
    return "\"" + std::string(part) + "\"";
}

std::string LogicText(int16_t andOr) {
    if (andOr == Logic_NONE) return "NONE";
    if (andOr == Logic_OR) return "OR";
    return "AND";
}

std::string FilterValueText(const std::string& value) {
    const vb::Variant v(value);
    return vb::IsNumeric(v) ? DecimalText(vb::CDbl(v)) : value;
}

std::string FilteringSection(const WhereTypes& where) {
    std::string text = Section("[FILTERING]");
    for (const WhereTypePtr& row : where) {
        const std::string value = Quoted(LogicText(row->AndOr)) + "," + Quoted(row->Par1) + "," +
                                  vb::CStr(vb::Variant(row->Variable)) + "," + Quoted(row->Condition) + "," +
                                  Quoted(FilterValueText(row->Value)) + "," + Quoted(row->Par2);
        text += ini::FormatIniLine("WHERE", value);
    }
    return text;
}

std::string RulesSection(jxaccess::JXaccess& access) {
    std::string text = Section("[RULES]");
    int written = 0;
    for (const jxaccess::RulePtr& rule : *access.Rules()) {
        if (++written > kViewFileWriterMaxViewRules) break;
        text += ini::FormatIniLine("RULE", rule->Name());
    }
    return text;
}

std::string StatisticsSection(const StatTypes& statistics) {
    std::string text = Section("[STATISTICS]");
    for (const StatTypePtr& s : statistics) {
        text += ini::FormatIniLine("STATISTIC",
                                   vb::CStr(vb::Variant(s->Reference)) + (s->Selected ? ",1" : ",0"));
    }
    return text;
}

std::string FieldSection(ResultFieldType& column) {
    const jxaccess::Field& field = *column.JXfield();
    if (jxaccess::IsNumericType(field.FieldType())) {
        // Checks that the pictures can be formed before anything is written.
        FieldPicture(field.Length(), field.Decimals());
    }
    std::string text = Section("[FIELD]");
    for (std::string_view key : ColumnKeysOf(field.FieldType())) {
        text += IsLimitKey(key)
                    ? jxaccess::FormatLimitLine(key, LimitFlagOf(key, column), EncodeColumnKey(key, column))
                    : ini::FormatIniLine(key, EncodeColumnKey(key, column));
    }
    return text;
}

}  // namespace

int16_t ViewNumber(jxaccess::JXaccess& access, std::string_view viewName) {
    // The first entry, for saving and loading alike, so names that differ only in letter case
    // never save to one file and load from another.
    for (const jxaccess::ViewPtr& view : *access.Views()) {
        if (vb::UCase(view->Name()) == vb::UCase(viewName)) return view->No();
    }
    return 0;
}

std::string ViewFilePath(std::string_view base, int16_t number) {
    return std::string(base) + ".V" + vb::CStr(vb::Variant(number));
}

std::string ComposeViewFile(const ViewState& state, std::string_view viewName) {
    std::string text = Section("[GENERAL]", true) + ini::FormatIniLine("VERSION", "5.0") +
                       ini::FormatIniLine("TITLE", viewName);
    text += RulesSection(*state.Access);
    text += SelectionSection(state);
    if (state.Where && state.Where->Count() > 0) text += FilteringSection(*state.Where);
    text += SectionOfSettings(state, "[OPTIONS]");
    text += SectionOfSettings(state, "[REPORT]");
    text += StatisticsSection(state.ReportStatistics ? *state.ReportStatistics : StatTypes{});
    if (state.ResultField) {
        for (const ResultFieldTypePtr& column : *state.ResultField) text += FieldSection(*column);
    }
    return text;
}

bool SaveFromView(const std::string& ViewName, const std::string& Filename) {
    TraceModule("SaveFromView", "ViewName=" + ViewName);
    TraceModule("SaveFromView", "Filename=" + Filename);
    jxaccess::JXaccess& access = RequireAccess();
    try {
        // A view file of the application itself is written under its lock, numbered from its
        // directory as it is then; one beside another base (the editor's temporary set) is that
        // writer's own.
        std::optional<jxaccess::ChangeLock> held;
        if (jxaccess::SameBase(Filename, access.Filename())) held.emplace(access);
        access.LoadViewsDirectory();
        WriteViewFile(access, ViewName, Filename);
    } catch (const vb::Error&) {
        ui::MsgBox(std::string(kSaveFailed), ui::vbOKOnly | ui::vbExclamation, std::string(kSaveTitle));
        return false;
    }
    TraceModule("SaveFromView", "Ended");
    return true;
}

void WriteViewFile(jxaccess::JXaccess& access, const std::string& ViewName, const std::string& Filename) {
    const std::string path = ViewFilePath(Filename, ViewNumber(access, ViewName));
    try {
        files::replaceFile(path, ComposeViewFile(CurrentView(), ViewName));
    } catch (const vb::Error& e) {
        throw vb::Error(e.Number(), e.Source(), std::string(kSaveFailed));
    }
}

void DeleteView(const std::string& ViewFile) {
    if (!files::exists(ViewFile)) return;
    TraceModule("DeleteView", ViewFile);
    try {
        files::deleteFile(ViewFile);
    } catch (const vb::Error&) {
        // A file that cannot be deleted stays, as the callers expect.
    }
}

}  // namespace jxselect
