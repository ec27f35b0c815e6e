#pragma once
// JXtool.PopDates: asks the user for a range of two date-times in a small modal window.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool::qt {

class frmPopDates;

inline constexpr const char* kPopDatesProgId = "JXtool.PopDates";

class PopDates : public com::Dispatchable<PopDates> {
public:
    PopDates();
    ~PopDates() override;
    static const com::MemberTable<PopDates>& Members();

    vb::Date BegDateTime() const { return begDateTime_; }
    void setBegDateTime(vb::Date value) { begDateTime_ = value; }
    vb::Date EndDateTime() const { return endDateTime_; }
    void setEndDateTime(vb::Date value) { endDateTime_ = value; }
    std::string BegDateTimeStr() const;
    std::string EndDateTimeStr() const;
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& value) { caption_ = value; }
    int16_t Style() const { return style_; }
    void setStyle(int16_t value) { style_ = value; }
    bool Cancel() const { return cancel_; }
    // Shows the window, created again for every Display, and destroys it when it closes.
    void Display();

    frmPopDates* Window() const { return window_.get(); }

private:
    friend class frmPopDates;

    vb::Date begDateTime_;
    vb::Date endDateTime_;
    std::string caption_;
    int16_t style_ = 0;
    bool cancel_ = false;
    std::unique_ptr<frmPopDates> window_;
};

}  // namespace jxtool::qt
