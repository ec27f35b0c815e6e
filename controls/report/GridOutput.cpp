#include "controls/report/GridOutput.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/report/ReportText.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxreport {

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string CellText(const jxgrid::GridModel& grid, int row, int col) {
    return Escaped(CutAtNul(grid.TextMatrix(row, col)));
}

std::string OrSpace(const std::string& text) {
    return text.empty() ? "&nbsp;" : text;
}

void Block(std::string& html, const jxgrid::GridModel& grid, int first, int last) {
    html += " <TR><TD ALIGN=LEFT COLSPAN=" + std::to_string(grid.Cols()) + ">";
    for (int r = first; r <= last; ++r) {
        if (grid.RowHidden(r)) continue;
        for (int c = 0; c < grid.Cols(); ++c)
            html += "<FONT SIZE=4><B>" + CellText(grid, r, c) + "</B></FONT> ";
        html += "<BR>\r\n";
    }
    html += "</TR>\r\n";
}

std::string OneLine(std::string text) {
    if (text.find('\0') == std::string::npos && text.find(kCrLf) == std::string::npos) return text;
    return vb::Replace(CutAtNul(text), kCrLf, " ");
}

bool RightAligned(int alignment) {
    return alignment == jxgrid::gridAlignRightTop || alignment == jxgrid::gridAlignRightCenter ||
           alignment == jxgrid::gridAlignRightBottom;
}

// The text in quotes, each quote inside doubled.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string ColorText(uint32_t color) {
    if (color == 0) return "FFFFFF";
    int32_t v = static_cast<int32_t>(color);
    int32_t parts[3];
    for (int32_t& part : parts) {
        part = v % 256;
        v = (v - part) / 256;
    }
    std::string text;
    char buffer[8];
    for (int32_t part : parts) {
        std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(static_cast<uint16_t>(part)));
        text += std::string(buffer).substr(2);
    }
    return text;
}

std::string AlignmentWord(int alignment) {
    if (alignment >= 0 && alignment <= 2) return "LEFT";
    if (alignment >= 3 && alignment <= 5) return "CENTER";
    if (alignment >= 6 && alignment <= 8) return "RIGHT";
    return "LEFT";
}

std::string GenerateHTML(const ReportSheet& sheet, const ReportState& state) {
    const auto& grid = sheet.grid;
    const int lastCol = grid.Cols() - 1;
    std::string html = "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n";
    if (state.TitleRowCount > 0) Block(html, grid, 0, state.TitleRowCount - 1);
    const int heading = state.TitleRowCount;
    if (heading < grid.Rows() && !grid.RowHidden(heading)) {
        html += " <TR>";
        for (int c = 0; c <= lastCol; ++c) {
            html +=
                state.ReportKind == 3 && c == lastCol ? "<TH WIDTH=500 NOWRAP ALIGN=" : "<TH NOWRAP ALIGN=";
            html += AlignmentWord(grid.EffectiveAlignment(heading, c)) + " BGCOLOR=\"#" +
                    ColorText(sheet.backColorAlternate) + "\">" + OrSpace(CellText(grid, heading, c)) +
                    "</TH>";
        }
        html += " </TR>\r\n";
    }
    const int bodyEnd = std::min(grid.Rows() - 1, state.TitleRowCount + state.TableRowCount - 1);
    for (int r = heading + 1; r <= bodyEnd; ++r) {
        if (grid.RowHidden(r)) continue;
        html += " <TR>";
        for (int c = 0; c <= lastCol; ++c)
            html += "<TD NOWRAP ALIGN=" + AlignmentWord(grid.EffectiveAlignment(r, c)) + " BGCOLOR=\"#" +
                    ColorText(grid.Format(r, c).backColor) + "\">" + OrSpace(CellText(grid, r, c)) + "</TD>";
        html += " </TR>\r\n";
    }
    const int footer = state.TitleRowCount + state.TableRowCount;
    if (footer < grid.Rows()) Block(html, grid, footer, grid.Rows() - 1);
    html += "</TABLE>";
    return html;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Sign, digits (with optional "," between groups of three), ".", digits, exponent; the text
// without its group commas, or "" when it is no number.
std::string EnglishNumber(const std::string& text) {
    size_t i = 0;
    std::string plain;
    plain.reserve(text.size());
    auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && IsDigit(text[i])) plain += text[i++];
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    size_t whole = digits();
    if (whole > 0 && whole <= 3)
        while (i + 3 < text.size() && text[i] == ',' && IsDigit(text[i + 1]) && IsDigit(text[i + 2]) &&
               IsDigit(text[i + 3]) && (i + 4 == text.size() || !IsDigit(text[i + 4]))) {
            ++i;
            whole += digits();
        }
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        fraction = digits();
    }
    if (whole + fraction == 0) return "";
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        if (digits() == 0) return "";
    }
    return i == text.size() ? plain : "";
}

namespace {

// True when `plain` (a number as EnglishNumber gives it) is already the text CStr gives its value:
// no exponent or plus sign, no leading or trailing zeros, at most 15 digits (which every double
// keeps exactly), and within the range CStr writes without an exponent.
bool IsShortestForm(std::string_view plain) {
    if (!plain.empty() && plain.front() == '-') plain.remove_prefix(1);
    if (plain.find_first_of("eE+") != std::string_view::npos) return false;
    const size_t point = plain.find('.');
    const std::string_view whole = plain.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : plain.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return false;
    if (!fraction.empty() && fraction.back() == '0') return false;
    if (whole.size() + fraction.size() > 15) return false;
    if (whole != "0") return whole.front() != '0';
    if (fraction.empty()) return false;  // zero, which CStr writes without a sign
    return fraction.find_first_not_of('0') <= 3;
}

}  // namespace

bool CsvNumber(const std::string& text, std::string& shortest) {
    std::string plain = EnglishNumber(text);
    if (plain.empty()) return false;
    if (IsShortestForm(plain)) {
        shortest = std::move(plain);
        return true;
    }
    double value = 0;
    const char* first = plain.data() + (plain.front() == '+' ? 1 : 0);
    if (std::from_chars(first, plain.data() + plain.size(), value).ec != std::errc()) return false;
    shortest = vb::Trim(vb::NumberToString(value, 15));
    return true;
}

std::string CsvLine(const jxgrid::GridModel& grid, int row) {
    // The cells up to the last one that is not blank, each trimmed to one line.
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(grid.Cols()));
    size_t length = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        texts.push_back(vb::Trim(OneLine(grid.TextMatrix(row, c))));
        length += texts.back().size() + 3;
    }
    while (!texts.empty() && texts.back().empty()) texts.pop_back();
    std::string line;
    line.reserve(length);
    std::string number;
    for (size_t c = 0; c < texts.size(); ++c) {
        const std::string& text = texts[c];
        if (c > 0) line += ',';
        if (!RightAligned(grid.EffectiveAlignment(row, static_cast<int>(c))))
            AppendQuoted(line, text);
        else if (!text.empty() && CsvNumber(text, number))
            line += number;
        else if (text.find_first_of(",\"") != std::string::npos)
            AppendQuoted(line, text);
        else
            line += text;
    }
    return line;
}

bool WriteCsvFile(const jxgrid::GridModel& grid, const std::string& path, ExportOpenType mode) {
    std::ofstream file(path, std::ios::binary | (mode == ExportOpenAppend ? std::ios::app : std::ios::trunc));
    if (!file) return false;
    const int rows = grid.Rows();
    for (int r = 0; r < rows; ++r) {
        if (grid.RowHidden(r)) continue;
        file << CsvLine(grid, r) << kCrLf;
        if (!file) return false;
    }
    file.close();
    return !file.fail();
}

std::string CopyText(const jxgrid::GridModel& grid) {
    std::string text;
    const int rows = grid.Rows();
    for (int r = 0; r < rows; ++r) {
        if (grid.RowHidden(r)) continue;
        int last = -1;
        for (int c = grid.Cols() - 1; c >= 0 && last < 0; --c)
            if (!CutAtNul(grid.TextMatrix(r, c)).empty()) last = c;
        for (int c = 0; c <= last; ++c) text += (c > 0 ? "\t" : "") + OneLine(grid.TextMatrix(r, c));
        text += kCrLf;
    }
    return text;
}

}  // namespace jxreport
