/*
 * Builds the template and view controls and keeps them in step with the engine. A changed template
 * text rebuilds the view list, rewrites the target name and clears the engine's view; a picked
 * view is passed on to the engine. The step checks then rely on the validity and base name that
 * the last list load stored.
 */
#include "utilities/qt/TemplateViewWizard.h"

#include <QApplication>
#include <utility>

#include "platform/fs/File.h"
#include "platform/qt/Text.h"
#include "utilities/qt/TemplateViews.h"

namespace jxutil::qt {

// The suffix is kept as a pointer, so the text passed in must outlive the wizard.
TemplateViewWizard::TemplateViewWizard(const WizardLook& look, ViewEngine engine, const char* targetSuffix)
    : WizardFrame(look), engine_(std::move(engine)), targetSuffix_(targetSuffix) {
    template_ = new QLineEdit;
    template_->setObjectName("txtTemplate");
    templateBrowse_ = AddBrowseRow(2, 3240, "JX Template", *template_, "cmdJXTbrowse");
    view_ = new QComboBox;
    view_->setObjectName("cboView");
    view_->setEditable(true);
    view_->lineEdit()->setReadOnly(true);  // its text comes only from the list or the view wizard
    view_->setInsertPolicy(QComboBox::NoInsert);
    view_->addItem("");
    viewBrowse_ = AddBrowseRow(2, 3720, "JX View Name", *view_, "cmdViewBrowse");

    connect(template_, &QLineEdit::textChanged, this, [this] { TemplateChanged(); });
    connect(templateBrowse_, &QPushButton::clicked, this, [this] {
        const std::string chosen = OpenFile(kOpenTemplateTitle, kTemplateFilter, true);
        if (chosen.empty()) return;
        // Setting the text runs TemplateChanged before it returns, so the wait cursor covers the
        // loading of the views.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        template_->setText(jxqt::FromAnsi(chosen));
        QApplication::restoreOverrideCursor();
    });
    connect(view_, &QComboBox::activated, this, [this] {
        engine_.setView(BoxText(*view_));
        engine_.clearView();
    });
    connect(viewBrowse_, &QPushButton::clicked, this, [this] { BrowseView(); });
}

void TemplateViewWizard::TemplateChanged() {
    LoadViewList();
    view_->setEditText("");
    // While loading_ is set the target box keeps its text. A derived wizard may not have set the
    // box yet, hence the null test.
    if (!loading_ && target_) target_->setText(jxqt::FromAnsi(DefaultTarget()));
    engine_.clearView();
}

void TemplateViewWizard::LoadViewList() {
    const TemplateViews found = jxutil::qt::LoadViewList(BoxText(*template_));
    templateValid_ = found.valid;
    baseName_ = found.baseName;
    view_->clear();
    view_->addItem("");
    for (const std::string& name : found.views) view_->addItem(jxqt::FromAnsi(name));
}

void TemplateViewWizard::SelectView(const std::string& name) {
    int entry = 0;
    // Entry 0 is the blank one, so the search starts at 1 and falls back to 0: with "", "A", "B"
    // in the list, "B" gives 2 and "C" gives 0.
    for (int i = 1; i < view_->count(); ++i)
        if (jxqt::ToAnsi(view_->itemText(i)) == name) {
            entry = i;
            break;
        }
    view_->setCurrentIndex(entry);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is raised here to
    // pass the view to the engine.
    emit view_->activated(entry);
}

// Reloads the list directly, not through TemplateChanged, which would also rewrite the target name
// and clear the engine's view.
void TemplateViewWizard::BrowseView() {
    const std::string name = BoxText(*template_);
    if (name.empty() || !files::exists(name)) return;
    std::string chosen;
    RunDisabled(
        [&] {
            engine_.setTemplate(name);
            chosen = engine_.designView();
            // The view wizard may have added views.
            LoadViewList();
        },
        [&] { view_->setEditText(jxqt::FromAnsi(chosen)); });
}

bool TemplateViewWizard::NextFrom(int page) {
    if (page == 1) {
        if (!optNew().isChecked()) return LoadProcedure();
        NewProcedure();
        return true;
    }
    return page == 2 ? CheckTemplate() : CheckTarget();
}

bool TemplateViewWizard::CheckTemplate() {
    if (!templateValid_) {
        Warn(kTemplateNotValid);
        return false;
    }
    // Fills the box if it was emptied since the template last changed; a typed name stays.
    if (target_ && target_->text().isEmpty()) target_->setText(jxqt::FromAnsi(DefaultTarget()));
    return true;
}

void TemplateViewWizard::ClearTemplateAndView() {
    // Cleared first: its change signal puts the blank entry back into the view list, which the
    // next line then removes.
    template_->clear();
    view_->clear();
    view_->setEditText("");
}

void TemplateViewWizard::ShowLoadedView(const std::string& templateName, const std::string& view) {
    // A differing text refills the list at once, so the search that follows sees this template's
    // views.
    template_->setText(jxqt::FromAnsi(templateName));
    SelectView(view);
    if (!view.empty() && view_->currentIndex() == 0)
        Warn("Warning: View Name '" + view + "' not found and will be ignored.");
}

}  // namespace jxutil::qt
