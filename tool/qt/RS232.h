#pragma once
// JXtool.RS232: a serial-instrument capture. The script sets the device's settings and adds one
// field per value to cut out of what the instrument sends, Display runs the capture window, and
// Value and Cancel give the samples taken and the user's decision.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "tool/fields/Fields.h"

namespace jxtool::qt {

class frmJXRS232;

inline constexpr const char* kRS232ProgId = "JXtool.RS232";

// The plain settings in slot order, with the values the capture window gives a new object.
#define JXTOOL_RS232_PROPERTIES(X)               \
    X(std::string, Device, "Untitled", )         \
    X(int16_t, Port, 1, )                        \
    X(std::string, PortSettings, "9600,N,8,1", ) \
    X(double, Timeout, 0.2, )                    \
    X(std::string, InitString, "", )             \
    X(std::string, SendString, "", )             \
    X(std::string, ResetString, "", )            \
    X(bool, AutoSend, false, )                   \
    X(bool, AutoAccept, false, )
#define JXTOOL_RS232_CHECKED_PROPERTIES(X) \
    X(int32_t, MinSamples, 0, )            \
    X(int32_t, MaxSamples, 1, )
#define JXTOOL_RS232_LATER_PROPERTIES(X) X(std::string, Notes, "", )
#define JXTOOL_RS232_VIEW_PROPERTIES(X) X(bool, DebugWindow, false, )

class RS232 : public com::Dispatchable<RS232> {
public:
    using Self = RS232;
    RS232();
    ~RS232() override;
    static const com::MemberTable<RS232>& Members();

    std::shared_ptr<jxtool::Fields> Fields();
    void setFields(std::shared_ptr<jxtool::Fields> fields);
    JX_PROPERTIES(JXTOOL_RS232_PROPERTIES)
    JX_PROPERTIES_WITH_OWN_SETTERS(JXTOOL_RS232_CHECKED_PROPERTIES)
    JX_PROPERTIES(JXTOOL_RS232_LATER_PROPERTIES)
    bool Cancel() const { return cancel_; }
    JX_PROPERTIES(JXTOOL_RS232_VIEW_PROPERTIES)
    vb::Variant Value(int32_t SampleNo, int32_t FieldNo);
    void Display();

    frmJXRS232& Window() const { return *window_; }

private:
    friend class frmJXRS232;
    // The window's side: the settings of a new object, the outcome (which closes the window) and
    // the samples.
    void ApplyDefaults();
    void setCancel(bool cancel);
    void StoreValue(int32_t SampleNo, int32_t FieldNo, vb::Variant value);

    JX_PROPERTY_FIELDS(JXTOOL_RS232_PROPERTIES)
    JX_PROPERTY_FIELDS(JXTOOL_RS232_CHECKED_PROPERTIES)
    JX_PROPERTY_FIELDS(JXTOOL_RS232_LATER_PROPERTIES)
    JX_PROPERTY_FIELDS(JXTOOL_RS232_VIEW_PROPERTIES)
    std::shared_ptr<jxtool::Fields> fields_;
    bool cancel_ = false;
    // [sample - 1][field - 1]; empty until the window stores the first value.
    std::vector<std::vector<vb::Variant>> samples_;
    std::unique_ptr<frmJXRS232> window_;
};

}  // namespace jxtool::qt
