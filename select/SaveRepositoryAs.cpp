// Saving an executed view as an application of its own: one variable per repository column, one
// record per row, through a new data-file engine object in create mode, made as every maker of an
// application makes it (engine/NewApplication.h): a save that fails leaves the application it would
// replace as it was.
#include "engine/ApplicationSet.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/NewApplication.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "select/ApplicationFromView.h"
#include "select/EngineSteps.h"
#include "select/ProgressWindow.h"
#include "select/SelectTrace.h"
#include "select/ViewState.h"

namespace jxselect {
namespace {

constexpr const char* kSavingStep = "\r\nSaving Jexline Data - Record ";
constexpr const char* kSaveSource = "JXSelect";

void WriteRecord(jxaccess::JXaccess& target, jxrep::JxRepository& source, int32_t row) {
    jxrep::DataValueType cell;
    source.GetValue(row, 1, cell);
    target.setValue(vb::Variant(int16_t{1}), vb::Format(cell.Value, "yyyy-mm-dd"));
    source.GetValue(row, 2, cell);
    target.setValue(vb::Variant(int16_t{2}), vb::Format(cell.Value, "hh:mm:ss"));
    const int32_t columns = source.Fields()->Count();
    for (int32_t c = 3; c <= columns; ++c) {
        source.GetValue(row, c, cell);
        const std::string& letter = target.Fields()->Item(c)->FieldType();
        const vb::Variant column{int16_t(c)};
        if (jxaccess::IsNumericType(letter)) {
            const bool numeric = cell.Value.IsEmpty() || (!cell.Value.IsNull() && vb::IsNumeric(cell.Value));
            target.setValue(column,
                            numeric ? vb::Variant(vb::NumberOrZero(cell.Value)) : vb::Variant::Null());
        } else if (jxaccess::IsTextType(letter)) {
            target.setValue(column, cell.Value);
        }
    }
}

// The records under `base`, in a new application; `shown` names it in the progress window.
void WriteApplication(jxrep::JxRepository& dataSource, const std::string& base, const std::string& shown) {
    const int32_t n = dataSource.RecordCount();
    auto progress = std::make_unique<ui::ProgressShown>();
    (*progress)->SetTitle(kProductLabel);
    (*progress)->SetMaximum(n);
    (*progress)->SetCaption(shown + kSavingStep + "0");
    (*progress)->SetValue(0);
    ui::DoEvents();

    jxaccess::JXaccess target;
    DescribeApplicationFromView(target, dataSource, RequireAccess(), -1);
    target.setOpenMode(jxaccess::FileCreate);
    target.OpenFile(vb::Variant(base));
    for (int32_t r = 1; r <= dataSource.RecordCount(); ++r) {
        target.InitRecord();
        (*progress)->SetCaption(shown + kSavingStep + std::to_string(r));
        (*progress)->SetValue(r);
        ui::DoEvents();
        WriteRecord(target, dataSource, r);
        target.PutRecord(vb::Variant(int32_t{0}));
    }
    progress.reset();
    target.CloseFile();
}

}  // namespace

void SaveRepositoryAs(jxrep::JxRepository& dataSource, const std::string& filename) {
    TraceModule("SaveRepositoryAs", "Filename=" + filename);
    jxaccess::MakeApplication(
        jxaccess::ApplicationBaseOf(filename), jxaccess::kExportedSetPrefix, kSaveSource,
        [&](const std::string& staged) { WriteApplication(dataSource, staged, filename); });
    TraceModule("SaveRepositoryAs", "Ended");
}

}  // namespace jxselect
