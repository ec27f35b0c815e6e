#pragma once
// The series a control chart draws over one record axis: each a numeric field of the repository
// in its own colours. Plain settings; the chart does the drawing.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/TypedCollection.h"

namespace jxcharts {

class ChartDataSet : public com::Dispatchable<ChartDataSet> {
public:
    const std::string& Key() const { return key_; }
    void setKey(std::string value) { key_ = std::move(value); }
    int32_t PointColor() const { return pointColor_; }
    void setPointColor(int32_t value) { pointColor_ = value; }
    int32_t LineColor() const { return lineColor_; }
    void setLineColor(int32_t value) { lineColor_ = value; }
    int32_t DataFieldIndex() const { return dataFieldIndex_; }
    void setDataFieldIndex(int32_t value) { dataFieldIndex_ = value; }
    // The position the collection gave it at Add; never renumbered.
    int32_t Index() const { return index_; }
    bool Visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }

    static const com::MemberTable<ChartDataSet>& Members();

private:
    friend class ChartDataSets;
    std::string key_;
    int32_t pointColor_ = 0;
    int32_t lineColor_ = 0;
    int32_t dataFieldIndex_ = 0;
    int32_t index_ = 0;
    bool visible_ = true;
};
using ChartDataSetPtr = std::shared_ptr<ChartDataSet>;

class ChartDataSets : public com::Dispatchable<ChartDataSets> {
public:
    // A key already held raises 457 and adds nothing.
    ChartDataSetPtr Add(const std::string& Key = {}, int32_t DataFieldIndex = 0, int32_t LineColor = 0,
                        int32_t PointColor = 0);
    ChartDataSetPtr Item(const vb::Variant& vntIndexKey) const { return items_.Item(vntIndexKey); }
    int32_t Count() const { return items_.Count(); }
    // The others keep their Index; ActiveDataSet is not touched.
    void Remove(const vb::Variant& vntIndexKey) { items_.Remove(vntIndexKey); }
    void Clear() { items_.Clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Drawn last, on top of the others; need not be in the collection.
    const ChartDataSetPtr& ActiveDataSet() const { return active_; }
    void setActiveDataSet(ChartDataSetPtr value) { active_ = std::move(value); }
    bool Holds(const ChartDataSetPtr& dataSet) const;

    static const com::MemberTable<ChartDataSets>& Members();

private:
    jxrep::TypedCollection<ChartDataSet> items_;
    ChartDataSetPtr active_;
};
using ChartDataSetsPtr = std::shared_ptr<ChartDataSets>;

}  // namespace jxcharts
