// A new application from the analysed layout: the field definitions with the limits of the limit
// rows as its template, and one record per visible line, made as every maker of an application makes
// it (engine/NewApplication.h): a creation that fails leaves the application it would replace as it
// was.
#include <memory>

#include "engine/ApplicationSet.h"
#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/NewApplication.h"
#include "import/xltojx/DateTimeRules.h"
#include "import/xltojx/Importer.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"

namespace xltojx {
namespace {

using FieldPtr = std::shared_ptr<jxaccess::Field>;

constexpr const char* kCreateSource = "JXXLTOJX";

// Shows the busy pointer while it lives, also when the engine raises.
class BusyScope {
public:
    explicit BusyScope(const std::function<void(bool)>& hook) : hook_(hook) {
        if (hook_) hook_(true);
    }
    ~BusyScope() {
        if (hook_) hook_(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    const std::function<void(bool)>& hook_;
};

// The template and the records of the import as a new application at `base`.
void WriteApplication(const Importer& import, const std::string& base) {
    auto access = std::make_unique<jxaccess::JXaccess>();
    access->setOpenMode(jxaccess::FileCreate);
    access->setTitle(import.mTitle);
    for (const FieldDef& def : import.FieldDefs) {
        const FieldPtr field = access->Fields()->Add(def.Name, def.FieldType, def.Length, def.Decimals);
        if (def.FieldType != "N") continue;
        for (size_t k = 0; k < std::size(kLimitNames); ++k) {
            const int32_t row = import.LimitRow(k);
            if (row <= 0) continue;
            const std::string text = import.LimitCell(row, def.SheetColumn);
            // The members are named after the limit: "LSLflag" and "LSL".
            const std::string flag = std::string(kLimitNames[k]) + "flag";
            if (text == "BLANK") {
                field->Let(flag, vb::Variant("B"));
            } else if (text == "CALC") {
                field->Let(flag, vb::Variant("C"));
            } else if (const auto number = NumberOfText(text, import.Locale)) {
                field->Let(flag, vb::Variant("F"));
                field->Let(kLimitNames[k], vb::Variant(*number));
            }
        }
    }
    access->setHistory(-1);
    access->OpenFile(vb::Variant(base));
    const int64_t start = MomentOf(vb::Now());
    std::string defaultDate = DateText(start), defaultTime = TimeText(start);
    for (int32_t r = 1; r < import.Layout.Lines(); ++r) {
        if (import.Layout.Hidden(r)) continue;
        access->InitRecord();
        const std::string date = vb::Trim(import.Layout.Text(r, 1));
        if (!date.empty()) defaultDate = date;
        access->setValue(vb::Variant(int32_t{1}), vb::Variant(defaultDate));
        const std::string time = vb::Trim(import.Layout.Text(r, 2));
        if (!time.empty()) defaultTime = time;
        access->setValue(vb::Variant(int32_t{2}), vb::Variant(defaultTime));
        for (int32_t c = 3; c < import.Layout.Columns() && static_cast<size_t>(c) <= import.FieldDefs.size();
             ++c) {
            const std::string text = vb::Trim(import.Layout.Text(r, c));
            // Numbers go to the engine as numbers: its texts use "." whatever the user's locale.
            const auto number = import.FieldDefs[static_cast<size_t>(c) - 1].FieldType == "N"
                                    ? NumberOfText(text, import.Locale)
                                    : std::nullopt;
            access->setValue(vb::Variant(c), number ? vb::Variant(*number) : vb::Variant(text));
        }
        access->PutRecord(vb::Variant(int32_t{0}));
    }
    access->CloseFile();
}

}  // namespace

void Importer::CreateApplication(const std::string& path) {
    BusyScope busy(BusyPointer);
    jxaccess::MakeApplication(jxaccess::ApplicationBaseOf(path), jxaccess::kExportedSetPrefix, kCreateSource,
                              [&](const std::string& staged) { WriteApplication(*this, staged); });
}

}  // namespace xltojx
