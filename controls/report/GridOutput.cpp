#include "controls/report/GridOutput.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/report/ReportText.h"
#include "platform/threads/RunAtOnce.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/HtmlEscaping.h"
#include "platform/vb/Strings.h"

namespace jxreport {

namespace {

// The cell's text up to its first NUL, escaped; "&nbsp;" for an empty one when `orSpace`.
void AppendCellText(std::string& html, const jxgrid::GridModel& grid, int row, int col, bool orSpace) {
    // Read where it lies; a virtual row's text is asked for.
    const std::string* stored = grid.StoredText(row, col);
    const std::string asked = stored ? std::string() : grid.TextMatrix(row, col);
    const std::string_view shown = BeforeNul(stored ? *stored : asked);
    if (shown.empty() && orSpace) {
        html += "&nbsp;";
        return;
    }
    vb::AppendHtmlEscaped(html, shown);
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

// Most texts hold neither a NUL nor a CR: one walk tells.
bool IsOneLine(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\0' || c == '\r'; });
}

std::string OneLine(std::string text) {
    if (IsOneLine(text)) return text;
    return vb::Replace(CutAtNul(text), kCrLf, " ");
}

// OneLine of the cell's text, read where it lies when it needs no change; else kept in `scratch`.
std::string_view CellLine(const jxgrid::GridModel& grid, int row, int col, std::string& scratch) {
    const std::string* stored = grid.StoredText(row, col);
    if (stored && IsOneLine(*stored)) return *stored;
    scratch = OneLine(stored ? *stored : grid.TextMatrix(row, col));
    return scratch;
}

// What vb::Trim leaves of the text.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool RightAligned(int alignment) {
    return alignment == jxgrid::gridAlignRightTop || alignment == jxgrid::gridAlignRightCenter ||
           alignment == jxgrid::gridAlignRightBottom;
}

// The text in quotes, each quote inside doubled.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
        out.append(text.substr(0, quote + 1)) += '"';
        text.remove_prefix(quote + 1);
    }
    out.append(text) += '"';
}

bool NeedsQuotes(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '"'; });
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
    std::string html;
    // Room for a cell's markup and a short text in every cell, taken at once: grown piece by piece,
    // a long table would be copied over and over into ever larger new memory.
    constexpr size_t kCellRoom = 64;
    html.reserve(static_cast<size_t>(grid.Rows()) * static_cast<size_t>(grid.Cols()) * kCellRoom);
    html += "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n";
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

enum class EnglishForm { None, Plain, Grouped };

// Sign, digits (with optional "," between groups of three), ".", digits, exponent: whether the
// text is such a number, and whether it has group commas.
EnglishForm ReadEnglishNumber(std::string_view text) {
    size_t i = 0;
    bool grouped = false;
    auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t whole = digits();
    if (whole > 0 && whole <= 3)
        while (i + 3 < text.size() && text[i] == ',' && IsDigit(text[i + 1]) && IsDigit(text[i + 2]) &&
               IsDigit(text[i + 3]) && (i + 4 == text.size() || !IsDigit(text[i + 4]))) {
            ++i;
            grouped = true;
            whole += digits();
        }
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole + fraction == 0) return EnglishForm::None;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return EnglishForm::None;
    }
    if (i != text.size()) return EnglishForm::None;
    return grouped ? EnglishForm::Grouped : EnglishForm::Plain;
}

// A number's text without its group commas, the only commas a number takes.
std::string WithoutGroups(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != ',') plain += c;
    return plain;
}

}  // namespace

std::string EnglishNumber(std::string_view text) {
    switch (ReadEnglishNumber(text)) {
        case EnglishForm::Plain: return std::string(text);
        case EnglishForm::Grouped: return WithoutGroups(text);
        default: return "";
    }
}

namespace {

bool HasExponentOrPlus(std::string_view plain) {
    for (char c : plain)
        if (c == 'e' || c == 'E' || c == '+') return true;
    return false;
}

// A decimal number's sign and digits without zeros in front of the whole part or behind the
// fraction: "007.100" gives 7 and 1, "-0.50" gives -, 0 and 5, ".5" gives 0 and 5.
struct Decimal {
    bool negative = false;
    std::string_view whole, fraction;

    // Of a number as EnglishNumber gives it, without exponent or plus sign.
    explicit Decimal(std::string_view plain) {
        negative = !plain.empty() && plain.front() == '-';
        if (negative) plain.remove_prefix(1);
        const size_t point = plain.find('.');
        whole = plain.substr(0, point);
        if (point != std::string_view::npos) fraction = plain.substr(point + 1);
        while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
        if (whole.empty()) whole = "0";
        while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    }

    // True when these digits are the text CStr gives the value: at most 15 digits (which every
    // double keeps exactly), and within the range CStr writes without an exponent.
    bool IsShortestForm() const {
        if (whole.size() + fraction.size() > 15) return false;
        if (whole != "0") return true;
        if (fraction.empty()) return false;  // zero, which CStr writes without a sign
        return fraction.find_first_not_of('0') <= 3;
    }

    void AppendTo(std::string& text) const {
        if (negative) text += '-';
        text.append(whole);
        if (!fraction.empty()) (text += '.').append(fraction);
    }
};

// The shortest form of a right-aligned text that is a number by English rules, appended to `out`;
// false, with nothing appended, for any other text.
bool AppendCsvNumber(std::string& out, std::string_view text) {
    const EnglishForm form = ReadEnglishNumber(text);
    if (form == EnglishForm::None) return false;
    // Most numbers have no group commas, and are read where they stand.
    const std::string grouped = form == EnglishForm::Grouped ? WithoutGroups(text) : std::string();
    const std::string_view plain = form == EnglishForm::Grouped ? std::string_view(grouped) : text;
    // Report numbers are mostly in their shortest form once the zeros padding them ("12.30") are
    // left off, which spares reading and writing the number.
    if (!HasExponentOrPlus(plain)) {
        const Decimal decimal(plain);
        if (decimal.IsShortestForm()) {
            decimal.AppendTo(out);
            return true;
        }
    }
    double value = 0;
    const char* first = plain.data() + (plain.front() == '+' ? 1 : 0);
    if (std::from_chars(first, plain.data() + plain.size(), value).ec != std::errc()) return false;
    out += vb::Trim(vb::NumberToString(value, 15));
    return true;
}

}  // namespace

bool CsvNumber(std::string_view text, std::string& shortest) {
    std::string number;
    if (!AppendCsvNumber(number, text)) return false;
    shortest = std::move(number);
    return true;
}

namespace {

// CsvLine into `line`, whose room a file reuses: the cells up to the last one that is not blank,
// each on one line and trimmed.
void FillCsvLine(const jxgrid::GridModel& grid, int row, std::string& line) {
    line.clear();
    size_t kept = 0;  // the length up to the last cell that is not blank
    std::string scratch;
    for (int c = 0; c < grid.Cols(); ++c) {
        const std::string_view text = Trimmed(CellLine(grid, row, c, scratch));
        if (c > 0) line += ',';
        const bool right = RightAligned(grid.EffectiveAlignment(row, c));
        if (!(right && !text.empty() && AppendCsvNumber(line, text))) {
            if (!right || NeedsQuotes(text))
                AppendQuoted(line, text);
            else
                line += text;
        }
        if (!text.empty()) kept = line.size();
    }
    line.resize(kept);
}

}  // namespace

std::string CsvLine(const jxgrid::GridModel& grid, int row) {
    std::string line;
    FillCsvLine(grid, row, line);
    return line;
}

namespace {

// Rows a thread takes at least, and at most at a time, when a file's lines are made on several.
constexpr int64_t kCsvRowsPerThread = 4096;
constexpr int64_t kCsvRowsPerBlock = 16384;

// The CSV lines of the shown rows first..last, each with its line end, appended to `text`.
void AppendCsvLines(const jxgrid::GridModel& grid, int first, int last, std::string& text) {
    std::string line;
    for (int r = first; r <= last; ++r) {
        if (grid.RowHidden(r)) continue;
        FillCsvLine(grid, r, line);
        (text += line) += kCrLf;
    }
}

}  // namespace

bool WriteCsvFile(const jxgrid::GridModel& grid, const std::string& path, ExportOpenType mode) {
    std::ofstream file(path, std::ios::binary | (mode == ExportOpenAppend ? std::ios::app : std::ios::trunc));
    if (!file) return false;
    // A long grid's lines are made a block of rows per thread, a few blocks at a time so that the
    // file's text is never held whole, and written block after block. Rows a data source gives are
    // asked for on the calling thread only.
    const int64_t rows = grid.Rows();
    const size_t threads =
        grid.DataSource() ? 1 : jxthreads::ThreadsFor(rows, kCsvRowsPerThread, kMostReportThreads);
    const auto blockCount = static_cast<int64_t>(threads);
    std::vector<std::string> blocks(threads);
    std::vector<std::exception_ptr> errors(threads);
    for (int64_t start = 0; start < rows; start += blockCount * kCsvRowsPerBlock) {
        const int64_t count = std::min(rows - start, blockCount * kCsvRowsPerBlock);
        jxthreads::RunAtOnce(threads, [&](size_t b) {
            const auto block = static_cast<int64_t>(b);
            blocks[b].clear();
            try {
                AppendCsvLines(grid, static_cast<int>(start + count * block / blockCount),
                               static_cast<int>(start + count * (block + 1) / blockCount) - 1, blocks[b]);
            } catch (...) {
                errors[b] = std::current_exception();
            }
        });
        for (size_t b = 0; b < threads; ++b) {
            file.write(blocks[b].data(), static_cast<std::streamsize>(blocks[b].size()));
            if (!file) return false;
            if (errors[b]) std::rethrow_exception(errors[b]);
        }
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
