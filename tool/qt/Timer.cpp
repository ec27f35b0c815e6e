/*
 * Keeps the settings and results of a timed interruption and gives its start and end as text.
 * Display hands control to the window, which holds a reference to this object and, as a friend,
 * can write the results. Each stored date serial serves two properties, one for the date and one
 * for the time.
 */
#include "tool/qt/Timer.h"

#include "platform/vb/Format.h"
#include "tool/qt/frmJXtimer.h"

namespace jxtool::qt {
namespace {

// A date serial counts days, with the time of day as its fraction, so a serial ending in .5 gives
// 12:00:00 under the time pattern.
std::string Formatted(double serial, const char* pattern) {
    return vb::Format(vb::Variant::FromDate(serial), pattern);
}

}  // namespace

// window_ is declared last, so the titles, values and serials have their defaults before the
// window receives this object.
Timer::Timer() : window_(std::make_unique<frmJXtimer>(*this)) {}

Timer::~Timer() = default;

const com::MemberTable<Timer>& Timer::Members() {
    using C = Timer;
    static const auto table = com::MemberTable<C>("Timer")
                                  .Property("HeaderTitle", &C::HeaderTitle, &C::setHeaderTitle)
                                  .Property("FooterTitle", &C::FooterTitle, &C::setFooterTitle)
                                  .Property("FooterBaseValue", &C::FooterBaseValue, &C::setFooterBaseValue)
                                  .Property("FooterMultiplier", &C::FooterMultiplier, &C::setFooterMultiplier)
                                  .Property("FooterFormat", &C::FooterFormat, &C::setFooterFormat)
                                  .Property("ElapsedSeconds", &C::ElapsedSeconds)
                                  .Property("BegDate", &C::BegDate)
                                  .Property("BegTime", &C::BegTime)
                                  .Property("EndDate", &C::EndDate)
                                  .Property("EndTime", &C::EndTime)
                                  .Property("Cancel", &C::Cancel)
                                  .Method("Display", &C::Display);
    return table;
}

std::string Timer::BegDate() const {
    return Formatted(start_, "yyyy-mm-dd");
}

std::string Timer::BegTime() const {
    return Formatted(start_, "hh:mm:ss");
}

std::string Timer::EndDate() const {
    return Formatted(end_, "yyyy-mm-dd");
}

std::string Timer::EndTime() const {
    return Formatted(end_, "hh:mm:ss");
}

void Timer::Display() {
    window_->Run();
}

}  // namespace jxtool::qt
