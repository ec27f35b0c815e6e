// The Save tab: importing, the view list with its order arrows, the name box, and saving,
// deleting and the default mark.
#include "select/qt/OrderArrows.h"
#include "select/qt/WizardWidgets.h"
#include "select/qt/frmSelect.h"

namespace jxselect::qt {
using namespace wizard_widgets;

// The actions on this tab go to the flow and not to the wizard model. Most buttons are needed only
// for their connections, so they stay local; the list and the name box are kept for RefreshSave.
void frmSelect::BuildSaveTab(QWidget* tab) {
    QPushButton* import = MakeButton(tab, "cmdImportView", "Import View...",
                                     "Import View form Another Application", 120, 120, 1695, 345);
    lstQueries2_ = Make<QListWidget>(tab, "lstQueries2", 120, 540, 5055, 3960);
    auto* order = Make<OrderArrows>(tab, "cmdUpDown", 5280, 540, 255, 735, Qt::Vertical);
    order->setToolTip("Click to move View Up/Down");
    OrderLabel(tab, "lblOrder", 5280, 1320, 3180);
    QPushButton* remove =
        MakeButton(tab, "cmdDeleteView", "Delete View", "Delete Selected View", 5760, 540, 2055, 345);
    QPushButton* setDefault =
        MakeButton(tab, "cmdSetDefault", "+ Set as Default", "Click to Set View as Default to Load on Entry",
                   5760, 1020, 2055, 345);
    QPushButton* clearDefault =
        MakeButton(tab, "cmdClearDefault", "Clear Default", "", 5760, 1500, 2055, 345);
    Make<QLabel>(tab, "lblSaveView", 120, 4650, 5055, 255, "Save View as ...");
    txtSaveView_ = Make<QLineEdit>(tab, "txtSaveView", 120, 4920, 5055, 315);
    QPushButton* save = MakeButton(tab, "cmdSaveView", "Save View", "Save View with Name specified below",
                                   5760, 4905, 2055, 345);

    connect(import, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ImportViews(); }); });
    connect(lstQueries2_, &QListWidget::currentRowChanged, this,
            [this](int row) { Handle([&] { flow_->SelectSavedView(row); }); });
    // A click on the row that is already current raises no currentRowChanged, so this second
    // connection selects it again. Arrow keys are covered by the first one.
    connect(lstQueries2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = lstQueries2_->row(item);
        Handle([&] { flow_->SelectSavedView(row); });
    });
    // One move per press: holding the button does not repeat.
    order->pressed = [this](int y, int height) { Handle([&] { flow_->PressOrder(y, height); }); };
    connect(txtSaveView_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Handle([&] { flow_->SetSaveName(jxqt::ToAnsi(text)); }); });
    connect(save, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ClickSaveView(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ClickDeleteView(); }); });
    connect(setDefault, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ClickSetDefault(); }); });
    connect(clearDefault, &QPushButton::clicked, this,
            [this] { Handle([&] { flow_->ClickClearDefault(); }); });
}

void frmSelect::RefreshSave() {
    {
        // clear and setCurrentRow both raise currentRowChanged, which would call SelectSavedView
        // in the middle of the refresh. The block ends with this scope.
        QSignalBlocker block(lstQueries2_);
        const std::vector<std::string>& entries = flow_->SavedViews();
        // Empty rows are made only when the number of views differs; the loop below then writes
        // the names, so a renamed or moved view needs no rebuild.
        if (lstQueries2_->count() != static_cast<int>(entries.size())) {
            lstQueries2_->clear();
            for (size_t i = 0; i < entries.size(); ++i) lstQueries2_->addItem(QString());
        }
        for (int i = 0; i < lstQueries2_->count(); ++i)
            lstQueries2_->item(i)->setText(Q(entries[static_cast<size_t>(i)]));
        // Comes after the rows are filled, because the index refers to the new list.
        lstQueries2_->setCurrentRow(flow_->SavedViewIndex());
    }
    ShowText(txtSaveView_, flow_->SaveName());
    // The flow is asked on each refresh, before visibility is tested, so the call is made even
    // while the form is hidden.
    if (flow_->TakeSaveNameFocus() && isVisible()) {
        txtSaveView_->setFocus();
        // With nothing selected and the caret at the end, typing extends the name instead of
        // replacing it.
        txtSaveView_->deselect();
        txtSaveView_->setCursorPosition(static_cast<int>(txtSaveView_->text().size()));
    }
}

}  // namespace jxselect::qt
