/*
 * Turns one view of a desktop template into line-based definition text. BuildDeviceDefinition
 * loads the view through the shared select engine, writes the [GENERAL] lines and lets
 * FieldSection append one [FIELD] block for each column whose type is neither L nor C. It then
 * records the file name and template key in SyncState and lists the template in DeviceInfo.
 * CreateTemplateOnDevice takes its folder and file name from DefinitionFileName, so the build has
 * to come first.
 */
#include "sync/DeviceDefinition.h"

#include <memory>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "select/JXselect.h"
#include "select/ViewCollections.h"
#include "sync/DeviceDateTime.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceText.h"
#include "sync/InitialValue.h"
#include "sync/PopupTable.h"
#include "sync/SelectEngine.h"
#include "sync/SyncState.h"

namespace jxsync {

namespace {
using jxaccess::Field;

// Collects the text in memory. Line ends are added here, so callers pass bare lines to everything
// except Raw.
class DefinitionText {
public:
    void Line(std::string_view line) {
        text_ += line;
        text_ += kCrLf;
    }
    void Key(std::string_view key, std::string_view value) { Line(FormatKeyLine(key, value)); }
    void Number(std::string_view key, double value) { Key(key, vb::NumberToString(value)); }
    void Whole(std::string_view key, int value) { Key(key, std::to_string(value)); }
    // Lines that carry their own line ends.
    void Raw(std::string_view lines) { text_ += lines; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// A fixed limit travels as its value; a calculated or blank one as its flag letter.
void Limit(DefinitionText& out, std::string_view key, const std::string& flag, double value) {
    // With flag "F" and a limit of 12.5 the key gets 12.5. With another flag, even an empty one,
    // the flag itself is written and the number is ignored.
    if (flag == "F")
        out.Number(key, value);
    else
        out.Key(key, flag);
}

// A name holding either kind of slash is used as it stands, even if it is relative; a bare name is
// placed in the template's own folder.
std::string PopupPath(const Field& field, const std::string& TemplatePath) {
    const std::string& popup = field.Popup();
    if (popup.find_first_of("\\/") != std::string::npos) return popup;
    return PathOfFile(TemplatePath) + popup;
}

std::string Normalised(const std::string& address) {
    return vb::UCase(vb::Trim(address));
}

// T and P share the text lines, and P adds its popup lines. N, A and R all go out as TYPE N, so
// the device cannot tell them apart. Another type gets no TYPE or LENGTH, but still has NAME,
// VARNO, VALUE and ROLLOVER.
void FieldSection(DefinitionText& out, const Field& field, int rawField, const std::string& TemplatePath) {
    const std::string type = field.FieldType();
    out.Line("");
    out.Line("[FIELD]");
    out.Key("NAME", field.Name());
    out.Whole("VARNO", rawField);
    if (type == "T" || type == "P") {
        out.Key("TYPE", type);
        out.Whole("LENGTH", field.Length());
        out.Key("UCASE", field.UpperCase());
        out.Key("REQUIRED", field.Required());
        if (type == "P") out.Raw(BuildPopupLines(PopupPath(field, TemplatePath)));
    } else if (type == "N" || type == "A" || type == "R") {
        out.Key("TYPE", "N");
        out.Whole("LENGTH", field.Length());
        out.Whole("DECIMALS", field.Decimals());
        out.Key("REQUIRED", field.Required());
        out.Number("MAX", field.Maximum());
        Limit(out, "USL", field.USLflag(), field.USL());
        Limit(out, "UCL", field.UCLflag(), field.UCL());
        Limit(out, "UWL", field.UWLflag(), field.UWL());
        Limit(out, "TGT", field.TGTflag(), field.TGT());
        Limit(out, "LWL", field.LWLflag(), field.LWL());
        Limit(out, "LCL", field.LCLflag(), field.LCL());
        Limit(out, "LSL", field.LSLflag(), field.LSL());
        out.Number("MIN", field.Minimum());
    }
    const std::string& input = field.InputFile();
    out.Key("VALUE", input.empty() ? std::string() : ReadInitialValue(input));
    // A field rolls over when it is read from and written to the same address, ignoring case and
    // outer blanks: " data.b4" equals "DATA.B4". The test for an empty input keeps two blank
    // addresses from counting as a match.
    const bool rollover = !input.empty() && Normalised(input) == Normalised(field.OutputFile());
    out.Key("ROLLOVER", rollover ? "Y" : "N");
}
}  // namespace

// The result serves as folder name, file name and key on the device, which is why the view name is
// stripped of some characters first.
std::string DeviceTemplateName(const std::string& TemplatePath, const std::string& ViewName) {
    return FileBaseName(TemplatePath) + "[" + StripNameChars(ViewName) + "]";
}

std::string BuildDeviceDefinition(const std::string& TemplatePath, const std::string& ViewName) {
    jxselect::JXselect& select = SharedSelect();
    // The engine is shared and may still hold another template, so file and view are both set
    // again on each call.
    select.setFilename(TemplatePath);
    select.Initialize(false);
    const auto access = select.JXaccess();
    const std::string title = access->Title();
    const std::string dateTime = FormatDeviceDateTime(access->JXTdateTime());

    DefinitionText out;
    out.Line("[GENERAL]");
    out.Key("TITLE", title);
    out.Key("DATETIME", dateTime);
    out.Key("PATH", TemplatePath);
    out.Key("VIEW", ViewName);
    select.LoadView(ViewName);
    const auto columns = select.ResultField();
    out.Whole("FIELDS", columns->Count());
    for (const auto& column : *columns) {
        const Field& field = *column->JXfield();
        const std::string type = field.FieldType();
        if (type == "L" || type == "C") continue;
        FieldSection(out, field, column->RawField, TemplatePath);
    }

    SyncState& state = SyncState::Instance();
    const std::string name = DeviceTemplateName(TemplatePath, ViewName);
    // Template "C:\Jobs\Mix.JXD" with view "Day" gives the name "Mix[Day]", the file
    // "Mix[Day].JXT" and the key "T - Mix[Day]".
    state.DefinitionFileName = name + kDefinitionExtension;
    state.CurrentTemplateKey = std::string(kTemplateKeyPrefix) + name;
    // Sending the same template and view while it is still listed raises here for the duplicate
    // key. The caller then gets no text, though the file name and key above are already set.
    state.DeviceInfo->Templates().Add(
        ViewName, title, dateTime, state.TemplatesDir + "\\" + name + "\\" + state.DefinitionFileName, name,
        0, TemplatePath, std::make_shared<Records>(), state.CurrentTemplateKey);
    return out.Text();
}

}  // namespace jxsync
