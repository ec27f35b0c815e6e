#pragma once
// The version report's rows (texts, comparison marks and colours) and the texts made from them:
// the clipboard copy, the CSV file and the HTML report.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/ProductFile.h"

namespace support {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct ReportRow {
    std::array<std::string, 6> cells;
    // Colours of the installed version and date; nothing keeps the grid's own.
    std::optional<Rgb> back;
    std::optional<Rgb> fore;
    std::string htmlAttribute;  // " bgcolor =#ff0000" and the like; "" for the caption row
};

// Row 0 holds the captions, then one row per listed file in list order.
std::vector<ReportRow> BuildReportRows(const ProductFile& product);

std::string CopyText(const std::vector<ReportRow>& rows);
std::string CsvText(const std::vector<ReportRow>& rows);
// Replaces the file with the CSV text; false when it could not be written.
bool WriteCsv(const std::vector<ReportRow>& rows, const std::string& path);

// Text made safe to insert into the page: markup characters as entities, "%" as "&#37;" so no
// inserted text can hold a placeholder.
std::string HtmlEscape(std::string_view text);
std::string ReportTitle(std::string_view product, std::string_view build);

// The members of the tool library's HTML buffer the report uses.
class HtmlReportSink {
public:
    virtual ~HtmlReportSink() = default;
    virtual void Send(const std::string& line) = 0;
    virtual void ReplaceText(const std::string& from, const std::string& to) = 0;
    virtual void SetTempFilename(const std::string& name) = 0;
    virtual void SendToBrowserMHT() = 0;
};

struct ReportHeader {
    std::string product, build, user, company, programFolder;
};

std::string HtmlTableText(const std::vector<ReportRow>& rows);
void GenerateHtmlReport(HtmlReportSink& html, const std::vector<ReportRow>& rows, const ReportHeader& header);

}  // namespace support
