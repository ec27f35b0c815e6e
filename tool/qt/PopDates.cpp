/*
 * Keeps two date-times and lets a short-lived window edit them. The window receives this object
 * and, as a friend, can write to its fields. The constructor builds a first window and takes the
 * default caption from its title; Display uses that window, or builds another, and destroys it
 * afterwards.
 */
#include "tool/qt/PopDates.h"

#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "tool/qt/frmPopDates.h"

namespace jxtool::qt {
namespace {

constexpr const char* kStampPattern = "yyyy-mm-dd hh:mm:ss";

std::string StampOf(vb::Date date) {
    return vb::Format(vb::Variant(date), kStampPattern);
}

}  // namespace

PopDates::PopDates() : begDateTime_{vb::Now()}, endDateTime_{vb::Now()} {
    // The dates are set before this, because the window is handed the object while it is still
    // being constructed.
    window_ = std::make_unique<frmPopDates>(*this);
    caption_ = jxqt::ToAnsi(window_->windowTitle());
}

PopDates::~PopDates() {
    window_.reset();
    ui::DoEvents();
}

const com::MemberTable<PopDates>& PopDates::Members() {
    using C = PopDates;
    static const auto table = com::MemberTable<C>("PopDates")
                                  .Property("BegDateTime", &C::BegDateTime, &C::setBegDateTime)
                                  .Property("EndDateTime", &C::EndDateTime, &C::setEndDateTime)
                                  .Property("BegDateTimeStr", &C::BegDateTimeStr)
                                  .Property("EndDateTimeStr", &C::EndDateTimeStr)
                                  .Property("Caption", &C::Caption, &C::setCaption)
                                  .Property("Style", &C::Style, &C::setStyle)
                                  .Property("Cancel", &C::Cancel)
                                  .Method("Display", &C::Display);
    return table;
}

std::string PopDates::BegDateTimeStr() const {
    return StampOf(begDateTime_);
}

std::string PopDates::EndDateTimeStr() const {
    return StampOf(endDateTime_);
}

void PopDates::Display() {
    // The first Display finds the window the constructor made; later ones find null, since each
    // run ends with a reset.
    if (!window_) window_ = std::make_unique<frmPopDates>(*this);
    // The caption lives in the object, so it carries over from one window to the next.
    window_->setWindowTitle(jxqt::FromAnsi(caption_));
    window_->ShowDates();
    window_.reset();
    ui::DoEvents();
}

}  // namespace jxtool::qt
