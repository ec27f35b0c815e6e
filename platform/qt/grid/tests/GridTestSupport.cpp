/*
 * Connects handlers to a grid's events and turns each raise they see into one line of text, so a
 * test can compare order and arguments as plain strings. Handlers of the events that can be
 * refused log first and then answer from the test's list of names, so a refused event still shows
 * up. Three key handlers also rewrite a character, which lets a test see a handler's change reach
 * the grid. The handlers keep the log's address, so a connected log must stay where it is.
 */
#include "platform/qt/grid/tests/GridTestSupport.h"

#include <sstream>

namespace gridtest {

namespace {

// The separator is empty before the first argument and a comma after it: Line("KeyDown", 40, 1)
// gives "KeyDown(40,1)", and a name alone gives "Click()".
template <class... A>
std::string Line(const char* name, const A&... args) {
    std::ostringstream out;
    out << name << '(';
    // With no arguments the fold below expands to nothing and leaves this variable unread.
    [[maybe_unused]] const char* separator = "";
    ((out << separator << args, separator = ","), ...);
    out << ')';
    return out.str();
}

}  // namespace

EventLog::EventLog(jxgrid::Grid& grid) {
    using jxgrid::Grid;
    // The inner handler keeps only the pointer to the name, which is enough for the string
    // literals passed here.
    auto plain = [this](com::Event<>& event, const char* name) {
        event.Connect([this, name] { Add(Line(name)); });
    };
    plain(grid.Click, "Click");
    plain(grid.DblClick, "DblClick");
    plain(grid.EnterCell, "EnterCell");
    plain(grid.LeaveCell, "LeaveCell");
    plain(grid.RowColChange, "RowColChange");
    plain(grid.SelChange, "SelChange");
    plain(grid.LostFocus, "LostFocus");
    // The event carries no arguments, so the text and caret position are read from the grid at the
    // moment of the raise.
    grid.ChangeEdit.Connect([this, &grid] { Add(Line("ChangeEdit", grid.EditText(), grid.EditSelStart())); });
    // The key is logged before it is changed: J appears as 74, not as the 40 handed back to the
    // grid.
    grid.KeyDown.Connect([this](int& key, int shift) {
        Add(Line("KeyDown", key, shift));
        if (key == 'J') key = 40;  // the tests' handler turns J into Down
    });
    grid.KeyPress.Connect([this](int& ascii) { Add(Line("KeyPress", ascii)); });
    grid.KeyUp.Connect([this](int& key, int shift) { Add(Line("KeyUp", key, shift)); });
    // The two position arguments stay out of the line, so expected texts don't depend on pixel
    // positions.
    grid.BeforeMouseDown.Connect([this](int b, int s, int, int, bool& cancel) {
        Add(Line("BeforeMouseDown", b, s));
        cancel = Cancels("BeforeMouseDown");
    });
    grid.MouseDown.Connect([this](int b, int s, int, int) { Add(Line("MouseDown", b, s)); });
    grid.MouseUp.Connect([this](int b, int s, int, int) { Add(Line("MouseUp", b, s)); });
    grid.BeforeRowColChange.Connect([this](int r0, int c0, int r1, int c1, bool& cancel) {
        Add(Line("BeforeRowColChange", r0, c0, r1, c1));
        cancel = Cancels("BeforeRowColChange");
    });
    grid.BeforeEdit.Connect([this](int r, int c, bool& cancel) {
        Add(Line("BeforeEdit", r, c));
        cancel = Cancels("BeforeEdit");
    });
    grid.StartEdit.Connect([this](int r, int c, bool& cancel) {
        Add(Line("StartEdit", r, c));
        cancel = Cancels("StartEdit");
    });
    grid.KeyDownEdit.Connect([this](int r, int c, int& key, int shift) {
        Add(Line("KeyDownEdit", r, c, key, shift));
        if (key == 'Q') key = 'W';  // the tests' handler turns Q into W
    });
    // This event has no cancel flag; a character set to 0 stands for a refusal, and 0 then passes
    // the test for 'a' unchanged.
    grid.KeyPressEdit.Connect([this](int r, int c, int& ascii) {
        Add(Line("KeyPressEdit", r, c, ascii));
        if (Cancels("KeyPressEdit")) ascii = 0;
        if (ascii == 'a') ascii = 'A';  // the tests' handler writes capitals
    });
    grid.KeyUpEdit.Connect(
        [this](int r, int c, int& key, int shift) { Add(Line("KeyUpEdit", r, c, key, shift)); });
    grid.ValidateEdit.Connect([this, &grid](int r, int c, bool& cancel) {
        Add(Line("ValidateEdit", r, c, grid.EditText()));
        cancel = Cancels("ValidateEdit");
    });
    grid.AfterEdit.Connect([this](int r, int c) { Add(Line("AfterEdit", r, c)); });
    grid.BeforeScroll.Connect([this](int t0, int l0, int t1, int l1, bool& cancel) {
        Add(Line("BeforeScroll", t0, l0, t1, l1));
        cancel = Cancels("BeforeScroll");
    });
    grid.AfterScroll.Connect(
        [this](int t0, int l0, int t1, int l1) { Add(Line("AfterScroll", t0, l0, t1, l1)); });
    grid.AfterUserResize.Connect([this](int r, int c) { Add(Line("AfterUserResize", r, c)); });
    grid.AfterMoveColumn.Connect([this](int from, int to) { Add(Line("AfterMoveColumn", from, to)); });
    grid.AfterMoveRow.Connect([this](int from, int to) { Add(Line("AfterMoveRow", from, to)); });
    grid.CellButtonClick.Connect([this](int r, int c) { Add(Line("CellButtonClick", r, c)); });
    // Only the number of formats is logged, with the effect as it arrived.
    grid.DropText.Connect([this](const std::string& text, const std::vector<std::string>& formats,
                                 int& effect, int,
                                 int) { Add(Line("DropText", text, formats.size(), effect)); });
}

}  // namespace gridtest
