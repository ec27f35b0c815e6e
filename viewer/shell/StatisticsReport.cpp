/*
 * Builds a CSV text in memory and writes it to a file the user picks. The list of numeric
 * statistic properties is gathered once and drives both the header line and each field's line, so
 * the columns match. SaveStatisticsReport runs the sequence: path first, then the text, then the
 * file, then the message.
 */
#include "viewer/shell/StatisticsReport.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "viewer/shell/OutputFile.h"
#include "viewer/shell/SaveDialogs.h"

namespace viewer {
namespace {

constexpr const char* kStatisticsReportProgramName = "JX";
constexpr const char* kDialogTitle = "Save Statistics Report As...";
constexpr const char* kDoneTitle = "Statistics Report";
constexpr const char* kNameHeader = "V_Name";
constexpr const char* kSource = "frmMain.SaveStatisticsReport";
constexpr int16_t kReportSelection = 1;

std::string VersionDigits(const ProgramVersion& version) {
    return std::to_string(version.major) + std::to_string(version.minor) + std::to_string(version.revision);
}

// Inner double quotes are doubled before the text is wrapped: 5" pipe becomes "5"" pipe". Text
// without a comma or quote is returned unchanged.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) return text;
    return "\"" + vb::Replace(text, "\"", "\"\"") + "\"";
}

// NullValue marks a statistic that has no value and gives an empty cell, so the column still
// exists. The type is tested first because CDbl raises an error on text that is not a number.
std::string StatisticText(const jxrep::jxStatistic& statistic) {
    const vb::Variant& value = statistic.Value();
    if (value.IsNumericType() && vb::CDbl(value) == jxrep::NullValue) return {};
    return vb::CStr(statistic.FormattedValue());
}

}  // namespace

std::string DefaultStatisticsReportName(const ProgramVersion& version) {
    return "JXV" + VersionDigits(version) + ".CSV";
}

std::string StatisticsReportText(jxrep::JxRepository& repository, const ProgramVersion& version, double now) {
    const vb::Variant when = vb::Variant::FromDate(now);
    // VB formats read mm as the month in a date but as minutes right after hh, so the same letters
    // serve both.
    std::string text = std::string(kStatisticsReportProgramName) + " " + VersionDigits(version) + "," +
                       vb::Format(when, "mm/dd/yyyy") + "," + vb::Format(when, "hh:mm:ss") + "\r\n";
    std::vector<jxrep::jxStatPropPtr> numeric;
    for (const jxrep::jxStatPropPtr& prop : *repository.StatProps())
        if (prop->ValueType() == jxrep::ValueType_Numeric) numeric.push_back(prop);
    text += kNameHeader;
    for (const jxrep::jxStatPropPtr& prop : numeric) text += "," + CsvField(prop->Abbreviation());
    text += "\r\n";
    for (const jxrep::jxDataFieldPtr& field : *repository.Fields()) {
        const jxrep::jxSelectionPtr selection = field->Selections()->Item(kReportSelection);
        // Must come before the values are read below; a field whose statistics are still valid
        // costs no calculation.
        if (selection->Statistics()->StatsInvalid())
            repository.CalcStatistics(static_cast<int16_t>(field->Index()), kReportSelection);
        const jxrep::jxStatisticsPtr& statistics = selection->Statistics();
        // Variable number 3 named Oven_Temp is written as "v3 - Oven Temp".
        text += CsvField("v" + std::to_string(field->VariableNo()) + " - " +
                         vb::Replace(field->FieldName(), "_", " "));
        // Values are looked up by statistic type, not by position, so the order of the columns
        // comes from the list alone.
        for (const jxrep::jxStatPropPtr& prop : numeric)
            text += "," + CsvField(StatisticText(*statistics->Item(prop->StatType())));
        text += "\r\n";
    }
    return text;
}

void SaveStatisticsReport(const ViewerState& viewer, uint64_t owner) {
    const std::string folder = ProgramFolder();
    const std::string path =
        GetSaveReportName(owner, folder, DefaultStatisticsReportName(Version()), kDialogTitle);
    // With no path the work ends here, before any statistics are computed.
    if (path.empty()) return;
    // Built whole before the old report is replaced: a failure leaves that one as it was.
    const std::string text = StatisticsReportText(*viewer.repository, Version(), vb::Now());
    ReplaceOutputFile(path, text, kSource);
    ui::MsgBox("Statistics report written to '" + path + "'", ui::vbInformation, kDoneTitle);
}

}  // namespace viewer
