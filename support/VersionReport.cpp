/*
 * Builds the rows of the version report and turns them into clipboard text, CSV and HTML.
 * BuildReportRows needs a ProductFile that is loaded and scanned, and settles texts, mark and
 * colours once, so the output functions work from the rows alone. Cells 0 to 2 hold the expected
 * file, cell 3 the mark, cells 4 and 5 the installed file. The captions in row 0 go into the copy
 * and CSV texts, while the HTML table has its own headings. GenerateHtmlReport sends a page with
 * placeholders to the sink and then has them replaced.
 */
#include "support/VersionReport.h"

#include <utility>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "platform/vb/HtmlEscaping.h"
#include "platform/vb/Strings.h"

namespace support {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kVersionReportNoVersion = "0.0.0.0";
constexpr const char* kNotFound = "File not Found";
constexpr const char* kReportFile = "JXVersionReport";
constexpr const char* kImageName = "tarvenic.gif";

// The background is held twice, as numbers for the grid and as text for the HTML table; 255, 0, 0
// is ff0000. Change both together. An empty fore keeps the grid's text colour.
struct MarkStyle {
    const char* mark;
    Rgb back;
    std::optional<Rgb> fore;
    const char* htmlAttribute;
};
const MarkStyle kOlder{">", {255, 0, 0}, Rgb{255, 255, 255}, " bgcolor =#ff0000"};
const MarkStyle kNewer{"<", {255, 255, 0}, std::nullopt, " bgcolor =#FFFF00"};
const MarkStyle kSame{"=", {0, 255, 0}, std::nullopt, " bgcolor =#00FF00"};
const MarkStyle kMissing{"!", {0, 255, 255}, std::nullopt, " bgcolor =#00FFFF"};

// Captions hold a line break, which would split a line of the copy or CSV text: "Your" and
// "Version" on two lines become "Your Version".
std::string Flat(std::string_view cell) {
    return vb::Replace(cell, kCrLf, " ");
}

ReportRow CaptionRow() {
    ReportRow row;
    row.cells = {
        "Filename", std::string("Tarvenic") + kCrLf + "Version", std::string("Tarvenic") + kCrLf + "Date",
        " ",        std::string("Your") + kCrLf + "Version",     std::string("Your") + kCrLf + "Date"};
    return row;
}

// Fills cells 3 to 5 and the colours. A file that was not found keeps the missing style and is not
// compared, as it has no version or date to compare.
void FormatInstalled(const ProductFile& product, const FileClass& item, ReportRow& row) {
    const MarkStyle* style = &kMissing;
    if (item.Found) {
        row.cells[4] = vb::Trim(item.FileVersion) == kVersionReportNoVersion ? "" : item.FileVersion;
        row.cells[5] = item.Modified;
        int result = product.CompareVersions(item.Filename);
        // A positive result means the listed file is newer, so the installed one is marked older
        // with ">".
        style = result > 0 ? &kOlder : (result < 0 ? &kNewer : &kSame);
    } else {
        row.cells[4] = kNotFound;
    }
    row.cells[3] = style->mark;
    row.back = style->back;
    row.fore = style->fore;
    row.htmlAttribute = style->htmlAttribute;
}

// The count must not be negative, as the cast would turn it into a huge length.
std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

}  // namespace

std::vector<ReportRow> BuildReportRows(const ProductFile& product) {
    std::vector<ReportRow> rows{CaptionRow()};
    for (int n = 1; n <= product.LocalFiles.Count(); ++n) {
        // The same index is used in both lists, which holds because LoadProductFile adds to them
        // in step.
        const FileClass& listed = product.ProductFiles.Item(n);
        ReportRow row;
        row.cells[0] = vb::UCase(listed.Filename);
        std::string version = vb::Trim(listed.FileVersion);
        row.cells[1] = version.empty() || version == kVersionReportNoVersion ? " " : listed.FileVersion;
        row.cells[2] = listed.Modified;
        FormatInstalled(product, product.LocalFiles.Item(n), row);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CopyText(const std::vector<ReportRow>& rows) {
    std::string text;
    for (const ReportRow& row : rows) {
        // Tabs go between cells only, so a row of six cells has five.
        for (std::size_t c = 0; c < row.cells.size(); ++c) text += (c ? "\t" : "") + Flat(row.cells[c]);
        text += kCrLf;
    }
    return text;
}

std::string CsvText(const std::vector<ReportRow>& rows) {
    std::string text;
    for (const ReportRow& row : rows) {
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            text += (c ? ",\"" : "\"") + vb::Replace(Flat(row.cells[c]), "\"", "\"\"") + "\"";
        text += kCrLf;
    }
    return text;
}

bool WriteCsv(const std::vector<ReportRow>& rows, const std::string& path) {
    try {
        // Both the refusal of the target and a failed write throw vb::Error, and the caller sees
        // false for either.
        jxaccess::RefuseOutputFile("Version report", path);
        files::replaceFile(path, CsvText(rows));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

std::string HtmlEscape(std::string_view text) {
    // The general escaping runs first; afterwards it would escape the ampersands of the two
    // entities added here. The apostrophe matters because the image path stands between single
    // quotes.
    return vb::Replace(vb::Replace(vb::HtmlEscaped(text), "'", "&#39;"), "%", "&#37;");
}

std::string ReportTitle(std::string_view product, std::string_view build) {
    return "JXVersion Listing - " + std::string(product) + " Build:" + std::string(build);
}

std::string HtmlTableText(const std::vector<ReportRow>& rows) {
    std::string t = std::string("<TABLE border=1 cellspacing=0 cellpadding=4>") + kCrLf;
    t += Blanks(3) + "<TR>" + kCrLf;
    for (const char* heading : {"Filename</Th>", "Tarvenic Version</Th>", "Tarvenic Date</Th>",
                                "&nbsp; </Th>", "Your Version</Th>", "Your Date</Th>"})
        t += Blanks(6) + "<TH align=center bgcolor=LightGrey >" + heading + kCrLf;
    t += Blanks(3) + "</TR>" + kCrLf;
    // Starts at 1 to pass over the caption row; an empty list gives a table of headings only.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const ReportRow& row = rows[r];
        t += Blanks(3) + "<TR>" + kCrLf;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            // Only cells 4 and 5, the installed version and date, carry the colour attribute.
            t += Blanks(6) + (c < 4 ? std::string("<TD nowrap>") : "<TD nowrap " + row.htmlAttribute + ">") +
                 kCrLf;
            std::string cell = vb::Trim(row.cells[c]);
            bool noVersion = c == 1 && (cell.empty() || cell == kVersionReportNoVersion);
            t += Blanks(c == 5 ? 10 : 9) + (noVersion ? std::string("&nbsp;") : HtmlEscape(row.cells[c])) +
                 kCrLf;
            t += Blanks(6) + "</TD>" + kCrLf;
        }
        t += Blanks(3) + "</TR>" + kCrLf;
    }
    t += std::string("</TABLE>") + kCrLf;
    return t;
}

void GenerateHtmlReport(HtmlReportSink& html, const std::vector<ReportRow>& rows,
                        const ReportHeader& header) {
    // The path is part of the page before the replacements run, so a "%" in it has to be escaped
    // like the inserted texts.
    std::string image = HtmlEscape(header.programFolder + "/" + kImageName);
    const std::pair<int, std::string> lines[] = {
        {0, "<HTML>"},
        {3, "<HEAD>"},
        {6, "<TITLE>%Title%</TITLE>"},
        {3, "</HEAD>"},
        {3, "<BODY bgcolor=White>"},
        {6, "<DIV align=center>"},
        {9, "<IMG src='" + image + "'>"},
        {6, "</DIV>"},
        {6, "<BR>"},
        {6, "<BR>"},
        {6, "<DIV align=center>"},
        {9, "<TABLE width=50%>"},
        {12, "<TR>"},
        {15, "<TD align=center>%User%</TD>"},
        {12, "</TR>"},
        {12, "<TR>"},
        {15, "<TD align=center>%Company%</TD>"},
        {12, "</TR>"},
        {9, "</TABLE>"},
        {9, "<BR>"},
        {9, "<BR>"},
        {9, "%table%"},
        {5, "</DIV>"},
        {3, "</BODY>"},
        {0, "</HTML>"},
    };
    for (const auto& [blanks, text] : lines) html.Send(Blanks(blanks) + text);
    // The lines must be sent first, as the replacements look for placeholders in them. The
    // spelling differs in case, "%table%" in the page and "%Table%" here, so the sink's
    // ReplaceText has to match without regard to case.
    html.ReplaceText("%Table%", HtmlTableText(rows));
    html.ReplaceText("%USER%", HtmlEscape(header.user));
    html.ReplaceText("%COMPANY%", HtmlEscape(header.company));
    html.ReplaceText("%TITLE%", HtmlEscape(ReportTitle(header.product, header.build)));
    html.SetTempFilename(kReportFile);
    html.SendToBrowserMHT();
}

}  // namespace support
