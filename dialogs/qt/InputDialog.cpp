/*
 * Keeps the prompt's properties and creates its window on demand. LoadedWindow builds and fills
 * the window once, so Width and Height can measure it before ShowDialog moves and runs that same
 * instance. Load copies the properties into the controls, so a caller sets them before the first
 * of these calls. ShowDialog drops the window at the end, and the next use builds a new one.
 */
#include "dialogs/qt/InputDialog.h"

#include "dialogs/qt/frmInputDialog.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/vb/Rounding.h"

namespace jxdlg::qt {
namespace {}  // namespace

InputDialog::InputDialog() = default;
InputDialog::~InputDialog() = default;

const RecentFiltersPtr& InputDialog::RecentFilters() {
    if (!recentFilters_) recentFilters_ = std::make_shared<jxdlg::qt::RecentFilters>();
    return recentFilters_;
}

// The pointer is stored before Load runs, so Window() already returns the window while it is being
// filled.
frmInputDialog& InputDialog::LoadedWindow() {
    if (!window_) {
        window_ = std::make_unique<frmInputDialog>(*this);
        window_->Load();
    }
    return *window_;
}

void InputDialog::ShowDialog(float x, float y) {
    frmInputDialog& window = LoadedWindow();
    double dpi = jxqt::ScreenDpi();
    // A twip is 1/1440 inch: at 96 dpi, 1500 twips become 100 pixels.
    window.move(jxqt::TwipsToPixels(x, dpi), jxqt::TwipsToPixels(y, dpi));
    jxqt::RunModal(window);
    // The answers are stored in this object, so they outlive the window.
    window_.reset();
}

int32_t InputDialog::Width() {
    return jxqt::PixelsToWholeTwips(LoadedWindow().width());
}
int32_t InputDialog::Height() {
    return jxqt::PixelsToWholeTwips(LoadedWindow().height());
}

const com::MemberTable<InputDialog>& InputDialog::Members() {
    // Cancel, Width and Height are registered without a setter, so they are read-only through this
    // table.
    static const auto table =
        com::MemberTable<InputDialog>("InputDialog")
            .Property("RecentFilters", &InputDialog::RecentFilters, &InputDialog::setRecentFilters)
            .Property("InputText", &InputDialog::InputText, &InputDialog::setInputText)
            .Property("DefaultText", &InputDialog::DefaultText, &InputDialog::setDefaultText)
            .Property("Cancel", &InputDialog::Cancel)
            .Property("Prompt", &InputDialog::Prompt, &InputDialog::setPrompt)
            .Property("Title", &InputDialog::Title, &InputDialog::setTitle)
            .Method("ShowDialog", &InputDialog::ShowDialog)
            .Property("ShowOptions", &InputDialog::ShowOptions, &InputDialog::setShowOptions)
            .Property("Excluded", &InputDialog::Excluded, &InputDialog::setExcluded)
            .Property("Width", &InputDialog::Width)
            .Property("Height", &InputDialog::Height)
            .Property("ShowCancel", &InputDialog::ShowCancel, &InputDialog::setShowCancel);
    return table;
}

}  // namespace jxdlg::qt
