/*
 * Builds the target template from the fields in the shared MergeState and writes it through a
 * fresh engine object. The open mode, the fields, the history and the title are all set before
 * OpenFile, which is given the template's path.
 */
#include "merge/TemplateWriter.h"

#include "engine/JXaccess.h"
#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"

namespace jxmerge {

int16_t LongestAliasLength() {
    int16_t longest = 0;
    for (const AccessInfoPtr& source : Merge().Sources)
        longest = std::max<int16_t>(longest, static_cast<int16_t>(source->TemplateAlias.size()));
    return longest;
}

void WriteNewTemplate() {
    TraceStart("WriteNewTemplate");
    MergeState& m = Merge();
    ui::Progress& progress = ui::CurrentProgress();
    progress.SetCaption("Creating Template");
    jxaccess::JXaccess target;
    target.setOpenMode(jxaccess::FileCreate);
    const int16_t longest = LongestAliasLength();
    progress.SetMinimum(1);
    progress.SetMaximum(m.TargetCount);
    ui::DoEvents();
    for (int32_t i = 1; i <= m.TargetCount; ++i) {
        progress.SetValue(i);
        ui::DoEvents();
        // A reference into the model, so the setLength below changes the model's field as well as
        // the template's.
        jxaccess::Field& variable = *m.TargetFields(i);
        const CountedList items = SplitXRef(variable.XRef());
        if (items.count > 0) {
            // A copy, because XRefSourceNo rewrites its argument. An item such as "0V0" gives 0
            // for both numbers and marks the source variable; with aliases "A" and "North" its
            // length becomes 5.
            std::string first = items.Item(1);
            if (XRefSourceNo(first) == 0 && XRefVariableNo(first) == 0) variable.setLength(longest);
        }
        const jxaccess::FieldPtr added =
            target.Fields()->Add(variable.Name(), variable.FieldType(), variable.Length(), 0);
        // Needs the field that Add returned, so it can only follow the Add.
        target.CopyField(variable, *added);
    }
    target.setHistory(100);
    target.setTitle(m.TargetTitle);
    target.OpenFile(vb::Variant(m.TemplateFile));
    target.CloseFile();
}

}  // namespace jxmerge
