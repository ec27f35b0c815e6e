// The analysed layout: one line per row of the data block with its sheet row, date, time and
// cell texts under a two-line header, and the field definitions derived from it.
#include <algorithm>

#include "import/xltojx/ColumnLetters.h"
#include "import/xltojx/DateTimeRules.h"
#include "import/xltojx/Importer.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"

namespace xltojx {
namespace {

// Parts the two lines of a header text. BuildFieldList searches for its first occurrence, so the
// letters in front of it must never hold one, while a caption may.
inline constexpr const char* kCrLf = "\r\n";
inline constexpr int kDateColumn = 1;
inline constexpr int kTimeColumn = 2;
inline constexpr int kFirstCellColumn = 3;

std::string FieldNumberName(int32_t column) {
    return "Field" + std::to_string(column);
}

// A cell whose text cannot be made stays empty; the rest of the layout is filled.
template <class Make>
auto CellSafe(Make make) -> decltype(make()) {
    try {
        return make();
    } catch (const std::exception&) {
        // An empty string for a cell text, an empty optional for a date or time: callers treat a
        // failing cell like one that holds no value.
        return {};
    }
}

// Caps a size at the 16-bit maximum; a bare cast would wrap, turning 40000 into -25536.
int16_t Narrow(size_t n) {
    return static_cast<int16_t>(std::min<size_t>(n, INT16_MAX));
}

}  // namespace

void Importer::AnalyseLayout() {
    xRows = std::max(mDataEndRow - mDataBegRow + 1, 0);
    xCols = std::max(mDataEndCol - mDataBegCol + 1, 0);
    xRowOffset = mDataBegRow - 1;
    xColOffset = mDataBegCol - 1;
    Layout.Reset(xRows + 1, xCols + 3);
    const auto text = [this](int32_t row, int32_t col) {
        return CellSafe([&] { return CellText(xData(row, col), Locale); });
    };
    for (int32_t i = 1; i <= xRows; ++i) {
        Layout.SetText(i, 0, std::to_string(xRowOffset + i));
        for (int32_t k = 1; k <= xCols; ++k) Layout.SetText(i, k + 2, text(xRowOffset + i, xColOffset + k));
        Layout.SetHidden(i, RowHidden(xRowOffset + i));
    }
    FillDatesAndTimes();
    Layout.SetText(0, kDateColumn, (mDateCol > 0 ? ColumnLetters(mDateCol) : "Auto") + kCrLf + "Date");
    Layout.SetText(0, kTimeColumn, (mTimeCol > 0 ? ColumnLetters(mTimeCol) : "Auto") + kCrLf + "Time");
    for (int32_t k = 1; k <= xCols; ++k) {
        const std::string caption =
            mHeaderRow > 0 ? text(mHeaderRow, xColOffset + k) : FieldNumberName(k + 2);
        Layout.SetText(0, k + 2, ColumnLetters(mDataBegCol + k - 1) + kCrLf + caption);
    }
    // Has to come last: the field names are cut out of the header line and the lengths are
    // measured on the cell texts filled in above.
    BuildFieldList();
}

// Four cases, by which of the two columns are chosen. A column that is not chosen is made up so
// that the rows keep their sheet order in time.
void Importer::FillDatesAndTimes() {
    const auto DateRule = [this](const vb::Variant& value) {
        return CellSafe([&] { return xltojx::DateRule(value, Locale); });
    };
    const auto TimeRule = [this](const vb::Variant& value) {
        return CellSafe([&] { return xltojx::TimeRule(value, Locale); });
    };
    if (mDateCol > 0 && mTimeCol > 0) {
        for (int32_t i = 1; i <= xRows; ++i) {
            if (const auto date = DateRule(xData(xRowOffset + i, mDateCol)))
                Layout.SetText(i, kDateColumn, DateText(*date));
            if (const auto time = TimeRule(xData(xRowOffset + i, mTimeCol)))
                Layout.SetText(i, kTimeColumn, TimeText(*time));
        }
    } else if (mDateCol > 0) {
        int64_t previous = 0;
        bool hasPrevious = false;
        for (int32_t i = 1; i <= xRows; ++i) {
            const auto date = DateRule(xData(xRowOffset + i, mDateCol));
            // A row without a readable date gets no time either, and the next dated row starts
            // afresh with the time of its own cell.
            if (!date) {
                hasPrevious = false;
                continue;
            }
            // Rows of one day are told apart by a second each: three cells that all hold
            // 2024-01-01 become 00:00:00, 00:00:01 and 00:00:02.
            const bool sameDay = hasPrevious && DateText(previous) == DateText(*date);
            const int64_t moment = sameDay ? previous + 1 : *date;
            Layout.SetText(i, kDateColumn, DateText(*date));
            Layout.SetText(i, kTimeColumn, TimeText(moment));
            previous = moment;
            hasPrevious = true;
        }
    } else if (mTimeCol > 0) {
        // The times are kept by line number, with index 0 unused, because the days are worked out
        // in a second pass from the bottom up.
        std::vector<std::optional<int64_t>> times(static_cast<size_t>(xRows) + 1);
        for (int32_t i = 1; i <= xRows; ++i) {
            times[static_cast<size_t>(i)] = TimeRule(xData(xRowOffset + i, mTimeCol));
            if (times[static_cast<size_t>(i)])
                Layout.SetText(i, kTimeColumn, TimeText(*times[static_cast<size_t>(i)]));
        }
        int64_t running = MomentOf(vb::CurrentDate());
        std::optional<int64_t> below;
        for (int32_t i = xRows; i >= 1; --i) {
            const auto& time = times[static_cast<size_t>(i)];
            if (!time) continue;
            // The last row with a time counts as today. Going up, a time later than the one below
            // it must belong to the day before: 22:00, 23:30, 01:15 from top to bottom gives
            // yesterday, yesterday, today. Equal times stay on one day.
            if (below && *time > *below) running -= kSecondsPerDay;
            Layout.SetText(i, kDateColumn, DateText(running));
            below = time;
        }
    } else {
        int64_t moment = MomentOf(vb::Now());
        for (int32_t i = xRows; i >= 1; --i) {
            // The rows end one second before now and lie a second apart: three rows made at
            // 12:00:00 get 11:59:57, 11:59:58 and 11:59:59.
            --moment;
            Layout.SetText(i, kDateColumn, DateText(moment));
            Layout.SetText(i, kTimeColumn, TimeText(moment));
        }
    }
}

// Widens the digits of def to hold this text and never narrows them. The two maxima are
// independent: "12.345" and "-1234.5" together give 3 decimals and 5 places in front, since a sign
// takes a place too.
void Importer::MeasureNumber(const std::string& text, FieldDef& def) const {
    const size_t n = text.size();
    const size_t at = DecimalString.empty() ? std::string::npos : text.find(DecimalString);
    if (at != std::string::npos) {
        const size_t p = at + 1;
        def.DecDigits = std::max(def.DecDigits, Narrow(n - p));
        def.IntDigits = std::max(def.IntDigits, Narrow(p - 1));
    } else {
        def.IntDigits = std::max(def.IntDigits, Narrow(n));
    }
}

// Relies on a filled Layout. The definition of layout column c ends up at index c - 1, because
// Date and Time take the first two places; CreateApplication looks the definitions up that way.
void Importer::BuildFieldList() {
    FieldDefs.clear();
    FieldDefs.push_back({"Date", "T", 8, 0, 0, 0, 0});
    FieldDefs.push_back({"Time", "T", 8, 0, 0, 0, 0});
    FieldCount = 2;
    for (int32_t c = kFirstCellColumn; c <= xCols + 2; ++c) {
        FieldDef def;
        def.SheetColumn = static_cast<int16_t>(std::min<int32_t>(mDataBegCol + c - 3, INT16_MAX));
        const std::string& header = Layout.Text(0, c);
        const size_t crlf = header.find(kCrLf);
        def.Name = crlf == std::string::npos ? "" : vb::Replace(header.substr(crlf + 2), kCrLf, "_");
        // The same number that AnalyseLayout uses without a header row, so the first cell column
        // is "Field3" in both cases.
        if (vb::Trim(def.Name).empty()) def.Name = FieldNumberName(c);
        for (size_t k = 0; k < std::size(kLimitNames); ++k) {
            const int32_t row = LimitRow(k);
            if (row <= 0) continue;
            const std::string text = vb::Trim(LimitCell(row, mDataBegCol + c - 3));
            // The limits take part in the measuring, so that a limit wider than every value still
            // fits the field. The words BLANK and CALC are settings and have no digits.
            if (text.empty() || text == "BLANK" || text == "CALC" || !IsNumberText(text, Locale)) continue;
            MeasureNumber(text, def);
        }
        size_t length = 0;
        for (int32_t r = 1; r <= xRows; ++r) {
            const std::string t = vb::Trim(Layout.Text(r, c));
            // Measured for number fields too, because a later row may still turn the field into
            // text, and then the longest text counts.
            length = std::max(length, t.size());
            // Empty cells do not decide the type. Once one text is no number the field stays "T"
            // for the remaining rows.
            if (def.FieldType != "N" || t.empty()) continue;
            if (IsNumberText(t, Locale))
                MeasureNumber(t, def);
            else
                def.FieldType = "T";
        }
        def.Length = Narrow(length);
        // A number field is as long as its widest parts together and not as its longest text: 5
        // places, 3 decimals and the separator make 9.
        if (def.FieldType == "N") {
            def.Decimals = def.DecDigits;
            def.Length =
                def.DecDigits < 1 ? def.IntDigits : Narrow(size_t(def.IntDigits) + def.DecDigits + 1);
        }
        // A column without any text still gets a field one character wide.
        if (def.Length == 0) def.Length = 1;
        // Needs the final length, which sets how wide a line of the name may be.
        def.Name = FitFieldName(def.Name, def.Length);
        FieldDefs.push_back(std::move(def));
        FieldCount = static_cast<int16_t>(std::min<int32_t>(c, INT16_MAX));
    }
}

// Breaks a name at its blanks into lines joined by "_", each as full as the width allows. "Outer
// Dia left" at length 8 gives "Outer_Dia left": "Outer Dia" would take 9, "Dia left" takes exactly
// 8.
std::string FitFieldName(const std::string& name, int32_t length) {
    const std::string trimmed = vb::Trim(name);
    if (trimmed.empty()) return "";
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = trimmed.find(' ', start);
        words.push_back(
            trimmed.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    size_t width = static_cast<size_t>(std::max(length, 0));
    // The longest word sets the least width, so no word is ever cut.
    for (const auto& word : words) width = std::max(width, word.size());
    std::vector<std::string> lines{words.front()};
    for (size_t w = 1; w < words.size(); ++w) {
        if (lines.back().size() + 1 + words[w].size() <= width)
            lines.back() += " " + words[w];
        else
            lines.push_back(words[w]);
    }
    std::string result = vb::Join(lines, "_");
    if (result.ends_with("_")) result.pop_back();
    return result;
}

}  // namespace xltojx
