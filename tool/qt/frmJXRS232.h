#pragma once
// The capture window of JXtool.RS232: opens the port with the object's settings, asks the
// instrument for readings, cuts each reception into the fields' values, checks them, lets the user
// accept or reject each sample row and stores the samples into the object when it closes.
#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>

#include "platform/ui/EventLoop.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace jxgrid {
class Grid;
}
namespace jxqt {
class SerialPort;
}

namespace jxtool::qt {

class RS232;

class frmJXRS232 : public QDialog {
public:
    explicit frmJXRS232(RS232& owner);
    ~frmJXRS232() override;

    // The object's steps of Display and of its release.
    void SetupForm();
    void StartCommunication();
    void ShowModal();
    void StopCommunication();
    // Stops communication and closes the window (the object's outcome is set).
    void Unload();

    // One tick of the receive timer: collects a reception until the line is quiet, then
    // processes it.
    void ComTimerTick();
    void AcceptSample();
    void RejectSample();
    void RequestData();
    void OkClicked();
    void CancelClicked();
    void ToggleView();

    // For tests and screenshots.
    jxgrid::Grid& SamplesGrid() const { return *grid_; }
    jxgrid::Grid& DebugGrid() const { return *debugGrid_; }
    jxgrid::Grid& PropertiesGrid() const { return *properties_; }
    QWidget* SendBar() const { return tbrSend_; }
    QWidget* AcceptBar() const { return tbrAccept_; }
    QGroupBox* NotesFrame() const { return fraNotes_; }
    QLabel* NotesLabel() const { return lblNotes_; }
    QGroupBox* DebugFrame() const { return fraDebugWindow_; }
    QPushButton* DebugButton() const { return cmdDebug_; }
    QPushButton* OkButton() const { return cmdOk_; }
    QPushButton* CancelButton() const { return cmdCancel_; }
    int CurrentRow() const { return currentRow_; }
    bool ComTimerEnabled() const { return comTimer_ != 0; }
    const std::string& ReceivedText() const { return received_; }
    jxqt::SerialPort& Port() const { return *port_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The close box (or a program without a display closing the window) cancels the capture.
    void reject() override;

private:
    void BuildControls();
    void LayOutNotes();
    void BuildSampleGrid();
    void FormatSampleGrid();
    void SetupDebugGrid();
    void ShowView(bool advanced);
    void OpenPort();
    void WritePort(const std::string& text);
    void EnableComTimer();
    void DisableComTimer();
    void CollectReception();
    void ProcessReception();
    void ShowSendButton();
    void ShowAcceptButtons();
    void PlaceBar(QWidget* bar);
    void ClearSampleRow(int row);
    int FilledSamples() const;
    void SaveSamples();
    void GridClicked();
    void GridMouseDown(int button, int x, int y);
    void ShowFieldProperties(int field, int x, int y);
    bool FirstSight(QObject* receiver, const QEvent* event);
    // The window sees every key before its controls; the key goes on to them unchanged.
    void WindowKey(int key);

    RS232& owner_;
    std::unique_ptr<jxqt::SerialPort> port_;
    ui::TimerId comTimer_ = 0;
    std::string received_;
    int currentRow_ = 1;
    bool closing_ = false;
    bool breakFlag_ = false;
    // A break reported while a tick collects: it counts for the reception after that one.
    bool collecting_ = false;
    bool breakDuringTick_ = false;
    const QEvent* lastKeyEvent_ = nullptr;
    QPointer<QWidget> lastKeyTarget_;

    QGroupBox* fraNotes_;
    QLabel* lblNotes_;
    jxgrid::Grid* grid_;
    QLabel* label1_;
    QPushButton* cmdDebug_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    QGroupBox* fraDebugWindow_;
    jxgrid::Grid* debugGrid_;
    jxgrid::Grid* properties_;
    QWidget* tbrAccept_;
    QWidget* tbrSend_;
};

}  // namespace jxtool::qt
