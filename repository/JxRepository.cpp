/*
 * Sets up and tears down the in-memory view result, and marks its statistics stale when something
 * they depend on changes. Limit settings pass through InvalidateAllSelections to SetStatsInvalid,
 * which the record ranges also reach through the callback in rangeOwner_. Nothing is recalculated
 * here. Code that only needs existing fields tests fields_ directly, because Fields() would create
 * the collection.
 */
#include "repository/JxRepository.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/CreatedOnRead.h"
#include "repository/ObjectModel.h"
#include "repository/StatsFile.h"
#include "repository/Trace.h"
#include "repository/basRegistry.h"

namespace jxrep {
namespace {

void TraceTerminate(std::string_view message) {
    SendTrace("JxRepository", "Class_Terminate", message);
}

}  // namespace

// The callback captures a plain this pointer, so it must not run once the repository is gone. The
// deleted copy operations keep that pointer from ever meaning another object.
JxRepository::JxRepository()
    : rangeOwner_(std::make_shared<RangeOwner>(RangeOwner{[this](int16_t s) { SetStatsInvalid(s, true); }})) {
    RegisterJxRepClasses();
    DateFormat_ = ReadDateFormat();
    TimeFormat_ = ReadTimeFormat();
    applicationColors_ = std::make_shared<jxChartColors>();
    statProps_ = jxStatProps::WithBuiltInDefinitions();
    // The file is read into the definitions just made, so the built-in ones have to exist first.
    ReadStatsFile(*statProps_, StatsFilePath());
    limitProps_ = jxLimitProps::WithBuiltInCaptions();
    tibSelections_ = std::make_shared<jxTibSelections>();
    // All ranges start unset as 0..0 and share one owner; later code counts them from 1.
    for (int16_t i = 0; i < RangeCount; ++i) tibSelections_->Add(0, 0, rangeOwner_);
}

JxRepository::~JxRepository() {
    TraceTerminate("Begin Repository Terminate...");
    TraceTerminate("Erasing arrRowData...");
    TraceTerminate("Erasing arrRowData...COMPLETE");
    TraceTerminate("Erasing arrDataValues...");
    grid_.ReleaseRecords();
    TraceTerminate("Erasing arrDataValues...COMPLETE");
    TraceTerminate("Erasing arrDataLimits...");
    grid_.Release();
    TraceTerminate("Erasing arrDataLimits...COMPLETE");
    TraceTerminate("Erasing arrTableXR...");
    tableXR_ = {};
    TraceTerminate("Erasing arrTableXR...COMPLETE");
    TraceTerminate("Terminate AppColors...");
    applicationColors_.reset();
    TraceTerminate("Terminate TibSelections...");
    // Drops only the repository's own reference; a chart or script that shares the collection
    // keeps it alive.
    tibSelections_.reset();
    TraceTerminate("Terminate StatProps...");
    statProps_.reset();
    TraceTerminate("Terminate LimitProps...");
    limitProps_.reset();
    TraceTerminate("Terminate Rules...");
    rules_.reset();
    TraceTerminate("Terminate Fields...");
    fields_.reset();
    TraceTerminate("Repository Terminate...COMPLETE");
}

const jxDataFieldsPtr& JxRepository::Fields() {
    return CreatedOnRead(fields_);
}
const jxRulesPtr& JxRepository::Rules() {
    return CreatedOnRead(rules_);
}

// The comparison comes before the store, so writing the held value again keeps finished statistics
// valid. With 20 held, writing 20 marks nothing, while 25 marks all four selections of each field.
void JxRepository::setLimitPercent(double value) {
    bool changed = value != LimitPercent_;
    LimitPercent_ = value;
    if (changed) InvalidateAllSelections();
}

void JxRepository::setLimitMin(int32_t value) {
    bool changed = value != LimitMin_;
    LimitMin_ = value;
    if (changed) InvalidateAllSelections();
}

void JxRepository::setLimitMax(int32_t value) {
    bool changed = value != LimitMax_;
    LimitMax_ = value;
    if (changed) InvalidateAllSelections();
}

void JxRepository::setSpecLimitMultiplier(double value) {
    SpecLimitMultiplier_ = value;
    RewriteMultiplierCaptions(value, DST_CALCUSL, DST_CALCLSL);
}

void JxRepository::setControlLimitMultiplier(double value) {
    ControlLimitMultiplier_ = value;
    RewriteMultiplierCaptions(value, DST_CALCUCL, DST_CALCLCL);
}

void JxRepository::setWarningLimitMultiplier(double value) {
    WarningLimitMultiplier_ = value;
    RewriteMultiplierCaptions(value, DST_CALCUWL, DST_CALCLWL);
}

// Puts the multiplier into both captions: 3 gives "Average - 3S" and "Avg - 3S" for the lower
// limit, and the same with a plus for the upper.
void JxRepository::RewriteMultiplierCaptions(double k, jxDataStatTypeConstants upper,
                                             jxDataStatTypeConstants lower) {
    if (statProps_) {
        std::string sigmas = vb::CStr(vb::Variant(k)) + "S";
        const jxStatPropPtr& lowerProp = statProps_->Item(lower);
        lowerProp->setDescription("Average - " + sigmas);
        lowerProp->setAbbreviation("Avg - " + sigmas);
        const jxStatPropPtr& upperProp = statProps_->Item(upper);
        upperProp->setDescription("Average + " + sigmas);
        upperProp->setAbbreviation("Avg + " + sigmas);
    }
    // The calculated limits use these multipliers, so stored results are stale even when there
    // were no captions to rewrite.
    InvalidateAllSelections();
}

void JxRepository::setCurrentRecord(int32_t value) {
    // A refused value leaves the old position and raises nothing. On an empty grid every value is
    // refused, and 0 can never be written back.
    if (value >= 1 && value <= recordCount_) CurrentRecord_ = value;
}

void JxRepository::setCurrentField(int32_t value) {
    if (fields_ && value >= 1 && value <= fields_->Count()) CurrentField_ = value;
}

// Marks one selection, counted from 1, in every field; a Flag of false clears the mark instead.
// Without a field collection there is nothing to mark.
void JxRepository::SetStatsInvalid(int16_t SelectionIndex, bool Flag) {
    if (!fields_) return;
    // Runs at every growth of the grid, so it takes no references.
    vb::Variant selection(SelectionIndex);
    fields_->ForEachRef([&](jxDataField& field) {
        field.Selections()->ItemRef(selection).Statistics()->setStatsInvalid(Flag);
    });
}

void JxRepository::InvalidateAllSelections() {
    for (int16_t s = 1; s <= RangeCount; ++s) SetStatsInvalid(s, true);
}

// Returned by value, so the caller's range stays alive even if the collection is replaced
// meanwhile.
jxTibSelectionPtr JxRepository::RecordRange(int32_t index) const {
    if (!tibSelections_) throw vb::Error(vb::err::ObjectVariableNotSet);
    return tibSelections_->Item(vb::Variant(index));
}

void JxRepository::ResetRanges(RangeReset reset) {
    // A caller may have replaced the ranges with a collection of its own; only the ranges it holds
    // are set.
    if (!tibSelections_) return;
    int32_t count = tibSelections_->Count();
    for (int32_t i = 1; i <= count; ++i) {
        // WholeGrid leaves ranges after the fourth as they are, whereas Emptied sets every range
        // in the collection to 0..0.
        if (reset == RangeReset::WholeGrid && i > RangeCount) break;
        // Ranges 1 and 2 span the grid; 3 and 4, the compared ranges, are unset.
        bool spansGrid = reset == RangeReset::WholeGrid && i <= 2;
        const jxTibSelectionPtr& range = tibSelections_->Item(vb::Variant(i));
        range->setStartIndex(spansGrid ? 1 : 0);
        // Reads recordCount_, so the count must be up to date before the reset. With 50 records,
        // ranges 1 and 2 become 1..50.
        range->setEndIndex(spansGrid ? recordCount_ : 0);
    }
}

const com::PropertyTable<JxRepository>& JxRepository::Properties() {
    using Self = JxRepository;
    // Built once, at the first call, and shared by all repositories. The entries come from the
    // same macro lists that declare the class's properties, so a setting added to a list appears
    // here too. A null setter means the entry has no write accessor.
    static const com::PropertyTable<Self> table{
        JX_REPOSITORY_KEPT_SETTINGS(JX_PROPERTY_ENTRY) JX_REPOSITORY_VIEW_SETTINGS(JX_PROPERTY_ENTRY)
            JX_REPOSITORY_WINDOW_SETTINGS(JX_PROPERTY_ENTRY) JX_REPOSITORY_MULTIPLIERS(JX_PROPERTY_ENTRY)
                JX_REPOSITORY_CURSOR(JX_PROPERTY_ENTRY)
                    com::Accessed<int32_t, Self>("RecordCount", &Self::RecordCount, nullptr),
        com::Accessed<double, Self>("NullValue", &Self::NullValue, nullptr),
        com::Accessed<int32_t, Self>("LimitCount", &Self::LimitCount, &Self::setLimitCount)};
    return table;
}

}  // namespace jxrep
