#pragma once
// The utility menu: one button per operation and the exit. A close that the program did not ask
// for ends the program.
#include <QPushButton>
#include <QWidget>

namespace jxutil::qt {

class frmJXutil : public QWidget {
    Q_OBJECT
public:
    frmJXutil();
    QPushButton& cmdExport() { return *export_; }
    QPushButton& cmdMove() { return *move_; }
    QPushButton& cmdReorg() { return *reorg_; }
    QPushButton& cmdExit() { return *exit_; }
    // The program's unload: closes without ending the program.
    void Unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* export_;
    QPushButton* move_;
    QPushButton* reorg_;
    QPushButton* exit_;
    bool unloading_ = false;
};

// "JXUtilities v<major>.<minor>.<revision>".
QString MenuCaption();

}  // namespace jxutil::qt
