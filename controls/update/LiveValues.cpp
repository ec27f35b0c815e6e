/*
 * Moves values between the engine's fields and a live value server through the addresses held in
 * the fields. Reading converts the server's text to a number or stores it as text; writing formats
 * the current values and sends them one address at a time. Both directions go through the fields
 * in order and do nothing when no field has an address of the kind needed.
 */
#include "controls/update/LiveValues.h"

#include <cctype>

#include "controls/update/UpdateRoutines.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "platform/com/ClassFactory.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxupdate {
namespace {

vb::Variant LiveValuesIndex(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

bool LiveValuesIsNumericType(const std::string& type) {
    return type == "N" || type == "A" || type == "R" || type == "C";
}

bool IsTextType(const std::string& type) {
    return type == "T" || type == "P" || type == "L";
}

// The server when some field has an address of the kind, created by program identifier.
com::DispatchPtr ServerFor(jxaccess::Fields& fields, bool inputs) {
    // The search ends at the first address that is not blank, so one server serves the whole pass
    // and none is created needlessly.
    for (int32_t i = 1; i <= fields.Count(); ++i) {
        auto field = fields.Item(vb::Variant(i));
        if (!vb::Trim(inputs ? field->InputFile() : field->OutputFile()).empty())
            return com::CreateObject(kLiveServerProgId);
    }
    return nullptr;
}

// Whether the leading characters spell a number, as Val reads them.
bool HasLeadingNumber(const std::string& text) {
    // Accepts blanks, one sign and one point before the first digit: "-.5kg" passes, while "kg7"
    // and "- 5" do not. Without this test Val's 0 for "abc" would look like a real reading.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// Gives a number in its field's picture without quotes, and a text in quotes at the field's full
// length. An empty result stands for a null or blank value, which the caller does not send.
std::string OutputText(int i, const jxaccess::Field& field, const vb::Variant& value,
                       const std::string& picture) {
    const std::string& type = field.FieldType();
    const size_t length = static_cast<size_t>(std::max<int>(0, field.Length()));
    if (LiveValuesIsNumericType(type)) {
        if (value.IsNull() || value.IsEmpty()) return {};
        return jxaccess::FormatFixed(picture, vb::CDbl(value));
    }
    const std::string t = vb::Trim(value.IsNull() || value.IsEmpty() ? std::string() : vb::CStr(value));
    if (t.empty()) return {};
    std::string text;
    // Field 1 is right-aligned and keeps its last characters: at length 5 "12" becomes "   12" and
    // "123456" becomes "23456". Other texts are left-aligned and keep their first characters, so
    // "AB" at length 4 becomes "AB  ".
    if (i == 1) {
        text = std::string(length, ' ') + t;
        text = text.substr(text.size() - length);
    } else {
        text = t.substr(0, length);
        text.resize(length, ' ');
    }
    return "\"" + text + "\"";
}

}  // namespace

std::optional<double> InputNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const vb::Variant v(text);
    // The whole text is tried first, because Val stops at the first character it cannot read and
    // would cut a number with grouping signs short.
    if (vb::IsNumeric(v)) return vb::CDbl(v);
    if (!HasLeadingNumber(text)) return std::nullopt;
    return vb::Val(text);
}

void ReadAllInputFiles(EntryState& state) {
    DebugPrint("ReadAllInputFiles", "Started");
    auto engine = state.Engine();
    auto fields = engine->Fields();
    com::DispatchPtr server = ServerFor(*fields, true);
    for (int32_t i = 1; server && i <= fields->Count(); ++i) {
        auto field = fields->Item(vb::Variant(i));
        const vb::Variant current = engine->Value(LiveValuesIndex(i));
        const bool empty = current.IsNull() || current.IsEmpty() || vb::Trim(vb::CStr(current)).empty();
        // Fields 1 and 2 are read again even when they hold a value; the others keep what they
        // have. A numeric 0 counts as a value, since its text is not blank.
        if (!empty && i != 1 && i != 2) continue;
        const std::string address = vb::Trim(field->InputFile());
        if (address.empty()) continue;
        const std::string v =
            vb::Trim(ValueToText(com::CallMethod(*server, "ReadInputFile", {vb::Variant(address)})));
        if (LiveValuesIsNumericType(field->FieldType())) {
            const std::optional<double> number = InputNumber(v);
            // A text that spells no number stores Null, not 0, and in fields 1 and 2 this replaces
            // the earlier value.
            engine->setValue(LiveValuesIndex(i), number ? vb::Variant(*number) : vb::Variant::Null());
        } else {
            engine->setValue(LiveValuesIndex(i), vb::Variant(v));
        }
    }
    DebugPrint("ReadAllInputFiles", "Ended");
}

void WriteAllOutputFiles(EntryState& state, const std::string& action) {
    DebugPrint("WriteAllOutputFiles", "Started");
    auto engine = state.Engine();
    // An edit of an earlier record sends nothing, so the output addresses keep the values last
    // sent.
    const bool newest =
        action == "A" || action == "C" || (action == "E" && state.CurrentRecordNo == engine->RecordCount());
    if (newest) {
        auto fields = engine->Fields();
        com::DispatchPtr server = ServerFor(*fields, false);
        for (int32_t i = 1; server && i <= fields->Count(); ++i) {
            auto field = fields->Item(vb::Variant(i));
            const std::string address = vb::Trim(field->OutputFile());
            if (address.empty()) continue;
            if (!LiveValuesIsNumericType(field->FieldType()) && !IsTextType(field->FieldType())) continue;
            // The pictures are those DetermineFieldMasks stored by field number, so it must have
            // run before a number is written.
            const std::string text = OutputText(i, *field, engine->Value(LiveValuesIndex(i)),
                                                EntryState::Entry(state.NumberFormats, i));
            // A blank value leaves the address as it was instead of clearing it.
            if (text.empty()) continue;
            com::CallMethod(*server, "WriteOutputFile", {vb::Variant(address), vb::Variant(text)});
        }
    }
    DebugPrint("WriteAllOutputFiles", "Ended");
}

}  // namespace jxupdate
