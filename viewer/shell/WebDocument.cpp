/*
 * Produces the HTML pieces that fill a web page template and finds the template itself. For the
 * log sheet, LogSheetHtml works out once which fields are numeric, HeaderRows writes three heading
 * rows from that, and AppendCell adds the data cells to one growing string. WebFilterText and
 * WebPictureTag make the other markup. WebTokens then pairs each placeholder with its text,
 * escaping plain values and passing finished markup through.
 */
#include "viewer/shell/WebDocument.h"

#include <unordered_map>

#include "charts/chart_module/Scale.h"
#include "engine/Filter.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/HtmlEscaping.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/Options.h"

namespace viewer {
namespace {

using vb::HtmlEscaped;

constexpr const char* kCrLf = "\r\n";
constexpr const char* kBlank = "&nbsp;";
constexpr const char* kProgramTemplate = "JX.HTM";
constexpr const char* kTemplateExtension = ".HTM";
constexpr const char* kCompanySetting = "Company";
constexpr const char* kUserNameSetting = "UserName";
constexpr int16_t kTargetSelection = 2;
constexpr int16_t kColorSelection = 2;

struct ScreenPage {
    int32_t screen;
    const char* name;
    bool picture;
};
// Looked up by the screen number, not by position: 6 has no row, so that number gives an empty
// name and counts as no picture.
constexpr ScreenPage kScreens[] = {{0, "Log Sheet", false},       {1, "Prioritize Chart", true},
                                   {2, "Control Chart", true},    {3, "Relationship Chart", true},
                                   {4, "Comparison Chart", true}, {5, "Report", false},
                                   {7, "Summary Screen", true},   {8, "Trieto Chart", true}};

const ScreenPage* PageOf(int32_t screen) {
    for (const ScreenPage& page : kScreens)
        if (page.screen == screen) return &page;
    return nullptr;
}

// The file of that name in the folder, found in any letter case; "" when there is none.
std::string FileInFolder(const std::string& folder, const std::string& name) {
    // Folder and name are joined as they stand, so the folder must already end in its separator.
    const std::vector<std::string> found = files::FindFiles(folder + name, files::EntryKind::Files);
    return found.empty() ? std::string() : folder + found.front();
}

std::string FolderWithoutSeparator(const std::string& path) {
    std::string folder = files::FolderOf(path);
    if (!folder.empty() && files::IsSeparator(folder.back())) folder.pop_back();
    return folder;
}

// A comparison made of operator signs alone ("<", ">=", "<>") cannot open a tag and is written as
// the view shows it; any other text is escaped.
std::string ComparisonText(const std::string& condition) {
    // ">=" is returned as it is, while a word such as LIKE goes through the escaping. An empty
    // condition also comes back unchanged.
    return condition.find_first_not_of("<>=! ") == std::string::npos ? condition : HtmlEscaped(condition);
}

// A fixed target shows one decimal more than the field: with 2 decimals, 12.5 becomes 12.500. A
// calculated target is the average of selection 2, read as it stands without calculating it here.
// Any other limit type gives a blank cell.
std::string TargetText(jxrep::jxDataField& field) {
    const jxrep::jxChartLimitsPtr& limits = field.Limits();
    if (limits->TGTType() == jxrep::JXLT_FIXED)
        return HtmlEscaped(vb::FormatNumber(vb::Variant(limits->TGT()), field.Decimals() + 1));
    if (limits->TGTType() == jxrep::JXLT_CALCULATED) {
        const jxrep::jxSelectionPtr selection = field.Selections()->Item(kTargetSelection);
        return HtmlEscaped(vb::CStr(selection->Statistics()->Item(jxrep::DST_AVERAGE)->FormattedValue()));
    }
    return kBlank;
}

// Fills the three rows side by side in one pass over the fields, so they have the same number of
// cells. The flags must hold one entry per field, in field order.
std::string HeaderRows(jxrep::JxRepository& repository, const std::vector<bool>& numeric) {
    const jxrep::jxChartColorsPtr& colors = repository.ApplicationColors();
    const std::string head = GetHtmlColor(colors->StandardHeadColor());
    const std::string target = GetHtmlColor(colors->TargetColor());
    std::string names = "<tr>", targets = "<tr>", numbers = "<tr>";
    int32_t position = 0;
    for (const jxrep::jxDataFieldPtr& field : *repository.Fields()) {
        ++position;
        // The underscore becomes a line break in the source, which HTML treats as a blank, so the
        // browser can wrap a long name there.
        names += "<td align=center valign=top bgcolor=" + head + "><b>" +
                 vb::Replace(HtmlEscaped(field->FieldName()), "_", kCrLf) + "</b></td>";
        const bool numericTarget = numeric[static_cast<size_t>(position - 1)];
        targets += "<td nowrap align=center valign=middle bgcolor=" + head + "><font color=" + target +
                   "><b>" + (numericTarget ? TargetText(*field) : std::string(kBlank)) + "</b></font></td>";
        // The first two columns show the date and time formats in place of a number; numbering
        // still counts them, so the third column is "v3".
        const std::string label = position == 1   ? HtmlEscaped(repository.DateFormat())
                                  : position == 2 ? HtmlEscaped(repository.TimeFormat())
                                                  : "v" + std::to_string(position);
        numbers += "<td nowrap align=center valign=center bgcolor=" + head + "><b>" + label + "</b></td>";
    }
    return names + "</tr>" + kCrLf + targets + "</tr>" + kCrLf + numbers + "</tr>" + kCrLf;
}

// The colour texts of the cells; a log sheet uses few colours, so each is written once.
class CellColors {
public:
    // The returned reference stays valid when later colours are added, because an unordered_map
    // does not move its elements when it grows.
    const std::string& Text(int32_t color) {
        auto found = texts_.find(color);
        if (found == texts_.end()) found = texts_.emplace(color, GetHtmlColor(color)).first;
        return found->second;
    }

private:
    std::unordered_map<int32_t, std::string> texts_;
};

// Classic cells and text cells put the colour on the letters. In the other style a numeric cell
// uses it as the background under black letters, or has no background of its own when the colour
// is 0.
void AppendCell(std::string& html, CellColors& colors, const std::string& text, int32_t color, bool numeric,
                bool classic) {
    // Zero is left out of the fading because the branches below read it as "no colour" for numeric
    // cells.
    if (!classic && color != 0) color = GetFadedColor(color);
    if (!numeric || classic) {
        html += numeric ? "<td nowrap align=right><font color=" : "<td nowrap align=left><font color=";
        html += colors.Text(color);
        html += "><b>";
    } else if (color != 0) {
        html += "<td nowrap align=right bgcolor=";
        html += colors.Text(color);
        html += "><font color=#000000><b>";
    } else {
        html += "<td nowrap align=right><font color=#000000><b>";
    }
    // An empty text still gets a non-breaking blank, so the cell has content. Text without any of
    // the four special characters is appended directly, which spares a call for ordinary numbers.
    if (text.empty())
        html += kBlank;
    else if (text.find_first_of("&<>\"") == std::string::npos)
        html += text;
    else
        html += HtmlEscaped(text);
    html += "</b></font></td>";
}

}  // namespace

std::string WebScreenName(int32_t screen) {
    const ScreenPage* page = PageOf(screen);
    return page ? page->name : "";
}

bool IsPictureScreen(int32_t screen) {
    const ScreenPage* page = PageOf(screen);
    return page && page->picture;
}

std::string WebFilterText(const std::string& begin, const std::string& end, const jxaccess::Filter& filter,
                          const std::function<std::string(int16_t)>& fieldName) {
    // The first two conditions are the view's date and time range, written on the first line.
    constexpr int32_t kFirstOwnCondition = 3;
    std::string text = "WHERE [Date] BETWEEN '" + HtmlEscaped(begin) + "' AND '" + HtmlEscaped(end) + "'";
    int32_t place = 0;
    for (const jxaccess::FilterDataPtr& condition : filter) {
        // The counter moves on for skipped conditions too, so the third condition is the first one
        // written.
        if (++place < kFirstOwnCondition) continue;
        text += "<BR>";
        text += kCrLf;
        // A condition without a connective is written with AND, since it follows the date range
        // line. A third condition Temp > 5 therefore reads AND [Temp] > '5'.
        if (condition->AndOr() == jxaccess::Logic_NONE || condition->AndOr() == jxaccess::Logic_AND)
            text += "AND ";
        else if (condition->AndOr() == jxaccess::Logic_OR)
            text += "OR ";
        // Two blanks stand in for a missing parenthesis, keeping the source text aligned.
        text += condition->ParBeg() == "(" ? "( " : "  ";
        text += "[" + HtmlEscaped(fieldName(condition->FieldNo())) + "]";
        text += " " + ComparisonText(condition->Condition()) + " ";
        text += "'" + HtmlEscaped(condition->Value()) + "'";
        text += " " + HtmlEscaped(condition->ParEnd());
    }
    return text;
}

std::string WebTemplateFile(const std::string& applicationFile, const std::string& programFolder) {
    const std::string base = StripAppExtension(applicationFile);
    const std::string own =
        FileInFolder(files::FolderOf(base), vb::UCase(files::FileNameOf(base)) + kTemplateExtension);
    if (!own.empty()) return own;
    return FileInFolder(files::WithTrailingSeparator(programFolder), kProgramTemplate);
}

void InstallWebTemplate(const std::string& shippedText, const std::string& programFolder) {
    const std::string folder = files::WithTrailingSeparator(programFolder);
    // A template already there is left alone, even one whose name differs in letter case, so a
    // customised page is not overwritten.
    if (files::exists(folder + kProgramTemplate) || !FileInFolder(folder, kProgramTemplate).empty()) return;
    try {
        files::WriteAllBytes(folder + kProgramTemplate, shippedText);
    } catch (const std::exception&) {
        // Without it the page is empty, as without any template.
    }
}

// The path sits inside a quoted attribute and is therefore escaped; the sizes are plain numbers
// and need no quotes.
std::string WebPictureTag(const std::string& path, int32_t width, int32_t height) {
    return "<img src=\"" + HtmlEscaped(path) + "\" WIDTH=" + std::to_string(width) +
           " HEIGHT=" + std::to_string(height) + ">";
}

std::string LogSheetHtml(jxrep::JxRepository& repository, int32_t widthPixels, bool classicColors) {
    const int32_t records = repository.RecordCount();
    const int32_t fields = repository.Fields()->Count();
    // Positions here start at 0 while records and fields count from 1, hence the field - 1 when a
    // flag is read. Deciding this once per field avoids repeating the test for every record.
    std::vector<bool> numeric;
    numeric.reserve(static_cast<size_t>(fields));
    for (const jxrep::jxDataFieldPtr& field : *repository.Fields())
        numeric.push_back(jxcharts::IsNumericField(field->FieldType()));
    std::string html = "<table width=" + std::to_string(widthPixels) + " rows=" + std::to_string(records) +
                       " cols=" + std::to_string(fields) + " cellpadding=4 cellspacing=0 border=1 bgcolor=" +
                       GetHtmlColor(repository.ApplicationColors()->StandardBackColor()) + ">";
    html += HeaderRows(repository, numeric);
    // About the size of a coloured numeric cell, so the text grows seldom.
    constexpr size_t kCellBytes = 80;
    // The casts come before the multiplication: 100000 records with 300 fields need about 2.4
    // billion bytes, more than a 32-bit int holds. The extra field per record leaves room for the
    // row tags.
    html.reserve(html.size() + static_cast<size_t>(records) * static_cast<size_t>(fields + 1) * kCellBytes);
    CellColors colors;
    // With no records the loop does not run and the table consists of its heading rows.
    for (int32_t record = 1; record <= records; ++record) {
        html += "<tr>";
        for (int32_t field = 1; field <= fields; ++field)
            AppendCell(html, colors, repository.GetFormattedData(record, field),
                       repository.GetValueColor(record, field, kColorSelection),
                       numeric[static_cast<size_t>(field - 1)], classicColors);
        html += "</tr>";
        html += kCrLf;
    }
    return html + "</table>" + kCrLf;
}

// The screen name, screen data and filter are inserted unescaped, so the caller must supply them
// as finished HTML. An empty view name gives an empty text instead of a bare pair of brackets.
std::vector<std::pair<std::string, std::string>> WebTokens(const WebPageValues& values) {
    // %TemplateFile% and %TemplatePath% are filled from the application file, not from the HTML
    // template. The program folder gets a trailing separator before its folder part is taken, so
    // that its last name is not mistaken for a file and cut off.
    return {{"%TemplateTitle%", HtmlEscaped(values.title)},
            {"%ViewName%", values.viewName.empty() ? "" : "[" + HtmlEscaped(values.viewName) + "]"},
            {"%ScreenName%", values.screenName},
            {"%ScreenData%", values.screenData},
            {"%TemplateFile%", HtmlEscaped(files::FileNameOf(values.applicationFile))},
            {"%TemplatePath%", HtmlEscaped(FolderWithoutSeparator(values.applicationFile))},
            {"%AppPath%",
             HtmlEscaped(FolderWithoutSeparator(files::WithTrailingSeparator(values.programFolder)))},
            {"%Version%", HtmlEscaped(values.version)},
            {"%Company%", HtmlEscaped(values.company)},
            {"%UserName%", HtmlEscaped(values.userName)},
            {"%SystemDate%", HtmlEscaped(values.date)},
            {"%SystemTime%", HtmlEscaped(values.time)},
            {"%Filter%", values.filter}};
}

std::string WebCompanySetting() {
    return ReadTextOption(kCompanySetting);
}

std::string WebUserNameSetting() {
    return ReadTextOption(kUserNameSetting);
}

}  // namespace viewer
