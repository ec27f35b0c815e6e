#pragma once
// The step frame with the application-and-view page of the export and move wizards: the template
// box whose every change rebuilds the view list and writes the default target name, the view list
// that takes no typing, and the view browse through the engine's view wizard.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "utilities/qt/WizardFrame.h"

namespace jxutil::qt {

// What the page drives on its operation's engine.
struct ViewEngine {
    std::function<void(const std::string&)> setTemplate;
    std::function<void(const std::string&)> setView;
    std::function<void()> clearView;
    std::function<std::string()> designView;
};

// The page's calls on an export or move object.
template <typename Engine>
ViewEngine ViewEngineOf(Engine& engine) {
    Engine* e = &engine;
    return {[e](const std::string& name) { e->Template = name; },
            [e](const std::string& view) { e->View = view; }, [e] { e->ClearView(); },
            [e] { return e->DesignView(); }};
}

class TemplateViewWizard : public WizardFrame {
    Q_OBJECT
public:
    QLineEdit& txtTemplate() { return *template_; }
    QPushButton& cmdJXTbrowse() { return *templateBrowse_; }
    QComboBox& cboView() { return *view_; }
    QPushButton& cmdViewBrowse() { return *viewBrowse_; }

protected:
    // The default target is the template's base name followed by `targetSuffix`.
    TemplateViewWizard(const WizardLook& look, ViewEngine engine, const char* targetSuffix);
    // The box the default target name goes into (the output or the archive name).
    void setTargetBox(QLineEdit& target) { target_ = &target; }

    // Next: page 1 starts a new procedure or loads a saved one, page 2 checks the application,
    // page 3 the target.
    bool NextFrom(int page) final;
    virtual void NewProcedure() = 0;
    virtual bool LoadProcedure() = 0;
    virtual bool CheckTarget() = 0;
    // A new procedure: the template box, the view list and its text emptied.
    void ClearTemplateAndView();
    // A loaded procedure's application and view: the view entry of that name is selected, the
    // blank one (with a warning) when the application has no such view.
    void ShowLoadedView(const std::string& templateName, const std::string& view);
    std::string TemplateText() const { return BoxText(*template_); }
    std::string ViewText() const { return BoxText(*view_); }

private:
    // Refuses an application that was not found, else fills an empty target box.
    bool CheckTemplate();
    void TemplateChanged();
    void LoadViewList();
    void SelectView(const std::string& name);
    void BrowseView();
    std::string DefaultTarget() const { return baseName_ + targetSuffix_; }

    ViewEngine engine_;
    const char* targetSuffix_;
    QLineEdit* template_;
    QPushButton* templateBrowse_;
    QComboBox* view_;
    QPushButton* viewBrowse_;
    QLineEdit* target_ = nullptr;
    bool templateValid_ = false;
    std::string baseName_;
};

}  // namespace jxutil::qt
