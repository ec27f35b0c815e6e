#include "scheduler/TaskDeletion.h"

#include "platform/fs/File.h"
#include "scheduler/ValueFile.h"

namespace sched {

bool DeleteConfirmedTask(JXScheduler& scheduler, StatusGridView& grid, const std::weak_ptr<JXTask>& task) {
    const std::shared_ptr<JXTask> doomed = task.lock();
    if (!doomed) return false;
    JXTasks& tasks = scheduler.getJXTasks();
    int32_t index = 0;
    for (int32_t i = 1; i <= tasks.Count() && index == 0; ++i) {
        if (&tasks.Item(i) == doomed.get()) index = i;
    }
    if (index == 0) return false;

    if (const auto valueFile = ValueFilePath(doomed->TaskName()); valueFile && files::exists(*valueFile)) {
        files::deleteFile(*valueFile);
    }
    if (doomed->AddressObj()) doomed->AddressObj()->Delete = true;
    tasks.Remove(index);
    scheduler.flags.DeletePending = true;

    int32_t shown = 0;
    for (int32_t row = 1; row < grid.Rows(); ++row) {
        const int32_t data = grid.RowData(row);
        if (data == index) shown = row;
        if (data > index) grid.SetRowData(row, data - 1);
    }
    if (shown == 0) return true;
    grid.RemoveRow(shown);
    if (shown - 1 >= 1) {
        grid.SelectCell(shown - 1, 1);
    } else if (grid.Rows() == 1) {
        grid.SelectCell(-1, -1);  // no task row left to stand on
    }
    return true;
}

}  // namespace sched
