#pragma once
// JXtool.Timer: times an interruption in a modal window that counts the elapsed time and a running
// value computed from it (by default a cost), and keeps the start, the end and the seconds.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"

namespace jxtool::qt {

class frmJXtimer;

inline constexpr const char* kTimerProgId = "JXtool.Timer";

class Timer : public com::Dispatchable<Timer> {
public:
    Timer();
    ~Timer() override;
    static const com::MemberTable<Timer>& Members();

    const std::string& HeaderTitle() const { return headerTitle_; }
    void setHeaderTitle(const std::string& value) { headerTitle_ = value; }
    const std::string& FooterTitle() const { return footerTitle_; }
    void setFooterTitle(const std::string& value) { footerTitle_ = value; }
    double FooterBaseValue() const { return footerBaseValue_; }
    void setFooterBaseValue(double value) { footerBaseValue_ = value; }
    double FooterMultiplier() const { return footerMultiplier_; }
    void setFooterMultiplier(double value) { footerMultiplier_ = value; }
    const std::string& FooterFormat() const { return footerFormat_; }
    void setFooterFormat(const std::string& value) { footerFormat_ = value; }
    int32_t ElapsedSeconds() const { return elapsedSeconds_; }
    std::string BegDate() const;
    std::string BegTime() const;
    std::string EndDate() const;
    std::string EndTime() const;
    bool Cancel() const { return cancel_; }
    void Display();

    frmJXtimer& Window() const { return *window_; }

private:
    friend class frmJXtimer;

    std::string headerTitle_ = "ELAPSED TIME";
    std::string footerTitle_ = "CASES LOST";
    double footerBaseValue_ = 1000;
    double footerMultiplier_ = 5;
    std::string footerFormat_ = "$###,##0";
    int32_t elapsedSeconds_ = 0;
    double start_ = 0;  // date serials, whole seconds
    double end_ = 0;
    bool cancel_ = false;
    std::unique_ptr<frmJXtimer> window_;
};

}  // namespace jxtool::qt
