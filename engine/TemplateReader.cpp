// Reading a template into the object: header values, rule names, segment list, variables, layout.
#include <algorithm>
#include <limits>

#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "engine/TemplateValues.h"
#include "engine/TextConventions.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr size_t kMaxTemplateRules = 26;
constexpr int kMaxSegments = 84;
// No record the system writes is longer: its variables stand at positions up to 32767, each at most
// a few hundred bytes long. A longer length is damage, and a buffer of it would take the memory.
constexpr int32_t kMaxRecordLength = 1 << 20;

[[noreturn]] void TemplateReaderRaise(int32_t number) {
    throw vb::Error(number, std::string(kErrorSource));
}

void SetHeaderValue(TemplateHeader& header, HeaderSection section, const ini::IniLine& line,
                    std::string_view folder) {
    for (const HeaderProperty& h : HeaderProperties()) {
        if (h.section == section && h.property.key == line.key) {
            h.property.let(header, ReadTemplateValue(h.property.form, line.value, folder));
        }
    }
}

// Both members of a limit line share its key: the flag takes the letter, the value the number.
void SetFieldValue(Field& field, const ini::IniLine& line, std::string_view folder) {
    for (const Property<Field>& p : Field::Properties()) {
        if (p.form != TemplateForm::None && p.key == line.key)
            p.let(field, ReadTemplateValue(p.form, line.value, folder));
    }
}

}  // namespace

void JXaccess::LoadJXTfile(const std::string& path) {
    Trace("LoadJXTfile", path);
    RaisingAsEngine([&] {
        const std::vector<std::string> lines = ReadTextLines(path);
        loadedTemplate_ = lines;
        fields_->Clear();
        Views()->Clear();
        loadedViews_ = {};
        attrKeys_ = 0;
        ruleNames_.clear();

        std::string section;
        FieldPtr current;
        for (const std::string& text : lines) {
            const ini::IniLine line = ini::ParseIniLine(text);
            if (line.key.empty()) continue;
            if (line.key.front() == '[') {
                section = line.key;
                // Keys of a block before its NAME line have no variable of their own.
                current.reset();
                continue;
            }
            if (section == "[GENERAL]") {
                SetHeaderValue(header_, HeaderSection::General, line, FilePath_);
            } else if (section == "[ATTRIBUTE]" && line.key == "SEGMENT") {
                const size_t comma = line.value.find(',');
                if (comma == std::string::npos) TemplateReaderRaise(vb::err::InvalidProcedureCall);
                if (attrKeys_ >= kMaxSegments) TemplateReaderRaise(vb::err::SubscriptOutOfRange);
                ++attrKeys_;
                attrKey_[attrKeys_] = vb::CInt(TextToNumber(line.value.substr(0, comma)));
                attrSeg_[attrKeys_] = vb::CInt(TextToNumber(line.value.substr(comma + 1)));
            } else if (section == "[ATTRIBUTE]") {
                SetHeaderValue(header_, HeaderSection::Attribute, line, FilePath_);
            } else if (section == "[SYSTEM]" && line.key == "RECORDLEN") {
                // A length below 0 is none, as one that is no number.
                recordLen_ = std::max<int32_t>(0, vb::CLng(TextToNumber(line.value)));
                if (recordLen_ > kMaxRecordLength) TemplateReaderRaise(vb::err::Overflow);
            } else if (section == "[RULES]" && line.key == "RULE") {
                if (ruleNames_.size() >= kMaxTemplateRules) TemplateReaderRaise(vb::err::SubscriptOutOfRange);
                ruleNames_.push_back(line.value);
            } else if (section == "[FIELD]" && line.key == "NAME") {
                current = fields_->Add(line.value, "T", 8, 0);
            } else if (section == "[FIELD]" && current) {
                SetFieldValue(*current, line, FilePath_);
            }
        }
        RebuildLayout(true);
    });
    Trace("LoadJXTfile", "Fields=" + std::to_string(fields_->Count()));
    Trace("LoadJXTfile", "ReconcileRules");
    ReconcileRules();
}

void JXaccess::RebuildLayout(bool computePositions) {
    fieldLayout_.assign(static_cast<size_t>(fields_->Count()) + 1, FieldLayoutEntry{});
    int position = 2;
    int i = 0;
    for (const FieldPtr& field : *fields_) {
        FieldLayoutEntry& entry = fieldLayout_[static_cast<size_t>(++i)];
        entry.Type = field->FieldType();
        entry.Length = field->Length();
        entry.Pos = field->Pos();
        const bool numeric = IsNumericType(entry.Type);
        if (!numeric && !IsTextType(entry.Type)) continue;
        if (computePositions) {
            if (position > std::numeric_limits<int16_t>::max()) TemplateReaderRaise(vb::err::Overflow);
            entry.Pos = position;
            field->setPos(static_cast<int16_t>(position));
            position += entry.Length + (numeric ? 8 : 0);
        }
        if (!numeric) continue;
        entry.Calc = field->Calculation();
        entry.Mask = BuildMask(field->Length(), field->Decimals());
        if (field->Minimum() == 0 && field->Maximum() == 0) {
            field->setMaximum(DefaultMaximum(entry.Mask));
            field->setMinimum(DefaultMinimum(entry.Mask));
        }
    }
    // The last field's last byte is the record length; past 32767 a record cannot be addressed.
    if (computePositions && position - 1 > std::numeric_limits<int16_t>::max())
        TemplateReaderRaise(vb::err::Overflow);
    DefinitionsChanged();
}

}  // namespace jxaccess
