#include "merge/DataWriter.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "engine/RecordText.h"
#include "engine/StoredRecalculation.h"
#include "merge/ApplicationFiles.h"
#include "merge/BlankRecord.h"
#include "merge/ExportClass.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/Progress.h"
#include "merge/SlotPlan.h"
#include "merge/SourceRecords.h"
#include "merge/XRef.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxmerge {
namespace {

constexpr const char* kProcedure = "WriteNewDataFile";
constexpr double kSecondsPerDay = 86400.0;

bool HoldsValue(const vb::Variant& slot) {
    if (slot.IsEmpty() || slot.IsNull()) return false;
    return !slot.IsString() || !slot.get<std::string>().empty();
}

std::string TextOf(const vb::Variant& slot) {
    return slot.IsEmpty() || slot.IsNull() ? std::string() : vb::CStr(slot);
}

bool SameValue(const vb::Variant& a, const vb::Variant& b) {
    if (!a.IsString() && !b.IsString()) return vb::CDbl(a) == vb::CDbl(b);
    return TextOf(a) == TextOf(b);
}

// The temporary applications of one run, deleted when the run ends however it ends.
class TemporaryApplications {
public:
    TemporaryApplications() = default;
    TemporaryApplications(const TemporaryApplications&) = delete;
    TemporaryApplications& operator=(const TemporaryApplications&) = delete;
    ~TemporaryApplications() {
        for (const std::string& path : paths_) DeleteApplicationFiles(path);
    }
    void Add(const std::string& path) { paths_.push_back(path); }

private:
    std::vector<std::string> paths_;
};

[[noreturn]] void StopForExport(const AccessInfo& source) {
    throw vb::Error(vb::vbObjectError + 1, "jxMerge",
                    "The merge was stopped: the view " + source.ViewName + " of " + source.TemplateAlias +
                        " could not be exported.");
}

// The source's application, or a plain copy of its view.
std::unique_ptr<jxaccess::JXaccess> OpenSourceData(const AccessInfo& source,
                                                   TemporaryApplications& temporary) {
    auto access = std::make_unique<jxaccess::JXaccess>();
    access->setOpenMode(jxaccess::FileReadOnly);
    if (source.ViewName.empty()) {
        access->OpenFile(vb::Variant(source.Filename));
        return access;
    }
    ExportClass exporter;
    exporter.View = source.ViewName;
    exporter.Template = source.Filename;
    exporter.Database = GetTempBaseName("JX") + ".JXT";
    temporary.Add(exporter.Database);
    const bool exported = exporter.Execute();
    // The selection engine's view is one per thread: the next export or load needs it free.
    exporter.ClearView();
    if (!exported) StopForExport(source);
    ui::DoEvents();
    access->OpenFile(vb::Variant(exporter.Database));
    return access;
}

double NextStamp(const SourceRecords& records, const AccessInfo& source) {
    return ShiftedStamp(records.Stamp(), source.TimeShift);
}

// The items of target variables 3 on, read once for the run: source and variable numbers.
std::vector<std::vector<ItemNumbers>> TargetItems(size_t slotCount) {
    MergeState& m = Merge();
    std::vector<std::vector<ItemNumbers>> items(slotCount);
    for (int32_t k = 3; k < static_cast<int32_t>(slotCount) && k <= m.TargetCount; ++k) {
        const CountedList list = SplitXRef(m.TargetFields(k)->XRef());
        for (int i = 1; i <= list.count; ++i) {
            std::string item = list.Item(i);
            const int16_t a = XRefSourceNo(item);
            items[static_cast<size_t>(k)].push_back({a, XRefVariableNo(item)});
        }
    }
    return items;
}

// The masks of the target's numeric variables by slot, empty for the others.
std::vector<std::string> NumericMasks(jxaccess::JXaccess& target, size_t slotCount) {
    std::vector<std::string> masks(slotCount);
    for (size_t k = 1; k < slotCount; ++k) {
        const jxaccess::FieldLayoutEntry* field =
            jxaccess::LayoutEntry(target.Layout(), target.Fields()->Count(), static_cast<int>(k));
        if (field && jxaccess::IsNumericType(field->Type)) masks[k] = field->Mask;
    }
    return masks;
}

// The plan of one source, with the variables whose number texts the target takes as they are.
SlotPlan SourcePlan(const std::vector<std::vector<ItemNumbers>>& items, const std::vector<std::string>& masks,
                    int16_t source, const SourceRecords& records) {
    SlotPlan plan = PlanSlots(items, source);
    for (SlotSource& p : plan)
        p.keepsNumberText = p.kind == SlotSource::Kind::Variable && !masks[p.slot].empty() &&
                            records.KeepsNumberTexts(p.variable, masks[p.slot]);
    return plan;
}

// Per slot, the source's text of the number it holds when the target's variable writes that
// number so: the text is written as it is rather than formatted again. Valid for one record.
using StoredTexts = std::vector<std::string_view>;

// Slots 3 on of the record that the source's current record gives, into slots and texts that are
// unset.
void FillSlots(RecordSlots& slots, StoredTexts& texts, const SlotPlan& plan, const SourceRecords& records,
               const AccessInfo& source) {
    for (const SlotSource& p : plan) {
        switch (p.kind) {
            case SlotSource::Kind::Alias: slots[p.slot] = source.TemplateAlias; break;
            case SlotSource::Kind::DateWithoutCentury:
                slots[p.slot] = vb::Mid(vb::CStr(records.Value(1)), 3);
                break;
            case SlotSource::Kind::Variable:
                if (p.keepsNumberText) texts[p.slot] = records.NumberText(p.variable);
                // A number text is the field's number as the source reads it.
                slots[p.slot] = texts[p.slot].empty() ? records.Value(p.variable)
                                                      : vb::Variant(jxaccess::FieldNumber(texts[p.slot]));
                break;
        }
    }
}

// Writes the slots into the target's record buffer. A fresh buffer (just initialised) already holds
// what an unset slot would write, a blank, so those are left out.
void PutSlots(jxaccess::JXaccess& target, const RecordSlots& slots, const StoredTexts& texts, bool fresh) {
    for (size_t k = 1; k < slots.size(); ++k) {
        if (fresh && slots[k].IsEmpty()) continue;
        const int index = static_cast<int>(k);
        if (texts[k].empty())
            target.PutFieldValue(index, slots[k]);
        else
            target.PutFieldValue(index, vb::Variant(std::string(texts[k])));
    }
}

// The date and time texts of the last stamp formatted: records of one moment share them.
class StampTexts {
public:
    void Format(double stamp) {
        if (stamp == stamp_) return;
        date_ = vb::Format(vb::Variant::FromDate(stamp), "yyyy-mm-dd");
        time_ = vb::Format(vb::Variant::FromDate(stamp), "hh:mm:ss");
        stamp_ = stamp;
    }
    const std::string& Date() const { return date_; }
    const std::string& Time() const { return time_; }

private:
    double stamp_ = std::numeric_limits<double>::quiet_NaN();
    std::string date_, time_;
};

}  // namespace

bool RecordDiffers(const RecordSlots& current, const RecordSlots& previous) {
    const size_t size = std::min(current.size(), previous.size());
    for (size_t k = 1; k <= 2 && k < size; ++k) {
        // The stamp's slots hold texts: compared as they are, not copied.
        if (current[k].IsString() && previous[k].IsString()) {
            if (current[k].get<std::string>() != previous[k].get<std::string>()) return true;
        } else if (TextOf(current[k]) != TextOf(previous[k])) {
            return true;
        }
    }
    for (size_t k = 3; k < size; ++k)
        if (HoldsValue(current[k]) && HoldsValue(previous[k]) && !SameValue(current[k], previous[k]))
            return true;
    return false;
}

void FoldInto(RecordSlots& current, const RecordSlots& previous) {
    // A blank number counts as no value here too, so that a later source's blank does not wipe the
    // value an earlier source gave at the same moment.
    for (size_t k = 1; k < current.size() && k < previous.size(); ++k)
        if (HoldsValue(previous[k]) && !HoldsValue(current[k])) current[k] = previous[k];
}

double ShiftedStamp(double stamp, double timeShift) {
    return std::round((stamp + timeShift) * kSecondsPerDay) / kSecondsPerDay;
}

void WriteNewDataFile() {
    TraceStart(kProcedure);
    MergeState& m = Merge();
    Progress& progress = ProgressWindow();
    progress.setMessage("Connecting to Data and Exporting Views");
    progress.setMax(m.Sources.Count());
    progress.setMin(0);
    TraceStart(kProcedure, "Exporting Views");

    // Declared first so that it deletes the temporary applications after every object has closed.
    TemporaryApplications temporary;
    std::vector<std::unique_ptr<jxaccess::JXaccess>> sources(1);
    for (int32_t s = 1; s <= m.Sources.Count(); ++s) {
        progress.setValue(s);
        sources.push_back(OpenSourceData(*m.Sources.Item(s), temporary));
    }

    progress.setMessage("Merging Data");
    jxaccess::JXaccess target;
    target.setOpenMode(jxaccess::FileUpdate);
    target.OpenFile(vb::Variant(m.TemplateFile));
    // The target is the run's own new file set: its records are written in blocks.
    target.BeginAppendRun();
    progress.setMax(0);
    progress.setValue(0);
    ui::DoEvents();
    const size_t slotCount = static_cast<size_t>(target.Fields()->Count()) + 1;
    RecordSlots current(slotCount), previous(slotCount);
    StoredTexts texts(slotCount);
    const std::vector<std::string> masks = NumericMasks(target, slotCount);
    const std::vector<std::vector<ItemNumbers>> items = TargetItems(slotCount);
    std::vector<SlotPlan> plans(1);
    m.SourceStamps.assign(static_cast<size_t>(m.Sources.Count()) + 1, -1);
    TraceStart(kProcedure, "Merging Data");

    std::vector<std::unique_ptr<SourceRecords>> records(1);
    for (int32_t s = 1; s <= m.Sources.Count(); ++s) {
        jxaccess::JXaccess& access = *sources[static_cast<size_t>(s)];
        progress.setMax(progress.Max() + access.RecordCount());
        ui::DoEvents();
        records.push_back(std::make_unique<SourceRecords>(access));
        plans.push_back(SourcePlan(items, masks, static_cast<int16_t>(s), *records.back()));
        if (records.back()->Next())
            m.SourceStamps[static_cast<size_t>(s)] = NextStamp(*records.back(), *m.Sources.Item(s));
    }
    progress.setMin(0);
    ui::DoEvents();

    int32_t written = 0;
    StampTexts stampTexts;
    // Every record's stamp is written from its slots: the one it starts with is never kept.
    BlankRecord blank;
    for (;;) {
        // Every slot unset again, without copying an unset value into each.
        current.clear();
        current.resize(slotCount);
        texts.assign(slotCount, {});
        const int16_t chosen = GetEarliestSource();
        if (chosen == -1) break;
        progress.setValue(progress.Value() + 1);
        ui::DoEvents();
        SourceRecords& chosenRecords = *records[static_cast<size_t>(chosen)];
        const AccessInfo& source = *m.Sources.Item(chosen);
        stampTexts.Format(m.SourceStamps[static_cast<size_t>(chosen)]);
        if (slotCount > 1) current[1] = stampTexts.Date();
        if (slotCount > 2) current[2] = stampTexts.Time();
        FillSlots(current, texts, plans[static_cast<size_t>(chosen)], chosenRecords, source);

        // The look-back is set up at the first record, and again for each record folded into it.
        if (RecordDiffers(current, previous)) {
            blank.Start(target);
            PutSlots(target, current, texts, true);
            ++written;
            jxaccess::AppendRecalculated(target, jxaccess::LookBackInRun(written));
        } else {
            FoldInto(current, previous);
            PutSlots(target, current, texts, false);
            target.PutRecord(vb::Variant(target.RecordCount()));
            jxaccess::RecalculateStored(target, jxaccess::LookBackInRun(written));
        }
        TraceStart(kProcedure, "Recalc");

        m.SourceStamps[static_cast<size_t>(chosen)] =
            chosenRecords.Next() ? NextStamp(chosenRecords, source) : -1;
        // The current record becomes the previous one; its slots are set afresh at the next.
        previous.swap(current);
    }

    TraceStart(kProcedure, "Closing References");
    target.EndAppendRun();
    target.CloseFile();
    records.clear();
    for (size_t s = 1; s < sources.size(); ++s) sources[s]->CloseFile();
}

}  // namespace jxmerge
