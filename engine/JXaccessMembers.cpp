// The script members of JXaccess in interface order, and its registration by program identifier.
#include "engine/JXaccess.h"
#include "engine/ScriptMembers.h"
#include "platform/com/ClassFactory.h"

namespace jxaccess {
namespace {

// Numbered from 1, as the record's positions are.
vb::Variant BytesOf(const std::vector<uint8_t>& bytes) {
    return vb::Variant(vb::Variant::Bytes(bytes, 1));
}

// A byte array as given, or an array of numbers each converted to a byte; 13 for anything else.
std::vector<uint8_t> BytesFrom(const vb::Variant& value) {
    if (value.holds<vb::Variant::Bytes>()) return value.get<vb::Variant::Bytes>();
    const vb::SafeArray* array = value.IsArray() ? value.AsArray() : nullptr;
    if (!array) throw vb::Error(vb::err::TypeMismatch, std::string(kErrorSource));
    std::vector<uint8_t> bytes;
    bytes.reserve(array->data.size());
    for (const vb::Variant& item : array->data) bytes.push_back(vb::CByte(item));
    return bytes;
}

// The members that follow a property of the plain table in interface order.
void AddMembersAfter(com::MemberTable<JXaccess>& t, std::string_view property) {
    if (property == "AttrKeys") {
        t.Property("AttrKey", &JXaccess::AttrKey,
                   [](JXaccess& a, const vb::Variant& i, int16_t v) { a.setAttrKey(i, v); });
        t.Property("AttrSeg", &JXaccess::AttrSeg,
                   [](JXaccess& a, const vb::Variant& i, int16_t v) { a.setAttrSeg(i, v); });
    } else if (property == "SummarizedIncludeNulls") {
        t.Property(
            "RecBuffer", [](JXaccess& a) { return BytesOf(a.RecBuffer()); },
            [](JXaccess& a, const vb::Variant& v) { a.setRecBuffer(BytesFrom(v)); });
    } else if (property == "RulesFilename") {
        t.Property("Filtered", &JXaccess::Filtered);
    } else if (property == "SummarizedEndPtr") {
        t.Property("Value", &JXaccess::Value, &JXaccess::setValue);
        t.Property("ReCalcMaxBack", &JXaccess::ReCalcMaxBack);
        t.Method("OpenFile", &JXaccess::OpenFile);
        t.Method("LoadViewsDirectory", &JXaccess::LoadViewsDirectory);
        t.Method("SaveViewsDirectory", &JXaccess::SaveViewsDirectory);
        t.Method("CopyTemplate", [](JXaccess& a, std::shared_ptr<JXaccess> source) {
            if (!source) throw vb::Error(vb::err::ObjectVariableNotSet, std::string(kErrorSource));
            a.CopyTemplate(*source);
        });
        t.Method("CopyField", [](JXaccess& a, std::shared_ptr<Field> source, std::shared_ptr<Field> target) {
            if (!source || !target) throw vb::Error(vb::err::ObjectVariableNotSet, std::string(kErrorSource));
            a.CopyField(*source, *target);
        });
        t.Method("PutRecord", &JXaccess::PutRecord);
        t.Method("GetRecord", &JXaccess::GetRecord);
        t.Method("GetNext", &JXaccess::GetNext);
        t.Method("GetPrev", &JXaccess::GetPrev);
        t.Method("SeekFirst", &JXaccess::SeekFirst);
        t.Method("SeekLast", &JXaccess::SeekLast);
        t.Method("CloseFile", &JXaccess::CloseFile);
        t.Method("SortFile", &JXaccess::SortFile);
        t.Method("GetNextSummarized", &JXaccess::GetNextSummarized);
        t.Method("SetupReCalc", &JXaccess::SetupReCalc);
        t.Method("ReCalcRecord", &JXaccess::ReCalcRecord);
        t.Method("CalculatePivotStatistics", [](JXaccess& a, int32_t begSortPtr, int32_t endSortPtr,
                                                int16_t rawField, int16_t pivotField,
                                                const std::string& pivotValue, double& prevTime) {
            a.CalculatePivotStatistics(begSortPtr, endSortPtr, rawField, pivotField, pivotValue, prevTime);
        });
        t.Method("CheckJXTfile", &JXaccess::CheckJXTfile);
        t.Method("CheckYPTfile", &JXaccess::CheckYPTfile);
        t.Method("InitRecord", &JXaccess::InitRecord);
        t.Method("GetSystemDir", &JXaccess::GetSystemDir);
        t.Method("UpdateJXT", &JXaccess::UpdateJXT);
        t.Method("InsertRecord", &JXaccess::InsertRecord);
    } else if (property == "EndDateRecord") {
        t.Method("GetBegEndDateRecords", &JXaccess::GetBegEndDateRecords);
    }
}

}  // namespace

const com::MemberTable<JXaccess>& JXaccess::Members() {
    static const auto table = [] {
        com::MemberTable<JXaccess> t("JXaccess");
        for (const Property<JXaccess>& p : Properties()) {
            AddProperty(t, p);
            AddMembersAfter(t, p.name);
        }
        return t;
    }();
    return table;
}

void RegisterClasses() {
    com::RegisterClass(kProgId, [] { return std::make_shared<JXaccess>(); });
}

namespace {
// Any program that links the engine's object can create it by name.
const com::ClassRegistration kRegistration(kProgId, [] { return std::make_shared<JXaccess>(); });
}  // namespace

}  // namespace jxaccess
