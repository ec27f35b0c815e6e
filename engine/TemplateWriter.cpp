// Writing the object's template: header sections, then one block per variable in record order.
#include <array>
#include <vector>

#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "engine/TemplateValues.h"
#include "platform/fs/File.h"
#include "platform/ini/IniLine.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
namespace {

using KeyList = std::vector<std::string_view>;

// The keys of a variable's block, in the order they are written, by type letter.
const KeyList& BlockKeys(std::string_view type) {
    static const KeyList text{"NAME",     "XREF",  "TYPE",   "LENGTH", "SAMPLE",   "UCASE",
                              "REQUIRED", "INPUT", "OUTPUT", "UNITS",  "CATEGORY", "HELPFILE"};
    static const KeyList popup{"NAME",     "XREF",  "TYPE",  "LENGTH",   "SAMPLE",
                               "REQUIRED", "UCASE", "INPUT", "OUTPUT",   "POPUP",
                               "COMPDATA", "KEYID", "UNITS", "CATEGORY", "HELPFILE"};
    static const KeyList lookup{"NAME",  "XREF",     "TYPE",  "LENGTH", "SAMPLE", "UCASE",    "OUTPUT",
                                "POPUP", "COMPDATA", "KEYID", "LOOKUP", "UNITS",  "CATEGORY", "HELPFILE"};
    static const KeyList numeric{
        "NAME",       "XREF",        "TYPE",         "LENGTH",   "DECIMALS", "SAMPLE", "REQUIRED",
        "REPORTTYPE", "LIMITMETHOD", "TARGETMETHOD", "MAX",      "USL",      "UCL",    "UWL",
        "TGT",        "LWL",         "LCL",          "LSL",      "MIN",      "RULES",  "INPUT",
        "OUTPUT",     "UNITS",       "CATEGORY",     "HELPFILE", "RELATION"};
    static const KeyList average{
        "NAME",       "XREF",        "TYPE",         "LENGTH",   "DECIMALS", "SAMPLE",  "REQUIRED",
        "REPORTTYPE", "LIMITMETHOD", "TARGETMETHOD", "MAX",      "USL",      "UCL",     "UWL",
        "TGT",        "LWL",         "LCL",          "LSL",      "MIN",      "RULES",   "INPUT",
        "OUTPUT",     "#AVG",        "UNITS",        "CATEGORY", "HELPFILE", "RELATION"};
    static const KeyList range{"NAME",       "XREF",        "TYPE",         "LENGTH", "DECIMALS", "SAMPLE",
                               "REPORTTYPE", "LIMITMETHOD", "TARGETMETHOD", "MAX",    "USL",      "UCL",
                               "UWL",        "TGT",         "LWL",          "LCL",    "LSL",      "MIN",
                               "RULES",      "INPUT",       "OUTPUT",       "RANGE",  "UNITS",    "CATEGORY",
                               "HELPFILE",   "RELATION"};
    static const KeyList calculated{
        "NAME",        "XREF",         "TYPE",     "LENGTH", "DECIMALS", "SAMPLE", "REPORTTYPE",
        "LIMITMETHOD", "TARGETMETHOD", "MAX",      "USL",    "UCL",      "UWL",    "TGT",
        "LWL",         "LCL",          "LSL",      "MIN",    "RULES",    "INPUT",  "OUTPUT",
        "UNITS",       "CATEGORY",     "HELPFILE", "CALC",   "RELATION"};
    static const KeyList none;
    if (type == "T") return text;
    if (type == "P") return popup;
    if (type == "L") return lookup;
    if (type == "N") return numeric;
    if (type == "A") return average;
    if (type == "R") return range;
    if (type == "C") return calculated;
    return none;
}

std::string KeyLine(const Field& field, std::string_view key, std::string_view folder,
                    std::string_view mask) {
    const Property<Field>* flag = nullptr;
    const Property<Field>* value = nullptr;
    for (const Property<Field>& p : Field::Properties()) {
        if (p.key != key) continue;
        if (p.form == TemplateForm::LimitValue) {
            value = &p;
        } else {
            flag = &p;
        }
    }
    if (value) {
        const std::string flagText = vb::CStr(flag->get(field));
        const std::string number =
            flagText == "F" ? FixedText(LimitMask(mask, field.Decimals()), vb::CDbl(value->get(field))) : "";
        return FormatLimitLine(key, flagText, number);
    }
    return ini::FormatIniLine(key, WriteTemplateValue(flag->form, flag->get(field), folder, mask));
}

}  // namespace

std::string JXaccess::TemplateText() {
    recordLen_ = 1;
    for (const FieldPtr& field : *fields_) {
        if (IsTextType(field->FieldType())) recordLen_ += field->Length();
        if (IsNumericType(field->FieldType())) recordLen_ += field->Length() + 8;
    }
    RebuildLayout(false);
    BuildAttributeKeys();

    std::string text = "[GENERAL]\r\n";
    auto headerSection = [&](HeaderSection section) {
        for (const HeaderProperty& h : HeaderProperties()) {
            if (h.section != section) continue;
            text += ini::FormatIniLine(
                h.property.key, WriteTemplateValue(h.property.form, h.property.get(header_), FilePath_, ""));
        }
    };
    headerSection(HeaderSection::General);
    text += "\r\n[SYSTEM]\r\n";
    text += ini::FormatIniLine("RECORDLEN", PlainNumber(recordLen_));
    text += ini::FormatIniLine("FIELDS", PlainNumber(fields_->Count()));
    text += "\r\n[RULES]\r\n";
    for (const RulePtr& rule : *Rules()) text += ini::FormatIniLine("RULE", rule->Name());
    text += "\r\n[ATTRIBUTE]\r\n";
    headerSection(HeaderSection::Attribute);
    for (int i = 1; i <= attrKeys_; ++i) {
        text += ini::FormatIniLine("SEGMENT", PlainNumber(attrKey_[i]) + "," + PlainNumber(attrSeg_[i]));
    }
    int i = 0;
    for (const FieldPtr& field : *fields_) {
        const std::string& mask = fieldLayout_[static_cast<size_t>(++i)].Mask;
        text += "\r\n[FIELD]\r\n";
        for (std::string_view key : BlockKeys(field->FieldType()))
            text += KeyLine(*field, key, FilePath_, mask);
    }
    return text;
}

void JXaccess::CreateFile(const std::string& filename) {
    const std::string path = filename + ".jxt";
    Trace("CreateFile", path);
    RaisingAsEngine([&] {
        // Written beside the old template and renamed over it: a failed write leaves the old one.
        files::replaceFile(path, TemplateText(), kErrorSource);
    });
    Trace("CreateFile", "Close");
}

}  // namespace jxaccess
