// Copying another object's template into this one, and one variable's definition into another.
#include "engine/DefinitionsStamp.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

constexpr size_t kMaxRuleNames = 26;

}  // namespace

void JXaccess::CopyTemplate(JXaccess& source) {
    Trace("CopyTemplate", source.Filename() + " -> " + Filename_);
    RaisingAsEngine([&] {
        // A file named inside the source's folder moves to this object's folder.
        auto moved = [&](const std::string& path) {
            return files::MakeFullPath(files::StripFolder(path, source.FilePath()), FilePath_);
        };
        for (const HeaderProperty& h : HeaderProperties()) {
            if (h.copy == CopyRule::Keep) continue;
            vb::Variant value = h.property.get(source.header_);
            if (h.copy == CopyRule::Move) value = moved(value.get<std::string>());
            h.property.let(header_, value);
        }
        if (source.attrKeys_ > 84) Raise(vb::err::SubscriptOutOfRange);
        attrKeys_ = source.attrKeys_;
        for (int k = 1; k <= attrKeys_; ++k) {
            attrKey_[k] = source.attrKey_[k];
            attrSeg_[k] = source.attrSeg_[k];
        }

        if (static_cast<size_t>(Rules()->Count()) > kMaxRuleNames) Raise(vb::err::SubscriptOutOfRange);
        ruleNames_.clear();
        for (const RulePtr& rule : *Rules()) ruleNames_.push_back(rule->Name());

        // Cleared before the source is counted, so a copy from this object itself leaves no variables.
        Fields()->Clear();
        const auto sourceFields = source.Fields();
        const int count = sourceFields->Count();
        fieldLayout_.assign(static_cast<size_t>(count) + 1, FieldLayoutEntry{});
        for (int i = 1; i <= count; ++i) {
            const Field& from = *sourceFields->Item(i);
            const FieldPtr to = fields_->Add(from.Name(), from.FieldType(), from.Length(), from.Decimals());
            // Add's rules decide name, type, length and decimals; every other member is copied.
            const Field added = *to;
            *to = from;
            to->setName(added.Name());
            to->setFieldType(added.FieldType());
            to->setLength(added.Length());
            to->setDecimals(added.Decimals());
            to->setInputFile(moved(from.InputFile()));
            to->setOutputFile(moved(from.OutputFile()));
            to->setHelpFile(moved(from.HelpFile()));

            FieldLayoutEntry& entry = fieldLayout_[static_cast<size_t>(i)];
            entry.Type = from.FieldType();
            entry.Pos = from.Pos();
            entry.Length = from.Length();
            entry.Mask = BuildMask(from.Length(), to->Decimals());
            entry.Calc = from.Calculation();
        }
        DefinitionsChanged();
    });
}

void JXaccess::CopyField(const Field& sourceField, Field& targetField) {
    Trace("CopyField", sourceField.Name() + " -> " + targetField.Name());
    if (&sourceField != &targetField) targetField = sourceField;
}

}  // namespace jxaccess
