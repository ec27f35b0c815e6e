#include "controls/update/qt/AvgGridEditing.h"

#include <QPushButton>

#include "controls/update/Averaging.h"
#include "controls/update/EntryColors.h"
#include "controls/update/EntryKeys.h"
#include "controls/update/EntryValidation.h"
#include "controls/update/qt/EntryGridEditing.h"
#include "controls/update/qt/JXupdateControl.h"
#include "engine/JXaccess.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxupdate::qt {
namespace {

constexpr int kSampleCol = 1;
constexpr int kValueCol = 2;
constexpr int kKeyDelete = 46;

uint32_t Colour(int32_t c) {
    return static_cast<uint32_t>(c);
}

}  // namespace

AvgGridEditing::AvgGridEditing(JXupdateControl& control, EntryGridEditing& editing)
    : control_(control), editing_(editing) {
    auto& grid = control_.AvgGrid();
    grid.SetEditable(true);
    grid.SetFocusRect(jxgrid::gridFocusNone);
    connections_.push_back(grid.Click.Subscribe([this] { Click(); }));
    connections_.push_back(
        grid.StartEdit.Subscribe([this](int row, int col, bool&) { StartEdit(row, col); }));
    connections_.push_back(
        grid.ValidateEdit.Subscribe([this](int row, int, bool& cancel) { ValidateEdit(row, cancel); }));
    connections_.push_back(grid.AfterEdit.Subscribe([this](int row, int) { AfterEdit(row); }));
    connections_.push_back(grid.EnterCell.Subscribe([this] { EnterCell(); }));
    connections_.push_back(grid.LeaveCell.Subscribe([this] { LeaveCell(); }));
    connections_.push_back(grid.KeyDown.Subscribe([this](int& key, int) { KeyDown(key); }));
    connections_.push_back(
        grid.KeyPressEdit.Subscribe([this](int, int, int& ascii) { KeyPressEdit(ascii); }));
    connections_.push_back(grid.KeyDownEdit.Subscribe([this](int, int, int& key, int) { KeyDownEdit(key); }));
    connect(control_.cmdAvgOk(), &QPushButton::clicked, this, [this] { cmdAvgOk_Click(); });
    // Cancel takes no focus, so that a pending edit is dropped rather than validated.
    control_.cmdAvgCancel()->setFocusPolicy(Qt::NoFocus);
    connect(control_.cmdAvgCancel(), &QPushButton::clicked, this, [this] { cmdAvgCancel_Click(); });
}

int AvgGridEditing::Entry() const {
    return control_.Grid().Row();
}

void AvgGridEditing::Hide() {
    auto& grid = control_.AvgGrid();
    if (grid.IsEditing()) grid.CancelEdit();
    grid.hide();
    control_.cmdAvgOk()->hide();
    control_.cmdAvgCancel()->hide();
}

void AvgGridEditing::Open(int m) {
    auto& grid = control_.AvgGrid();
    grid.show();
    control_.cmdAvgOk()->show();
    control_.cmdAvgCancel()->show();
    ShowRawData(m);
    grid.Select(1, kSampleCol, 1, kSampleCol);
    grid.setFocus(Qt::OtherFocusReason);
}

void AvgGridEditing::ShowRawData(int m) {
    const EntryState& state = control_.State();
    if (!state.HasEntry(m) || !state.Engine()) return;
    const int n = std::max<int>(
        0, state.Engine()->Fields()->Item(static_cast<int>(state.EntryAt(m).VarNo))->AvgCount());
    auto& grid = control_.AvgGrid();
    auto& model = grid.Model();
    const std::string tag = std::to_string(m);
    if (vb::CStr(grid.Tag()) != tag) {
        for (int r = 1; r < model.Rows(); ++r) model.SetTextMatrix(r, kSampleCol, "");
        grid.SetTag(vb::Variant(tag));
    }
    model.SetCols(2);
    model.SetRows(n + 1);
    model.SetFixedRows(1);
    model.SetFixedCols(1);
    model.SetTextMatrix(0, kSampleCol, kRawDataHeader);
    for (int i = 1; i <= n; ++i) model.SetTextMatrix(i, 0, std::to_string(i));
    grid.AutoSize(0, 0);
    grid.SetExtendLastCol(true);
    const ValueColors& c = state.Colors;
    auto& look = grid.Look();
    look.foreColor = Colour(c.NeutralColor);
    look.backColor = Colour(c.GridBackColor);
    look.backColorSel = Colour(c.NeutralColor);
    look.foreColorSel = Colour(c.NeutralColor);
    look.backColorFixed = Colour(c.GridBackColor);
    for (int col = 0; col <= kSampleCol; ++col) {
        model.SetBackColor(0, col, Colour(c.HighlightColor));
        model.SetForeColor(0, col, Colour(c.NeutralColor));
    }
    for (int i = 1; i <= n; ++i) model.SetForeColor(i, 0, Colour(kDueBlue));
    for (int i = 0; i <= n; ++i) model.SetCellAlignment(i, kSampleCol, jxgrid::gridAlignLeftCenter);
    grid.LookChanged();
}

std::vector<std::string> AvgGridEditing::Samples() const {
    const auto& model = control_.AvgGrid().Model();
    std::vector<std::string> samples;
    for (int r = 1; r < model.Rows(); ++r) samples.push_back(model.TextMatrix(r, kSampleCol));
    return samples;
}

void AvgGridEditing::Click() {
    control_.AvgGrid().EditCell();
}

void AvgGridEditing::StartEdit(int row, int col) {
    control_.AvgGrid().Model().SetForeColor(row, col, Colour(control_.State().Colors.HighlightColor));
}

bool AvgGridEditing::CurrentSampleColor(int32_t& color) const {
    const auto& grid = control_.AvgGrid();
    const EntryState& state = control_.State();
    // The grid raises its cell events also while it shrinks, for a row it no longer has.
    if (grid.Row() <= 0 || grid.Col() <= 0 || grid.Row() >= grid.Model().Rows() || !state.HasEntry(Entry()))
        return false;
    color = ValueColor(state, Entry(), grid.Model().TextMatrix(grid.Row(), kSampleCol));
    return true;
}

void AvgGridEditing::EnterCell() {
    int32_t c = 0;
    if (!CurrentSampleColor(c)) return;
    auto& grid = control_.AvgGrid();
    const ValueColors& colors = control_.State().Colors;
    grid.Model().SetBackColor(grid.Row(), kSampleCol, Colour(colors.NeutralColor));
    grid.Model().SetForeColor(grid.Row(), kSampleCol, Colour(TintColor(c)));
    grid.Look().foreColorSel = Colour(EnteredTextColor(colors, c));
    grid.LookChanged();
}

void AvgGridEditing::LeaveCell() {
    int32_t c = 0;
    if (!CurrentSampleColor(c)) return;
    auto& grid = control_.AvgGrid();
    const EntryState& state = control_.State();
    const CellColors rest = ValueCellColors(state.Colors, state.ClassicColor, c);
    grid.Model().SetBackColor(grid.Row(), state.ClassicColor ? grid.Col() : kSampleCol, Colour(rest.Back));
    grid.Model().SetForeColor(grid.Row(), kSampleCol, Colour(rest.Text));
}

void AvgGridEditing::ValidateEdit(int row, bool& cancel) {
    EntryState& state = control_.State();
    state.EditRefused = false;
    if (row == 0) return;
    auto& grid = control_.AvgGrid();
    const std::string text = vb::Trim(grid.EditText());
    const std::string message = ValidateSample(state, Entry(), text);
    if (message.empty()) return;
    EntryGridEditing::RefuseEdit(state, grid.Model(), row, kSampleCol, text, message);
    cancel = true;
}

void AvgGridEditing::AfterEdit(int row) {
    const EntryState& state = control_.State();
    if (!state.HasEntry(Entry())) return;
    auto& model = control_.AvgGrid().Model();
    model.SetTextMatrix(row, kSampleCol,
                        FormatTyped(model.TextMatrix(row, kSampleCol), state.EntryAt(Entry()).ValueFormat));
}

void AvgGridEditing::KeyDown(int& keyCode) {
    if (keyCode != kKeyDelete) return;
    auto& grid = control_.AvgGrid();
    if (grid.Row() >= 1) grid.Model().SetTextMatrix(grid.Row(), kSampleCol, "");
    keyCode = 0;
}

void AvgGridEditing::KeyPressEdit(int& keyAscii) {
    if (keyAscii == kKeyBackspace) return;
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;
        return;
    }
    const std::string& allowed = control_.State().NumericChars;
    if (keyAscii > 0 && keyAscii < 256 && allowed.find(static_cast<char>(keyAscii)) != std::string::npos)
        return;
    editing_.Beep();
    keyAscii = 0;
}

void AvgGridEditing::KeyDownEdit(int& keyCode) {
    auto& grid = control_.AvgGrid();
    if (keyCode == kKeyEscape) {
        grid.SetEditText("");
        keyCode = 0;
        return;
    }
    if (keyCode != kKeyEnter) return;
    keyCode = 0;
    if (grid.Row() < grid.Model().Rows() - 1) {
        grid.Select(grid.Row() + 1, kSampleCol, grid.Row() + 1, kSampleCol);
        return;
    }
    control_.cmdAvgOk()->setFocus(Qt::OtherFocusReason);
    if (!CloseSampleEdit()) return;
    if (!control_.State().EditRefused) cmdAvgOk_Click();
}

bool AvgGridEditing::CloseSampleEdit() {
    auto& grid = control_.AvgGrid();
    if (!grid.IsEditing()) return true;
    // Ok took the focus and the edit's check refused it: the message was shown once.
    if (control_.cmdAvgOk()->hasFocus()) return false;
    return grid.CommitEdit();
}

void AvgGridEditing::cmdAvgOk_Click() {
    EntryState& state = control_.State();
    const int m = Entry();
    if (state.Saving || !state.HasEntry(m) || !state.JXselect) return;
    if (!CloseSampleEdit()) return;
    auto& sub = control_.AvgGrid();
    const AverageResult result = AverageSamples(state, m, Samples());
    if (result.MissingRow != 0) {
        ui::MsgBox(kValueRequired, ui::vbExclamation, kValidationTitle);
        sub.Select(result.MissingRow, kSampleCol, result.MissingRow, kSampleCol);
        sub.ShowCell(result.MissingRow, kSampleCol);
        return;
    }
    editing_.SetCellText(m, result.ValueText);
    StoreRanges(state, m, result.RangeText);
    Hide();
    auto& grid = control_.Grid();
    grid.setFocus(Qt::OtherFocusReason);
    if (grid.Row() < state.EntryCount() && editing_.MoveDown())
        editing_.Grid_Click();
    else
        editing_.Grid_EnterCell();
}

void AvgGridEditing::cmdAvgCancel_Click() {
    control_.AvgGrid().CancelEdit();
    control_.Grid().setFocus(Qt::OtherFocusReason);
    editing_.Grid_EnterCell();
}

}  // namespace jxupdate::qt
