#include "tool/qt/CaptureDebugView.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"

namespace jxtool::qt {
namespace {

constexpr uint32_t kRulerColor = 0xC0FFC0;      // RGB(192, 255, 192)
constexpr uint32_t kCharacterColor = 0x00FFFF;  // RGB(255, 255, 0)
constexpr uint32_t kFieldColor = 0xC0C0FF;      // RGB(255, 192, 192)
constexpr int kRulerRow = 0, kCharacterRow = 1, kHighDigitRow = 2, kLowDigitRow = 3;
constexpr const char* kHexDigits = "0123456789ABCDEF";

// Widths in twips of the one-character texts the view shows, measured once per character and font
// for the life of the program: every reception shows the same characters again.
class CharacterWidths {
public:
    explicit CharacterWidths(jxgrid::Grid& grid) : grid_(grid), font_(grid.Look().font) {
        static std::map<std::pair<QString, double>, std::array<int, 256>> known;
        auto [entry, added] = known.try_emplace({font_.toString(), jxqt::ScreenDpi()});
        if (added) entry->second.fill(-1);
        widths_ = &entry->second;
    }
    int Of(char c) {
        int& width = (*widths_)[static_cast<unsigned char>(c)];
        if (width < 0) width = jxqt::PixelsToWholeTwips(grid_.TextWidth(std::string(1, c), font_));
        return width;
    }

private:
    const jxgrid::Grid& grid_;
    QFont font_;
    std::array<int, 256>* widths_;
};

}  // namespace

void ShowDebugView(jxgrid::Grid& grid, const std::string& received,
                   const std::vector<CaptureFieldRules>& fields) {
    jxgrid::GridModel& model = grid.Model();
    const bool redraw = grid.Redraw();
    grid.SetRedraw(false);
    const int count = static_cast<int>(received.size());
    CharacterWidths widths(grid);
    // Most columns are as wide as their widest hexadecimal digit or ruler mark: that is the
    // default, and only a wider character sets its column's own width.
    int common = 0;
    for (char c : std::string_view("0123456789ABCDEF.+")) common = std::max(common, widths.Of(c));
    model.SetCols(0);
    model.SetDefaultSizes(model.DefaultRowHeight(), common);
    model.SetCols(count);
    for (int p = 0; p < count; ++p) {
        const auto code = static_cast<unsigned char>(received[static_cast<size_t>(p)]);
        const char cells[] = {RulerMark(p + 1), ShownCharacter(code), kHexDigits[code >> 4],
                              kHexDigits[code & 15]};
        for (int row = kRulerRow; row <= kLowDigitRow; ++row)
            model.SetTextMatrix(row, p, std::string(1, cells[row]));
        // All four cells of the column are centred: the column says so once, no cell needs to.
        model.SetColAlignment(p, jxgrid::gridAlignCenterCenter);
        if (const int width = widths.Of(cells[kCharacterRow]); width > common) model.SetColWidth(p, width);
    }
    if (count > 0) {
        model.FormatRange({kRulerRow, 0, kRulerRow, count - 1},
                          [](jxgrid::CellFormat& f) { f.backColor = kRulerColor; });
        model.FormatRange({kCharacterRow, 0, kCharacterRow, count - 1},
                          [](jxgrid::CellFormat& f) { f.backColor = kCharacterColor; });
    }
    for (const CaptureFieldRules& field : fields)
        if (const std::optional<FieldSpan> span = FindFieldSpan(field, received))
            model.FormatRange({kCharacterRow, span->begin - 1, kCharacterRow, span->begin + span->length - 2},
                              [](jxgrid::CellFormat& f) { f.backColor = kFieldColor; });
    grid.SetRedraw(redraw);
}

}  // namespace jxtool::qt
