#pragma once
// The view wizard's window over the WizardFlow model: every widget event calls the model's
// handler, and the window then shows the model's state again with the widgets' signals blocked,
// so a value the model sets runs no handler a second time.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "select/ViewWizard.h"
#include "select/WizardFlow.h"
#include "select/qt/frmPopCal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QTimer;

namespace jxgrid {
class Grid;
}

namespace jxselect::qt {

class OrderArrows;

class frmSelect : public QDialog {
public:
    frmSelect();
    ~frmSelect() override;

    // The opening steps, then the widgets show the model.
    void Open();
    WizardFlow& Flow() { return *flow_; }
    QTabWidget* Tabs() const { return tabSelect_; }
    jxgrid::Grid* FieldsGrid() const { return grdFields_; }
    jxgrid::Grid* WhereGrid() const { return grdWhere_; }
    QComboBox* WhereList() const { return cboWhere_; }
    QComboBox* WhereValue() const { return cboWhereVal_; }
    QTimer* LeftRightTimer() const { return tmrLeftRight_; }
    QTimer* StatsUpDownTimer() const { return tmrStatsUpDown_; }
    QMenu* TokenMenu() const { return mnuPopup_; }
    // The calendar while it is open, else null.
    frmPopCal* OpenCalendar() const { return calendar_; }

    // The text width in the window's font, in twips.
    int TextWidthTwips(const QString& text) const;
    // Widest part of the name between "_", plus a "W".
    int GetColumnWidth(const std::string& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc: Cancel.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a model handler, reports what it raised, and shows the model again.
    void Handle(const std::function<void()>& handler);
    void Refresh();
    ViewWizard& Wizard() { return flow_->Wizard(); }
    void CloseDialogs();

    void BuildButtons();
    void BuildViewsTab(QWidget* tab);
    void BuildVariablesTab(QWidget* tab);
    void BuildFilterTab(QWidget* tab);
    void BuildOptionsTab(QWidget* tab);
    void BuildReportTab(QWidget* tab);
    void BuildSaveTab(QWidget* tab);
    void FillVariableLists();

    void RefreshButtons();
    void RefreshViews();
    void RefreshVariables();
    void RefreshFieldsGrid();
    void RefreshRange();
    void RefreshWhereGrid();
    void RefreshOptions();
    void RefreshReport();
    void RefreshSave();

    // A held arrow pair: the press moves once (toward the first arrow when `first`) and starts the
    // timer, each tick moves again and takes the next, shorter interval, the release stops it.
    using RepeatOf = const ArrowRepeat& (ViewWizard::*)() const;
    struct RepeatMoves {
        void (ViewWizard::*press)(bool first);
        void (ViewWizard::*tick)();
        void (ViewWizard::*release)();
        RepeatOf repeat;
    };
    QTimer* RepeatWhileHeld(OrderArrows* arrows, const char* timerName, RepeatMoves moves);
    void DoubleClickFields();
    void OpenWhereEditor();
    // Brings the filter tab to the front, makes the cell current and opens its editor.
    void EditWhereCell(int row, int col);
    void HideWhereEditors();
    void PickWhere(int index);
    void ShowCalendar(bool from);
    void ShowTokenMenu(ViewWizard::ReportBox box, QPushButton* button);
    void ReportTextEdited(ViewWizard::ReportBox box);

    std::unique_ptr<WizardFlow> flow_;
    bool refreshing_ = false;
    QTabWidget* tabSelect_;
    QPushButton *cmdCancel_, *cmdDefaults_, *cmdBack_, *cmdNext_, *cmdRun_;

    QListWidget* lstQueries_;

    jxgrid::Grid* grdFields_;
    QListWidget *lstRawFields_, *lstStatistics_;
    QPushButton *cmdAdd_, *cmdDelete_, *cmdReplace_, *cmdClear_;
    OrderArrows* cmdLeftRight_;
    QTimer* tmrLeftRight_;
    QComboBox *cboSumBy_, *cboPivot_;
    QTimeEdit* txtInterval_;
    QCheckBox *chkNullIntervals_, *chkNullPivots_;

    struct RangeRow {
        QLabel* type;
        QComboBox* choice;
        QLineEdit* date;
        QPushButton* calendar;
        QCheckBox* check;
        QLabel* amountLabel;
        QLineEdit* amount;
        QComboBox* units;
    };
    RangeRow begRow_{}, endRow_{};
    jxgrid::Grid* grdWhere_;
    QComboBox *cboWhere_, *cboWhereVal_;
    int whereRow_ = 0, whereCol_ = 0;
    QPointer<frmPopCal> calendar_;

    QLineEdit* txtShiftDuration_;
    QPushButton* cmdPlusMinus_;
    QTimeEdit* txtShiftStart_;
    QComboBox *cboWeekDays_, *cboYearBegins_, *cboReturnScreen_;
    QCheckBox* chkExcludeEmpty_;

    QPlainTextEdit *txtReportHeader_, *txtReportFooter_;
    QComboBox* cboReportType_;
    std::array<QCheckBox*, ViewWizard::kReportChecks> reportChecks_{};
    QListWidget* lstReportStats_;
    OrderArrows* cmdStatsUpDown_;
    QTimer* tmrStatsUpDown_;
    QMenu* mnuPopup_;

    QListWidget* lstQueries2_;
    QLineEdit* txtSaveView_;
};

// Installs the window as the one JXselect's Show opens.
void InstallWizardWindow();

}  // namespace jxselect::qt
