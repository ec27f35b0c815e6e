/*
 * Builds the hook script as text, one Line call per script line, with the tab depth given by hand.
 * Values are turned into VBScript literals on the way: texts by ScriptString, the time-out by
 * ScriptNumberText, switches by Switch. The configuration's fields are walked twice, first for the
 * .Fields.Add calls and then for the example comments, and both walks must keep the same order
 * because .Value addresses a field by its position.
 */
#include "capture/core/ScriptGenerator.h"

#include <vector>

#include "capture/core/NumberText.h"
#include "tool/capture/CaptureText.h"

namespace jxcapture {
namespace {

constexpr const char* kCaptureNotes = "Scan your Barcode|then Accept or Reject each entry";
constexpr const char* kLineEnd = "\r\n";

bool IsControl(char c) {
    // Plain char may be signed; without the cast, bytes from 128 up would be negative and pass as
    // control characters.
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
}

std::string Switch(bool value) {
    return value ? "True" : "False";
}

class Script {
public:
    void Line(int tabs, const std::string& text) {
        // The line end goes before each line but the first, which leaves the last line without
        // one.
        if (!text_.empty()) text_ += kLineEnd;
        text_ += std::string(static_cast<size_t>(tabs), '\t') + text;
    }
    std::string Text() const { return text_; }

private:
    std::string text_;
};

// ".Fields.Add" runs straight into the quoted name; a name that begins with a control character
// (which no quote opens) needs a blank to stay a call.
std::string FieldAddLine(const DeviceField& field) {
    // ScriptString gives at least a pair of quotes, so front() has a character to look at even for
    // an empty name.
    const std::string name = ScriptString(field.Name);
    // The type is cut to its first letter, "Numeric" to "N", and an empty type stays "". MinValue
    // and MaxValue are not passed on.
    return std::string(".Fields.Add") + (name.front() == '"' ? "" : " ") + name + ", " +
           ScriptString(field.FieldType.substr(0, 1)) + ", " +
           ScriptString(jxtool::ExpandControlCodes(field.FindText)) + ", " + std::to_string(field.FindCount) +
           ", " + std::to_string(field.Start) + ", " + std::to_string(field.Length) + ", " +
           Switch(field.Required);
}

}  // namespace

// Gathers ordinary characters into a quoted run and closes the run at each control character: a,
// CR, b gives "a" & Chr(13) & "b".
std::string ScriptString(std::string_view text) {
    std::vector<std::string> pieces;
    std::string quoted;
    auto closeQuoted = [&] {
        // An empty run adds no piece, so CR LF becomes Chr(13) & Chr(10) with no "" between them.
        if (!quoted.empty()) pieces.push_back("\"" + quoted + "\"");
        quoted.clear();
    };
    for (char c : text) {
        if (IsControl(c)) {
            closeQuoted();
            pieces.push_back("Chr(" + std::to_string(static_cast<unsigned char>(c)) + ")");
        } else {
            quoted += c;
            if (c == '"') quoted += c;
        }
    }
    closeQuoted();
    if (pieces.empty()) return "\"\"";
    std::string out = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) out += " & " + pieces[i];
    return out;
}

std::string GenerateScript(JXRS232& config) {
    const auto& fields = config.DeviceFields()->NewEnum();
    Script s;
    s.Line(0, "Function JX_BeforeDisplay(JXFunction)");
    s.Line(1, "Select Case JXFunction");
    s.Line(2, "Case \"A\" 'Add Record");
    s.Line(3, "Dim RS232");
    s.Line(3, "Set RS232 = CreateObject(\"JXtool.RS232\")");
    s.Line(3, "With RS232");
    s.Line(4, ".Device = " + ScriptString(config.Device));
    s.Line(4, ".Port = " + std::to_string(config.Port));
    s.Line(4, ".PortSettings = " + ScriptString(config.PortSettings));
    s.Line(4, ".Timeout = " + ScriptNumberText(config.Timeout));
    s.Line(4, ".InitString = " + ScriptString(config.InitString));
    s.Line(4, ".SendString = " + ScriptString(config.SendString));
    s.Line(4, ".ResetString = " + ScriptString(config.ResetString));
    s.Line(4, ".AutoSend = " + Switch(config.AutoSend));
    s.Line(4, ".AutoAccept = " + Switch(config.AutoAccept));
    s.Line(4, ".MinSamples = " + std::to_string(config.MinSamples));
    s.Line(4, ".MaxSamples = " + std::to_string(config.MaxSamples));
    s.Line(4, ".DebugWindow = " + Switch(config.Advanced));
    for (const DeviceFieldPtr& field : fields) s.Line(4, FieldAddLine(*field));
    // The fixed notes are written here, not config.Notes; they hold no quote and need no
    // ScriptString.
    s.Line(4, std::string(".Notes = \"") + kCaptureNotes + "\"");
    s.Line(4, ".Display");
    s.Line(4, "If .Cancel = False Then");
    s.Line(5, "' Move RS232 Values into Jexline Variables");
    s.Line(5, "' Example:");
    for (size_t i = 1; i <= fields.size(); ++i) {
        // Field 1 pairs with JXfile.Value(3), field 2 with Value(4). The name is encoded because a
        // raw line break in it would end the comment and leave the rest as script code.
        s.Line(5, "' JXfile.Value(" + std::to_string(i + 2) + ") = .Value(1," + std::to_string(i) + ")  '" +
                      EncodeControlCodes(fields[i - 1]->Name));
    }
    s.Line(4, "Else");
    s.Line(5, "JX_BeforeDisplay = \"CANCEL\"");
    s.Line(4, "End If");
    s.Line(3, "End With");
    s.Line(3, "Set RS232 = Nothing");
    s.Line(1, "End Select");
    s.Line(0, "End Function");
    return s.Text();
}

}  // namespace jxcapture
