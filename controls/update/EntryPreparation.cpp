#include "controls/update/EntryPreparation.h"

#include <algorithm>

#include "controls/update/FieldMasks.h"
#include "controls/update/UpdateRoutines.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxupdate {
namespace {

vb::Variant Index(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

bool IsEntryType(const std::string& type) {
    return type == "T" || type == "P" || type == "N" || type == "A";
}

// The shown text of a stored value: its number picture, else the date or time form, else trimmed.
std::string ShownText(const EntryState& state, const EntryInfo& e, const vb::Variant& value) {
    const std::string& picture = EntryState::Entry(state.NumberFormats, e.VarNo);
    if (!picture.empty()) return value.IsNull() || value.IsEmpty() ? "" : vb::Format(value, picture);
    if (value.IsEmpty() || value.IsNull()) return {};
    if (e.RepCol == 1) return vb::Format(value, kDateFormat);
    if (e.RepCol == 2) return vb::Format(value, kTimeFormat);
    return vb::Trim(vb::CStr(value));
}

double StampOf(const jxaccess::JXaccess& engine) {
    return vb::CDate(engine.Value(Index(0)));
}

void SetStampTexts(jxaccess::JXaccess& engine, double stamp) {
    engine.setValue(Index(1), vb::Variant(vb::Format(vb::Variant::FromDate(stamp), kDateFormat)));
    engine.setValue(Index(2), vb::Variant(vb::Format(vb::Variant::FromDate(stamp), kTimeFormat)));
}

bool EditsLastRecord(const EntryState& state, const jxaccess::JXaccess& engine) {
    return state.Action == jxAction_Edit && state.CurrentRecordNo == engine.RecordCount();
}

}  // namespace

void BuildEntries(EntryState& state) {
    state.Entries.assign(1, EntryInfo{});
    const auto results = state.JXselect->ResultField();
    const auto columns = state.Repository->Fields();
    for (int32_t r = 1; r <= columns->Count(); ++r) {
        const int16_t v = columns->Item(vb::Variant(r))->VariableNo();
        int32_t k = 0;
        for (int32_t i = 1; i <= results->Count() && k == 0; ++i)
            if (results->Item(i)->RawField == v) k = i;
        if (k == 0) continue;
        const auto& f = results->Item(k)->JXfield();
        if (!IsEntryType(f->FieldType())) continue;
        EntryInfo e;
        e.VarNo = v;
        e.RepCol = r;
        e.ResultIdx = k;
        e.Name = vb::Replace(f->Name(), "_", " ");
        e.FieldType = f->FieldType();
        e.Required = f->Required();
        e.Sample = f->Sample();
        state.Entries.push_back(std::move(e));
    }
}

void DeterminePrevValues(EntryState& state) {
    const bool before = state.Action == jxAction_Edit || state.Action == jxAction_Delete;
    int32_t n = before ? state.CurrentRow - 1 : state.CurrentRow;
    for (int m = 1; m <= state.EntryCount(); ++m) state.EntryAt(m).PrevValue.clear();
    if (n == 1) return;
    // Only the entries still without a value are read again, row after row.
    std::vector<int> missing;
    for (int m = 1; m <= state.EntryCount(); ++m) missing.push_back(m);
    for (; n >= 1 && !missing.empty(); --n) {
        std::erase_if(missing, [&](int m) {
            EntryInfo& e = state.EntryAt(m);
            jxrep::DataValueType cell;
            state.Repository->GetValue(n, e.RepCol, cell);
            e.PrevValue = ShownText(state, e, cell.Value);
            return !e.PrevValue.empty();
        });
    }
}

void DetermineSamplingPlans(EntryState& state) {
    const auto engine = state.Engine();
    for (int m = 1; m <= std::min(2, state.EntryCount()); ++m) state.EntryAt(m).Due = 0;
    const bool scanning =
        state.Action == jxAction_Add || state.Action == jxAction_Copy || EditsLastRecord(state, *engine);
    if (!scanning) {
        for (int m = 3; m <= state.EntryCount(); ++m) {
            EntryInfo& e = state.EntryAt(m);
            e.Due = e.Required == "Y" && e.Sample <= 1 ? 1 : 0;
        }
        return;
    }
    std::vector<bool> undecided(static_cast<size_t>(state.EntryCount()) + 1, false);
    std::vector<int> gaps(undecided.size(), 0);
    int depth = 1;
    for (int m = 3; m <= state.EntryCount(); ++m) {
        EntryInfo& e = state.EntryAt(m);
        if (e.Required == "Y") {
            e.Due = 1;
            undecided[static_cast<size_t>(m)] = e.Sample > 1;
        } else {
            e.Due = 0;
            undecided[static_cast<size_t>(m)] = e.Sample > 0;
        }
        depth = std::max(depth, e.Sample);
    }
    engine->SeekLast();
    if (state.Action == jxAction_Edit) engine->GetPrev();
    for (int k = 0; !engine->Bof() && k < depth; ++k) {
        engine->GetPrev();
        for (int m = 3; m <= state.EntryCount(); ++m) {
            if (!undecided[static_cast<size_t>(m)]) continue;
            EntryInfo& e = state.EntryAt(m);
            if (!ValueToText(engine->Value(Index(e.VarNo))).empty()) {
                e.Due = gaps[static_cast<size_t>(m)] >= e.Sample - 1 ? 1 : 0;
                undecided[static_cast<size_t>(m)] = false;
            } else {
                ++gaps[static_cast<size_t>(m)];
            }
        }
    }
    for (int m = 3; m <= state.EntryCount(); ++m)
        if (undecided[static_cast<size_t>(m)]) state.EntryAt(m).Due = 1;
}

void ChooseStartingEntry(EntryState& state) {
    state.CurrentEntry = 3;
    if (state.Action == jxAction_Edit) {
        for (int m = 1; m <= state.EntryCount(); ++m)
            if (state.EntryAt(m).RepCol == state.CurrentCol) {
                state.CurrentEntry = m;
                break;
            }
    } else if (state.Action == jxAction_Delete) {
        state.CurrentEntry = 1;
    }
    if (state.CurrentEntry > state.EntryCount()) state.CurrentEntry = 1;
    state.UpdateCurrentCol();
}

std::string PrepareRecord(EntryState& state) {
    auto& engine = *state.Engine();
    const vb::Variant recordNo(state.CurrentRecordNo);
    state.PrevStamp = state.NextStamp = 0;
    switch (state.Action) {
        case jxAction_Add:
        case jxAction_Copy:
            engine.SeekLast();
            engine.GetPrev();
            state.PrevStamp = engine.Bof() ? 0 : StampOf(engine);
            if (state.Action == jxAction_Add) {
                engine.InitRecord();
            } else {
                engine.GetRecord(recordNo);
            }
            SetStampTexts(engine, state.DisplayTime);
            if (state.Action == jxAction_Copy && engine.AutoNumber() >= 1) {
                const auto field = engine.Fields()->Item(static_cast<int>(engine.AutoNumber()));
                engine.setValue(Index(engine.AutoNumber()), IsNumericType(field->FieldType())
                                                                ? vb::Variant::Null()
                                                                : vb::Variant(std::string()));
            }
            return {};
        case jxAction_Edit:
            engine.GetRecord(recordNo);
            if (engine.Deleted()) return kEditedRecordDeleted;
            engine.GetPrev();
            state.PrevStamp = engine.Bof() ? 0 : StampOf(engine);
            engine.GetRecord(recordNo);
            if (!engine.Eof()) {
                engine.GetNext();
                state.NextStamp = StampOf(engine);
            }
            engine.GetRecord(recordNo);
            return {};
        case jxAction_Insert: {
            engine.GetRecord(recordNo);
            state.NextStamp = StampOf(engine);
            double stamp = state.NextStamp;
            if (!engine.Bof()) {
                engine.GetPrev();
                state.PrevStamp = StampOf(engine);
                stamp = state.PrevStamp + (state.NextStamp - state.PrevStamp) / 2;
            }
            engine.GetRecord(recordNo);
            engine.InitRecord();
            SetStampTexts(engine, stamp);
            return {};
        }
        case jxAction_Delete:
            engine.GetRecord(recordNo);
            if (engine.Deleted()) return kDeletedRecordDeleted;
            state.PrevStamp = state.NextStamp = StampOf(engine);
            return {};
        default: return {};
    }
}

void KeepOldValues(EntryState& state) {
    auto& engine = *state.Engine();
    const int count = engine.Fields()->Count();
    state.OldValues.assign(static_cast<size_t>(count) + 1, "");
    for (int i = 1; i <= count; ++i)
        state.OldValues[static_cast<size_t>(i)] = ValueToText(engine.Value(Index(i)));
    if (engine.SecVariable() > 0)
        engine.setValue(Index(engine.SecVariable()),
                        vb::Variant(vb::Trim(state.JXselect->UserIdentification())));
}

void PreloadValues(EntryState& state) {
    const auto engine = state.Engine();
    for (int m = 1; m <= state.EntryCount(); ++m) {
        EntryInfo& e = state.EntryAt(m);
        const vb::Variant v = engine->Value(Index(e.VarNo));
        const std::string& picture = EntryState::Entry(state.NumberFormats, e.VarNo);
        if (picture.empty())
            e.Value = v.IsNull() || v.IsEmpty() ? "" : vb::Trim(vb::CStr(v));
        else
            e.Value = v.IsNull() || v.IsEmpty() ? "" : vb::Format(v, picture);
    }
}

}  // namespace jxupdate
