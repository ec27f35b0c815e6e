#pragma once
// The wait notice of a window program (platform/ui/WaitNotice.h): the hourglass, and a note over the
// active window saying what the program waits for, painted at once; what the user does meanwhile
// waits until the wait is over.
namespace jxqt {

void InstallWaitNoticeWindow();

}  // namespace jxqt
