/*
 * Holds the settings, fields and samples of a serial capture and runs the window that fills them.
 * Display checks the settings, empties the samples, has the window lay itself out, starts
 * communication and shows it modally. The window writes its results through StoreValue and ends
 * with setCancel, which unloads it; Value reads them afterwards. Samples and fields count from 1
 * for callers and from 0 in the vectors.
 */
#include "tool/qt/RS232.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "tool/qt/frmJXRS232.h"

namespace jxtool::qt {
namespace {

constexpr const char* kSource = "JXRS232";
constexpr const char* kTitle = "JXRS232";
constexpr const char* kInvalidMinSamples = "Invalid MinSamples Specified.";
constexpr const char* kInvalidMaxSamples = "Invalid MaxSamples Specified.";
constexpr const char* kInvalidFieldNo = "Invalid FieldNo Specified.";
constexpr const char* kInvalidSampleNo = "Invalid SampleNo Specified.";
constexpr const char* kNoFields = "No Fields Defined.";
constexpr const char* kNoSamples = "No Samples Specified.";
constexpr int32_t kNoFieldsError = 1;
constexpr int32_t kNoSamplesError = 2;

void Warn(const char* message) {
    ui::MsgBox(message, ui::vbOKOnly | ui::vbExclamation, kTitle);
}

template <class Owner, class List>
void AddAll(com::MemberTable<Owner>& table, const List& properties) {
    for (const auto& p : properties) com::AddScriptMember(table, p);
}

}  // namespace

// The window's constructor calls back into ApplyDefaults. That works because window_ is declared
// last, so the fields it resets already exist.
RS232::RS232() : window_(std::make_unique<frmJXRS232>(*this)) {}

RS232::~RS232() {
    // The window refers back to this object, so communication ends while the object is still
    // whole.
    window_->StopCommunication();
}

const com::MemberTable<RS232>& RS232::Members() {
    using C = RS232;
    // The script members keep references into these tables.
    static const com::PropertyTable<C> plain{JXTOOL_RS232_PROPERTIES(JX_PROPERTY_ENTRY)};
    static const com::PropertyTable<C> checked{JXTOOL_RS232_CHECKED_PROPERTIES(JX_PROPERTY_ENTRY)};
    static const com::PropertyTable<C> later{JXTOOL_RS232_LATER_PROPERTIES(JX_PROPERTY_ENTRY)};
    static const com::PropertyTable<C> view{JXTOOL_RS232_VIEW_PROPERTIES(JX_PROPERTY_ENTRY)};
    static const auto members = [] {
        com::MemberTable<C> table("RS232");
        table.Property("Fields", &C::Fields, &C::setFields);
        AddAll(table, plain);
        AddAll(table, checked);
        AddAll(table, later);
        table.Property("Cancel", &C::Cancel);
        AddAll(table, view);
        table.Property("Value", &C::Value);
        table.Method("Display", &C::Display);
        return table;
    }();
    return members;
}

std::shared_ptr<jxtool::Fields> RS232::Fields() {
    // Callers can use the result without a null check, even after setFields was given nothing.
    if (!fields_) fields_ = std::make_shared<jxtool::Fields>();
    return fields_;
}

void RS232::setFields(std::shared_ptr<jxtool::Fields> fields) {
    fields_ = std::move(fields);  // Nothing: a new collection at the next use
}

void RS232::setMinSamples(int32_t value) {
    // A refused value leaves the old setting in place. Zero is accepted and means that no minimum
    // applies.
    if (value < 0) return Warn(kInvalidMinSamples);
    MinSamples_ = value;
}

void RS232::setMaxSamples(int32_t value) {
    if (value < 1) return Warn(kInvalidMaxSamples);
    MaxSamples_ = value;
}

// Numbers outside the settings warn and give an empty string, while numbers within them that have
// no stored sample raise an error. With MaxSamples 3, Value(4, 1) warns, but Value(1, 1) before
// any capture raises.
vb::Variant RS232::Value(int32_t SampleNo, int32_t FieldNo) {
    if (FieldNo < 1 || FieldNo > Fields()->Count()) {
        Warn(kInvalidFieldNo);
        return vb::Variant(std::string());
    }
    if (SampleNo < 1 || SampleNo > MaxSamples_) {
        Warn(kInvalidSampleNo);
        return vb::Variant(std::string());
    }
    // The samples keep the shape they were stored in, and the settings may have changed since, so
    // the vectors' own sizes are checked too.
    if (static_cast<size_t>(SampleNo) > samples_.size() ||
        static_cast<size_t>(FieldNo) > samples_[SampleNo - 1].size())
        throw vb::Error(vb::err::SubscriptOutOfRange);
    return samples_[SampleNo - 1][FieldNo - 1];
}

void RS232::Display() {
    if (Fields()->Count() == 0) throw vb::Error(kNoFieldsError, kSource, kNoFields);
    if (MaxSamples_ <= 0) throw vb::Error(kNoSamplesError, kSource, kNoSamples);
    // A second capture starts again: its samples are sized by its own settings.
    samples_.clear();
    window_->SetupForm();
    window_->StartCommunication();
    window_->ShowModal();
}

void RS232::ApplyDefaults() {
    JXTOOL_RS232_PROPERTIES(JX_PROPERTY_RESET)
    JXTOOL_RS232_CHECKED_PROPERTIES(JX_PROPERTY_RESET)
    JXTOOL_RS232_LATER_PROPERTIES(JX_PROPERTY_RESET)
    JXTOOL_RS232_VIEW_PROPERTIES(JX_PROPERTY_RESET)
    Fields()->Clear();
}

void RS232::setCancel(bool cancel) {
    // The flag is set before the window closes, so it is in place when the modal Display returns.
    cancel_ = cancel;
    window_->Unload();
}

void RS232::StoreValue(int32_t SampleNo, int32_t FieldNo, vb::Variant value) {
    // The first value sizes the whole table: 3 samples of 2 fields give 3 rows of 2. After that,
    // at() throws for an index outside this shape.
    if (samples_.empty())
        samples_.assign(static_cast<size_t>(MaxSamples_),
                        std::vector<vb::Variant>(static_cast<size_t>(Fields()->Count())));
    samples_.at(static_cast<size_t>(SampleNo - 1)).at(static_cast<size_t>(FieldNo - 1)) = std::move(value);
}

}  // namespace jxtool::qt
