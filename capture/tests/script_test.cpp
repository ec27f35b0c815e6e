/*
 * Checks the script made from a configuration, first as text in the editor window and then by
 * running it in a VBScript host. The window tests compare the text with GenerateScript and work
 * the edit menu against the clipboard. The running tests put a small record class in front of the
 * script, call its JX_BeforeDisplay function and let a modal driver act on the capture dialog.
 * Readings come through a pseudo terminal, so the serial port and the clock are real there.
 */
#include <stdlib.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "capture/core/ScriptGenerator.h"
#include "capture/qt/frmScript.h"
#include "capture/tests/WindowFixture.h"
#include "platform/qt/Clipboard.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "testing/PseudoTerminal.h"
#include "tool/Registration.h"

namespace jxcapture {
namespace {

// A data file's record as a script sees it: Value(n) read and set.
constexpr const char* kRecord =
    "Class Record\n"
    "  Private v(20)\n"
    "  Public Property Get Value(n)\n"
    "    Value = v(n)\n"
    "  End Property\n"
    "  Public Property Let Value(n, x)\n"
    "    v(n) = x\n"
    "  End Property\n"
    "End Class\n"
    "Dim JXfile\n"
    "Set JXfile = New Record\n";

using ScriptWindowTest = WindowFixture;

TEST_F(ScriptWindowTest, TheWindowShowsTheScriptMadeAtOpening) {
    CurrentConfiguration()->DeviceFields()->Add("", "Weight", "Numeric", "WT:", 1, true, 4, 6, 0, 0);
    qt::frmScript window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Script Editor");
    // The script ends its lines with CR LF, while toPlainText gives LF alone. Erasing the CR
    // leaves the LF at the same index, so the search can go on from there.
    std::string expected = GenerateScript(*CurrentConfiguration());
    for (size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
        expected.erase(at, 1);
    EXPECT_EQ(window.txtScript().toPlainText().toStdString(), expected);
    // Filling the box must not count as an edit, or the first undo would empty the editor.
    EXPECT_FALSE(window.txtScript().document()->isUndoAvailable());
    EXPECT_FALSE(window.mnuUndo().isVisible());
    EXPECT_EQ(window.txtScript().font().family(), "Courier");
    EXPECT_DOUBLE_EQ(window.txtScript().font().pointSizeF(), 9.75);
    window.show();
    jxtesting::Screenshot(window, "capture_script_editor.png");
}

TEST_F(ScriptWindowTest, TheEditMenuWorksOnTheSelection) {
    qt::frmScript window(nullptr);
    QPlainTextEdit& text = window.txtScript();
    text.setPlainText("one\ntwo");
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(0);
    // Position 7 is the end of the text: two words of three letters and the line break between
    // them. The copy therefore spans both lines and shows that the clipboard receives CR LF where
    // the box holds LF.
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    window.Copy();
    EXPECT_EQ(jxqt::ClipboardText(), "one\r\ntwo");
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    window.Cut();
    EXPECT_EQ(text.toPlainText(), "\ntwo");
    EXPECT_EQ(jxqt::ClipboardText(), "one");
    // Cutting left the cursor at position 0, so pasting there restores the original text.
    window.Paste();
    EXPECT_EQ(text.toPlainText(), "one\ntwo");
    // Hidden, the menu's Undo stays disabled as Qt keeps hidden actions; the box undoes on Ctrl+Z.
    EXPECT_TRUE(text.document()->isUndoAvailable());
    EXPECT_EQ(window.mnuUndo().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    window.mnuSelectAll().trigger();
    window.Delete();
    EXPECT_EQ(text.toPlainText(), "");
}

class GeneratedScriptTest : public WindowFixture {
protected:
    GeneratedScriptTest() {
        jxtool::RegisterClasses();
        vbs::RegisterVBScript();
        setenv("JX_COM1", pty_.SlavePath().c_str(), 1);
        jxqt::SetSerialPortFactoryForTesting({});
        ui::headless::UseManualClock(false);
    }
    // Clears the variable before pty_ is destroyed, so that later tests are not led to a terminal
    // that has gone.
    ~GeneratedScriptTest() override { unsetenv("JX_COM1"); }
    // The script with its first example line made a statement.
    static std::string WithFirstExample(std::string script) {
        const size_t at = script.find("' JXfile.Value(");
        // Removes the quote and the blank that make the line a comment. A script without such a
        // line is returned unchanged.
        if (at != std::string::npos) script.erase(at, 2);
        return script;
    }
    static bool RunTimersUntil(const std::function<bool()>& done) {
        // Waits at most 300 rounds of 10 ms, about three seconds plus the time the timers take.
        // The condition is asked once more at the end, so success in the last round still counts.
        for (int i = 0; i < 300 && !done(); ++i) {
            ui::headless::RunDueTimers();
            usleep(10000);
        }
        return done();
    }

    // Members are constructed before the constructor's body runs, so the path is already known
    // when JX_COM1 is set.
    jxtest::PseudoTerminal pty_;
};

TEST_F(GeneratedScriptTest, TextsReachTheCaptureAsTheirCharacters) {
    JXRS232& config = *CurrentConfiguration();
    // Quotes would end a VBScript string early and a line break cannot stand inside one, so both
    // values come through intact only if the generator escapes them.
    config.Device = "Scale \"A\"";
    config.DeviceFields()->Add("", "Weight", "Numeric", "\r\nWT:", 1, true, 4, 6, 0, 0);
    std::string script = GenerateScript(config);
    // Stops before the capture runs, handing back what the object holds.
    script.replace(script.find(".Display"), 8,
                   "JX_BeforeDisplay = .Device & \"|\" & .Fields(1).FindText : Exit Function");
    script::ScriptHost host;
    host.AddCode(std::string(kRecord) + script);
    EXPECT_EQ(vb::CStr(host.Run("JX_BeforeDisplay", {vb::Variant(std::string("A"))})), "Scale \"A\"|\r\nWT:");
}

TEST_F(GeneratedScriptTest, TheHookCapturesAReadingIntoTheRecord) {
    JXRS232& config = *CurrentConfiguration();
    // The dialog has to close by itself once a reading has arrived; the driver only sends data and
    // waits.
    config.AutoAccept = true;
    config.DeviceFields()->Add("", "Weight", "Numeric", "WT:", 1, true, 4, 6, 0, 0);
    script::ScriptHost host;
    // The record comes first because the hook writes to JXfile, which must exist by then.
    host.AddCode(std::string(kRecord) + WithFirstExample(GenerateScript(config)));
    bool shown = false;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        shown = true;
        pty_.Write("WT:  12.5 kg\r\n");
        EXPECT_TRUE(RunTimersUntil([&] { return !dialog.isVisible(); }));
    });
    EXPECT_EQ(vb::CStr(host.Run("JX_BeforeDisplay", {vb::Variant(std::string("A"))})), "");
    EXPECT_TRUE(shown);
    // WT: is found at position 1 and Start is 4, so the value begins at 5. The six characters
    // there are 12.5 with a blank on either side, and the numeric field yields it without them.
    EXPECT_EQ(vb::CStr(host.Eval("JXfile.Value(3)")), "12.5");
}

TEST_F(GeneratedScriptTest, ACancelledCaptureCancelsTheEntryAndOtherActionsRunNone) {
    JXRS232& config = *CurrentConfiguration();
    config.DeviceFields()->Add("", "Weight", "Numeric", "WT:", 1, true, 4, 6, 0, 0);
    script::ScriptHost host;
    host.AddCode(std::string(kRecord) + GenerateScript(config));
    int shown = 0;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        ++shown;
        dialog.reject();
    });
    // Any action other than A could open the dialog by mistake; E shows that the hook returns an
    // empty text and leaves the counter at 0.
    EXPECT_EQ(vb::CStr(host.Run("JX_BeforeDisplay", {vb::Variant(std::string("E"))})), "");
    EXPECT_EQ(shown, 0);
    // Rejecting the dialog makes the hook return CANCEL, where a completed capture returns an
    // empty text.
    EXPECT_EQ(vb::CStr(host.Run("JX_BeforeDisplay", {vb::Variant(std::string("A"))})), "CANCEL");
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace jxcapture
