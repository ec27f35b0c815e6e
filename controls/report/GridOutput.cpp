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

// The cell's text up to its first NUL, escaped; "&nbsp;" for an empty one when `orSpace`.
void AppendCellText(std::string& html, const jxgrid::GridModel& grid, int row, int col, bool orSpace) {
    const std::string text = grid.TextMatrix(row, col);
    const std::string_view shown = std::string_view(text).substr(0, text.find('\0'));
    if (shown.empty() && orSpace) {
        html += "&nbsp;";
        return;
    }
    for (char c : shown) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            default: html += c;
        }
    }
}

const char* AlignmentName(int alignment) {
    if (alignment >= 3 && alignment <= 5) return "CENTER";
    if (alignment >= 6 && alignment <= 8) return "RIGHT";
    return "LEFT";
}

// ColorText of the colours a table uses, each worked out once: a report has few.
class ColorTexts {
public:
    const std::string& Of(uint32_t color) {
        if (!known_ || color != color_) {
            color_ = color;
            text_ = ColorText(color);
            known_ = true;
        }
        return text_;
    }

private:
    bool known_ = false;
    uint32_t color_ = 0;
    std::string text_;
};

void Block(std::string& html, const jxgrid::GridModel& grid, int first, int last) {
    html += " <TR><TD ALIGN=LEFT COLSPAN=" + std::to_string(grid.Cols()) + ">";
    for (int r = first; r <= last; ++r) {
        if (grid.RowHidden(r)) continue;
        for (int c = 0; c < grid.Cols(); ++c) {
            html += "<FONT SIZE=4><B>";
            AppendCellText(html, grid, r, c, false);
            html += "</B></FONT> ";
        }
        html += "<BR>\r\n";
    }
    html += "</TR>\r\n";
}

std::string OneLine(std::string text) {
    if (text.find('\0') == std::string::npos && text.find(kCrLf) == std::string::npos) return text;
    return vb::Replace(CutAtNul(text), kCrLf, " ");
}

// vb::Trim without a copy.
void TrimInPlace(std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));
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
    return AlignmentName(alignment);
}

std::string GenerateHTML(const ReportSheet& sheet, const ReportState& state) {
    const auto& grid = sheet.grid;
    const int lastCol = grid.Cols() - 1;
    std::string html = "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n";
    if (state.TitleRowCount > 0) Block(html, grid, 0, state.TitleRowCount - 1);
    const int heading = state.TitleRowCount;
    // Each piece appended in turn: the body has a cell per record and column.
    ColorTexts colors;
    auto cell = [&](const char* open, int r, int c, uint32_t back, const char* close) {
        html += open;
        html += AlignmentName(grid.EffectiveAlignment(r, c));
        html += " BGCOLOR=\"#";
        html += colors.Of(back);
        html += "\">";
        AppendCellText(html, grid, r, c, true);
        html += close;
    };
    if (heading < grid.Rows() && !grid.RowHidden(heading)) {
        html += " <TR>";
        for (int c = 0; c <= lastCol; ++c)
            cell(state.ReportKind == 3 && c == lastCol ? "<TH WIDTH=500 NOWRAP ALIGN=" : "<TH NOWRAP ALIGN=",
                 heading, c, sheet.backColorAlternate, "</TH>");
        html += " </TR>\r\n";
    }
    const int bodyEnd = std::min(grid.Rows() - 1, state.TitleRowCount + state.TableRowCount - 1);
    for (int r = heading + 1; r <= bodyEnd; ++r) {
        if (grid.RowHidden(r)) continue;
        html += " <TR>";
        for (int c = 0; c <= lastCol; ++c)
            cell("<TD NOWRAP ALIGN=", r, c, grid.Format(r, c).backColor, "</TD>");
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
bool HasExponentOrPlus(std::string_view plain) {
    for (char c : plain)
        if (c == 'e' || c == 'E' || c == '+') return true;
    return false;
}

bool IsShortestForm(std::string_view plain) {
    if (!plain.empty() && plain.front() == '-') plain.remove_prefix(1);
    if (HasExponentOrPlus(plain)) return false;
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

// The same decimal value without zeros in front of the whole part or behind the fraction (and
// without a point left bare): "007.100" gives "7.1", "-0.50" gives "-0.5".
std::string WithoutSurplusZeros(std::string_view plain) {
    const bool negative = !plain.empty() && plain.front() == '-';
    if (negative) plain.remove_prefix(1);
    const size_t point = plain.find('.');
    std::string_view whole = plain.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : plain.substr(point + 1);
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    std::string out = negative ? "-" : "";
    out.append(whole.empty() ? std::string_view("0") : whole);
    if (!fraction.empty()) out.append(".").append(fraction);
    return out;
}

}  // namespace

bool CsvNumber(const std::string& text, std::string& shortest) {
    std::string plain = EnglishNumber(text);
    if (plain.empty()) return false;
    if (IsShortestForm(plain)) {
        shortest = std::move(plain);
        return true;
    }
    // Report numbers mostly come padded with zeros ("12.30"): without them they are often the
    // shortest form already, which spares reading and writing the number.
    if (!HasExponentOrPlus(plain)) {
        std::string trimmed = WithoutSurplusZeros(plain);
        if (IsShortestForm(trimmed)) {
            shortest = std::move(trimmed);
            return true;
        }
    }
    double value = 0;
    const char* first = plain.data() + (plain.front() == '+' ? 1 : 0);
    if (std::from_chars(first, plain.data() + plain.size(), value).ec != std::errc()) return false;
    shortest = vb::Trim(vb::NumberToString(value, 15));
    return true;
}

namespace {

// CsvLine into `line`, with `texts` as room for the row's cell texts: a file reuses both.
void FillCsvLine(const jxgrid::GridModel& grid, int row, std::string& line, std::vector<std::string>& texts) {
    // The cells up to the last one that is not blank, each trimmed to one line.
    texts.resize(static_cast<size_t>(grid.Cols()));
    size_t length = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        std::string& text = texts[static_cast<size_t>(c)];
        text = OneLine(grid.TextMatrix(row, c));
        TrimInPlace(text);
        length += text.size() + 3;
    }
    while (!texts.empty() && texts.back().empty()) texts.pop_back();
    line.clear();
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
}

}  // namespace

std::string CsvLine(const jxgrid::GridModel& grid, int row) {
    std::string line;
    std::vector<std::string> texts;
    FillCsvLine(grid, row, line, texts);
    return line;
}

bool WriteCsvFile(const jxgrid::GridModel& grid, const std::string& path, ExportOpenType mode) {
    std::ofstream file(path, std::ios::binary | (mode == ExportOpenAppend ? std::ios::app : std::ios::trunc));
    if (!file) return false;
    const int rows = grid.Rows();
    std::string line;
    std::vector<std::string> texts;
    for (int r = 0; r < rows; ++r) {
        if (grid.RowHidden(r)) continue;
        FillCsvLine(grid, r, line, texts);
        line += kCrLf;
        file.write(line.data(), static_cast<std::streamsize>(line.size()));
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
