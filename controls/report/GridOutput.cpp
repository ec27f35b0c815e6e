#include "controls/report/GridOutput.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/report/ReportText.h"
#include "engine/MemberTargets.h"
#include "platform/fs/PathLock.h"
#include "platform/threads/RunAtOnce.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/HtmlEscaping.h"
#include "platform/vb/Strings.h"

namespace jxreport {

namespace {

// Whether a character is a NUL or one the page takes as markup.
bool CutOrEscaped(char c) {
    return c == '\0' || c == '&' || c == '<' || c == '>' || c == '"';
}

// The cell's text up to its first NUL, escaped; "&nbsp;" for an empty one when `orSpace`.
void AppendCellText(std::string& html, const jxgrid::GridModel& grid, int row, int col, bool orSpace) {
    // Read where it lies; a virtual row's text is asked for.
    const std::string* stored = grid.StoredText(row, col);
    const std::string asked = stored ? std::string() : grid.TextMatrix(row, col);
    const std::string_view text = stored ? *stored : asked;
    // Most texts go into the page as they are: one walk tells.
    const bool plain = std::none_of(text.begin(), text.end(), CutOrEscaped);
    const std::string_view shown = plain ? text : BeforeNul(text);
    if (shown.empty() && orSpace) {
        html += "&nbsp;";
        return;
    }
    if (plain)
        html += shown;
    else
        vb::AppendHtmlEscaped(html, shown);
}

// EffectiveAlignment of the cells of a table read row by row: a cell's own alignment applies, else
// the one its column gives its fixed or its other cells, read once for each.
class Alignments {
public:
    explicit Alignments(const jxgrid::GridModel& grid)
        : grid_(grid), columns_(2 * static_cast<size_t>(grid.Cols()), kUnread) {}
    int Of(int row, int col, const jxgrid::CellFormat& format) {
        if (format.alignment != jxgrid::kAlignmentUnset) return format.alignment;
        int& known = columns_[2 * static_cast<size_t>(col) + (grid_.IsFixed(row, col) ? 1 : 0)];
        if (known == kUnread) known = grid_.EffectiveAlignment(row, col);
        return known;
    }

private:
    static constexpr int kUnread = -2;
    const jxgrid::GridModel& grid_;
    std::vector<int> columns_;
};

const char* AlignmentName(int alignment) {
    if (alignment >= 3 && alignment <= 5) return "CENTER";
    if (alignment >= 6 && alignment <= 8) return "RIGHT";
    return "LEFT";
}

// A cell's markup before its text: `tag` (up to its alignment), the alignment word and the colour.
std::string CellOpening(std::string_view tag, int alignment, uint32_t color) {
    std::string opening(tag);
    ((opening += AlignmentName(alignment)) += " BGCOLOR=\"#") += ColorText(color);
    return opening += "\">";
}

// The body cells' openings, worked out again only when a column's alignment or colour changes: a
// report has few.
class BodyOpenings {
public:
    explicit BodyOpenings(int cols) : columns_(static_cast<size_t>(cols)) {}
    const std::string& Of(int col, int alignment, uint32_t color) {
        Known& known = columns_[static_cast<size_t>(col)];
        const char* name = AlignmentName(alignment);
        if (known.text.empty() || known.name != name || known.color != color) {
            known.name = name;
            known.color = color;
            known.text = CellOpening("<TD NOWRAP ALIGN=", alignment, color);
        }
        return known.text;
    }

private:
    struct Known {
        const char* name = nullptr;
        uint32_t color = 0;
        std::string text;
    };
    std::vector<Known> columns_;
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

namespace {

// Rows a thread makes the output of at a time, and at least as many rows as each thread must have
// to pay for starting it.
constexpr int kRowsPerRun = 1024;
constexpr int64_t kRowsPerThread = 4096;

// The threads a grid's rows are turned into output on: rows a data source gives are asked for on
// the calling thread only.
size_t OutputThreads(const jxgrid::GridModel& grid, int64_t rows) {
    return grid.DataSource() ? 1 : jxthreads::ThreadsFor(rows, kRowsPerThread, kMostReportThreads);
}

// make(from, to, text) appends the output of rows from..to for the runs of kRowsPerRun of rows
// first..last, `runsAtOnce` runs at a time on `threads` threads, each thread taking the next run
// left (a thread the machine holds up holds up no other). take(text) is given each run's text in
// row order on the calling thread, as soon as the runs before it have been taken: while the other
// threads make the runs after it. False from take ends the walk with false. A run that raises
// keeps what it made before; its error is raised once take has had that.
template <class Make, class Take>
bool RowRunsInOrder(int first, int last, size_t threads, size_t runsAtOnce, const Make& make,
                    const Take& take) {
    if (last < first) return true;
    const int64_t runs = (int64_t{last} - first) / kRowsPerRun + 1;
    // Each run on cache lines of its own: threads growing neighbouring texts would share one.
    struct alignas(64) Run {
        std::string text;
        std::exception_ptr error;
        std::atomic<bool> made = false;
    };
    std::vector<Run> held(std::min(static_cast<size_t>(runs), runsAtOnce));
    for (int64_t start = 0; start < runs; start += static_cast<int64_t>(held.size())) {
        const auto count = static_cast<size_t>(std::min(runs - start, static_cast<int64_t>(held.size())));
        for (size_t i = 0; i < count; ++i) held[i].made = false;
        std::atomic<size_t> next = 0;
        // The calling thread's part: the made runs taken in order until one ends the walk, after
        // which no thread starts another run.
        size_t taken = 0;
        bool refused = false;
        std::exception_ptr takeError;
        auto ended = [&] { return refused || takeError || (taken > 0 && held[taken - 1].error); };
        auto takeMade = [&] {
            while (!ended() && taken < count && held[taken].made.load(std::memory_order_acquire)) {
                try {
                    refused = !take(held[taken++].text);
                } catch (...) {
                    takeError = std::current_exception();
                }
                if (ended()) next = count;
            }
        };
        jxthreads::RunAtOnce(std::min(threads, count), [&](size_t part) {
            for (size_t i = next++; i < count; i = next++) {
                const int64_t from = first + (start + static_cast<int64_t>(i)) * kRowsPerRun;
                held[i].text.clear();
                try {
                    make(static_cast<int>(from),
                         static_cast<int>(std::min<int64_t>(last, from + kRowsPerRun - 1)), held[i].text);
                } catch (...) {
                    held[i].error = std::current_exception();
                }
                held[i].made.store(true, std::memory_order_release);
                if (part == 0) takeMade();
            }
        });
        takeMade();
        if (takeError) std::rethrow_exception(takeError);
        if (refused) return false;
        if (taken > 0 && held[taken - 1].error) std::rethrow_exception(held[taken - 1].error);
    }
    return true;
}

// The markup of the shown body rows first..last, appended to `html`.
void AppendBodyRows(std::string& html, const jxgrid::GridModel& grid, int first, int last) {
    Alignments alignments(grid);
    BodyOpenings openings(grid.Cols());
    const int cols = grid.Cols();
    for (int r = first; r <= last; ++r) {
        if (grid.RowHidden(r)) continue;
        html += " <TR>";
        for (int c = 0; c < cols; ++c) {
            const jxgrid::CellFormat& format = grid.Format(r, c);
            html += openings.Of(c, alignments.Of(r, c, format), format.backColor);
            AppendCellText(html, grid, r, c, true);
            html += "</TD>";
        }
        html += " </TR>\r\n";
    }
}

}  // namespace

std::string GenerateHTML(const ReportSheet& sheet, const ReportState& state) {
    const auto& grid = sheet.grid;
    const int lastCol = grid.Cols() - 1;
    std::string html = "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n";
    if (state.TitleRowCount > 0) Block(html, grid, 0, state.TitleRowCount - 1);
    const int heading = state.TitleRowCount;
    if (heading < grid.Rows() && !grid.RowHidden(heading)) {
        html += " <TR>";
        for (int c = 0; c <= lastCol; ++c) {
            html += CellOpening(
                state.ReportKind == 3 && c == lastCol ? "<TH WIDTH=500 NOWRAP ALIGN=" : "<TH NOWRAP ALIGN=",
                grid.EffectiveAlignment(heading, c), sheet.backColorAlternate);
            AppendCellText(html, grid, heading, c, true);
            html += "</TH>";
        }
        html += " </TR>\r\n";
    }
    // The body has a cell per record and column: its rows are made a run at a time on a few threads
    // and joined in row order, with room for them all taken at the first run's length a run.
    const int bodyEnd = std::min(grid.Rows() - 1, state.TitleRowCount + state.TableRowCount - 1);
    const int64_t bodyRows = int64_t{bodyEnd} - heading;
    const auto runs = static_cast<size_t>(std::max<int64_t>(bodyRows, 0) / kRowsPerRun + 1);
    bool roomTaken = false;
    RowRunsInOrder(
        heading + 1, bodyEnd, OutputThreads(grid, bodyRows), std::numeric_limits<size_t>::max(),
        [&](int from, int to, std::string& text) { AppendBodyRows(text, grid, from, to); },
        [&](const std::string& text) {
            if (!roomTaken) html.reserve(html.size() + text.size() * (runs + runs / 8 + 1));
            roomTaken = true;
            html += text;
            return true;
        });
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

// A decimal number's sign and digits without zeros in front of the whole part or behind the
// fraction: "007.100" gives 7 and 1, "-0.50" gives -, 0 and 5, ".5" gives 0 and 5.
struct Decimal {
    bool negative = false;
    std::string_view whole, fraction;

    Decimal(bool minus, std::string_view wholeDigits, std::string_view fractionDigits)
        : negative(minus), whole(wholeDigits), fraction(fractionDigits) {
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

// Report numbers are mostly plain decimals ("-12.30": a minus, digits, a point, digits) that are
// in their shortest form once the zeros padding them are left off: such a one is appended so,
// in one walk, sparing reading and writing the number; false, with nothing appended, for any
// other text.
bool AppendShortDecimal(std::string& out, std::string_view text) {
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return text.substr(from, i - from);
    };
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) ++i;
    const std::string_view whole = digits();
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (i != text.size() || whole.size() + fraction.size() == 0) return false;
    const Decimal decimal(negative, whole, fraction);
    if (!decimal.IsShortestForm()) return false;
    // Without zeros to leave off, the text is its own shortest form.
    if (decimal.whole.size() == whole.size() && decimal.fraction.size() == fraction.size() &&
        !fraction.empty())
        out += text;
    else
        decimal.AppendTo(out);
    return true;
}

// The shortest form of a right-aligned text that is a number by English rules, appended to `out`;
// false, with nothing appended, for any other text.
bool AppendCsvNumber(std::string& out, std::string_view text) {
    if (AppendShortDecimal(out, text)) return true;
    const EnglishForm form = ReadEnglishNumber(text);
    if (form == EnglishForm::None) return false;
    const std::string grouped = form == EnglishForm::Grouped ? WithoutGroups(text) : std::string();
    const std::string_view plain = form == EnglishForm::Grouped ? std::string_view(grouped) : text;
    if (AppendShortDecimal(out, plain)) return true;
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

// The CSV line of a row appended to `text`: the cells up to the last one that is not blank, each
// on one line and trimmed. A cell that raises leaves `text` as it was.
void AppendCsvLine(std::string& text, const jxgrid::GridModel& grid, int row, Alignments& alignments) {
    const size_t start = text.size();
    size_t kept = start;  // the length up to the last cell that is not blank
    std::string scratch;
    const int cols = grid.Cols();
    try {
        for (int c = 0; c < cols; ++c) {
            const std::string_view field = Trimmed(CellLine(grid, row, c, scratch));
            if (c > 0) text += ',';
            const bool right = RightAligned(alignments.Of(row, c, grid.Format(row, c)));
            if (!(right && !field.empty() && AppendCsvNumber(text, field))) {
                if (!right || NeedsQuotes(field))
                    AppendQuoted(text, field);
                else
                    text += field;
            }
            if (!field.empty()) kept = text.size();
        }
    } catch (...) {
        text.resize(start);
        throw;
    }
    text.resize(kept);
}

}  // namespace

std::string CsvLine(const jxgrid::GridModel& grid, int row) {
    std::string line;
    Alignments alignments(grid);
    AppendCsvLine(line, grid, row, alignments);
    return line;
}

namespace {

// Runs of rows whose lines are made before they are written: the file's text is never held whole.
constexpr std::string_view kCsvTargetKey = "Report file";
constexpr size_t kCsvRunsAtOnce = 32;

// The CSV lines of the shown rows first..last, each with its line end, appended to `text`.
void AppendCsvLines(const jxgrid::GridModel& grid, int first, int last, std::string& text) {
    Alignments alignments(grid);
    for (int r = first; r <= last; ++r) {
        if (grid.RowHidden(r)) continue;
        AppendCsvLine(text, grid, r, alignments);
        text += kCrLf;
    }
}

}  // namespace

bool WriteCsvFile(const jxgrid::GridModel& grid, const std::string& path, ExportOpenType mode) {
    files::LockedFile file;
    try {
        // No file of an application nor of the system takes a report, whatever its name; a FIFO
        // is refused, never waited on. Under the file's lock, as every writer of a text file takes
        // it, the lines of two reports appended at once stay whole.
        jxaccess::RefuseOutputFile(kCsvTargetKey, path);
        file = files::LockedFile::Hold(path);
        if (mode != ExportOpenAppend) file.CutTo(0);
    } catch (const vb::Error& e) {
        trace::DebugPrint("GridOutput", "WriteCsvFile", e.Description());
        return false;
    }
    const int last = grid.Rows() - 1;
    return RowRunsInOrder(
        0, last, OutputThreads(grid, last + 1), kCsvRunsAtOnce,
        [&](int from, int to, std::string& text) { AppendCsvLines(grid, from, to, text); },
        [&](const std::string& text) {
            try {
                file.Append(text);
                return true;
            } catch (const vb::Error& e) {
                trace::DebugPrint("GridOutput", "WriteCsvFile", e.Description());
                return false;
            }
        });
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
