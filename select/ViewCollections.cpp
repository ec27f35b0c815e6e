#include "select/ViewCollections.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "select/FieldDefaults.h"

namespace jxselect {

const jxaccess::FieldPtr& ResultFieldType::JXfield() {
    if (!field_) field_ = std::make_shared<jxaccess::Field>();
    return field_;
}

template <class List, class Member>
size_t ViewList<List, Member>::PlaceOf(const vb::Variant& index) const {
    if (index.IsString() && !vb::IsNumeric(index)) throw vb::Error(vb::err::InvalidProcedureCall);
    const int16_t place = vb::CInt(index);
    if (place < 1 || place > Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return static_cast<size_t>(place - 1);
}

template class ViewList<WhereTypes, WhereType>;
template class ViewList<ResultFieldTypes, ResultFieldType>;
template class ViewList<StatTypes, StatType>;

WhereTypePtr WhereTypes::Add(int32_t AndOr, const std::string& Par1, int16_t Variable,
                             const std::string& Condition, const std::string& Value,
                             const std::string& Par2) {
    auto row = std::make_shared<WhereType>();
    row->AndOr = vb::CInt(vb::Variant(AndOr));
    row->Par1 = Par1;
    row->Variable = Variable;
    row->Condition = Condition;
    row->Value = Value;
    row->Par2 = Par2;
    Append(row);
    return row;
}

ResultFieldTypePtr ResultFieldTypes::Add(int16_t PivotField, int16_t RawField, int16_t Statistic,
                                         const std::string& Name) {
    auto column = std::make_shared<ResultFieldType>();
    column->PivotField = PivotField;
    column->RawField = RawField;
    column->Statistic = Statistic;
    jxaccess::Field& field = *column->JXfield();
    field.setName(Name);
    field.setFieldType("N");
    field.setLength(8);
    field.setDecimals(0);
    SetFieldDefaults(field);
    Append(column);
    return column;
}

void ResultFieldTypes::Swap(int32_t Index1, int32_t Index2) {
    const int32_t low = std::min(Index1, Index2);
    const int32_t high = std::max(Index1, Index2);
    if (low < 1 || high > Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
    ResultFieldTypePtr moved = items_[static_cast<size_t>(high - 1)];
    items_.erase(items_.begin() + (high - 1));
    items_.insert(items_.begin() + (low - 1), std::move(moved));
}

StatTypePtr StatTypes::Add(int16_t Reference, const std::string& Description, bool Selected) {
    auto stat = std::make_shared<StatType>();
    stat->Reference = Reference;
    stat->Description = Description;
    stat->Selected = Selected;
    Append(stat);
    return stat;
}

}  // namespace jxselect
