#pragma once
// The record entry control: a splitter of two panes, the entry grid with Cancel, PrevValue and
// Save on the left, the variable's information, limits and averaging grids on the right, and the
// long-text box and the popup picker that the entry screen shows there in their place. The
// state of the entry lives in a core object the control owns.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "controls/update/EntryState.h"
#include "controls/update/FrameLayout.h"
#include "platform/com/Properties.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace jxgrid {
class Grid;
}

namespace jxupdate::qt {

class EntryGridEditing;
class EntryGridScreen;
class PopupControl;

class JXupdateControl : public QWidget, public jxcharts::ControlHost {
    Q_OBJECT
public:
    using Self = JXupdateControl;
    explicit JXupdateControl(QWidget* parent = nullptr);
    // The end of the control: the information grid back in its frame, idle, the free-text
    // dialog unloaded.
    ~JXupdateControl() override;

    // Opens the action the host set up (Action, CurrentRow, Repository, JXselect); raises 513 to
    // 516 when it cannot. Save and Cancel are the buttons' clicks.
    void Display();
    void cmdSave_Click();
    void cmdCancel_Click();
    EntryGridScreen& Screen() { return *screen_; }
    EntryGridEditing& Editing() { return *editing_; }

    EntryState& State() { return state_; }
    const EntryState& State() const { return state_; }

    // The interface the host works with. The entry's core state holds the values; the lets of
    // BorderStyle, CurrentRow, CurrentCol and Action tell the container.
    int16_t Status() const { return state_.Status; }
    bool ClassicColor() const { return state_.ClassicColor; }
    void setClassicColor(bool classic) { state_.ClassicColor = classic; }
    int32_t CurrentRow() const { return state_.CurrentRow; }
    void setCurrentRow(int32_t row);
    int32_t CurrentCol() const { return state_.CurrentCol; }
    void setCurrentCol(int32_t col);
    int16_t Action() const { return state_.Action; }
    void setAction(int16_t action);
    const std::shared_ptr<jxrep::JxRepository>& Repository() const { return state_.Repository; }
    void setRepository(std::shared_ptr<jxrep::JxRepository> repository) {
        state_.Repository = std::move(repository);
    }
    const std::shared_ptr<jxselect::JXselect>& JXselect() const { return state_.JXselect; }
    void setJXselect(std::shared_ptr<jxselect::JXselect> select) { state_.JXselect = std::move(select); }
    // The members of the interface with values, in its order (Repository and JXselect are objects
    // and go through their own accessors).
    static const com::PropertyTable<JXupdateControl>& Properties();

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    int16_t BorderStyle() const;
    void setBorderStyle(int16_t style);
    const jxcharts::StdFont& Font() const { return font_; }
    void setFont(const jxcharts::StdFont& font);
    const jxcharts::StdFont& Font2() const { return font2_; }
    void setFont2(const jxcharts::StdFont& font);
    std::string UcaseReplace(const std::string& Istr, const std::string& FromStr,
                             const std::string& ToStr) const;
    void DebugPrint(const std::string& ModuleName, const std::string& ProcName,
                    const std::string& Message) const;

    // The frame's parts, for the entry screen and for tests.
    QSplitter* Splitter() const { return splitter_; }
    QGroupBox* fraEditWindow() const { return fraEditWindow_; }
    QGroupBox* fraNumeric() const { return fraNumeric_; }
    QGroupBox* fraText() const { return fraText_; }
    QGroupBox* fraPopup() const { return fraPopup_; }
    jxgrid::Grid& Grid() const { return *grid_; }
    jxgrid::Grid& GridInfo() const { return *gridInfo_; }
    jxgrid::Grid& GridLimits() const { return *gridLimits_; }
    jxgrid::Grid& AvgGrid() const { return *avgGrid_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdPrevValue() const { return cmdPrevValue_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdAvgCancel() const { return cmdAvgCancel_; }
    QPushButton* cmdAvgOk() const { return cmdAvgOk_; }
    QPlainTextEdit* txtTextEntry() const { return txtTextEntry_; }
    PopupControl* PopupControl1() const { return popup_; }

    // Lays the panes out again, as a resize of the control or of a pane does.
    void ResizePanes();

    static const com::PropertyTable<JXupdateControl>& Persisted();

signals:
    void UpdateComplete(bool Cancel, bool NeedsRefresh);
    void ScriptStart(const std::string& ScriptName);
    void ScriptEnd(const std::string& ScriptName);

protected:
    void InitProperties() override;
    void ReadProperties(const jxcharts::PropertyBag& bag) override;
    void WriteProperties(jxcharts::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FrameGeometry Geometry() const;
    void Apply(const FrameGeometry& g);
    // Each button at least as wide as its label in the font it shows.
    void WidenButtons();
    void ApplyFont(const jxcharts::StdFont& font);
    void ApplyFont2(const jxcharts::StdFont& font);

    EntryState state_;
    QSplitter* splitter_;
    QGroupBox* fraEditWindow_;
    QGroupBox* fraNumeric_;
    QGroupBox* fraText_;
    QGroupBox* fraPopup_;
    jxgrid::Grid* grid_;
    jxgrid::Grid* gridInfo_;
    jxgrid::Grid* gridLimits_;
    jxgrid::Grid* avgGrid_;
    QPushButton* cmdCancel_;
    QPushButton* cmdPrevValue_;
    QPushButton* cmdSave_;
    QPushButton* cmdAvgCancel_;
    QPushButton* cmdAvgOk_;
    QPlainTextEdit* txtTextEntry_;
    PopupControl* popup_;
    jxcharts::StdFont font_;
    jxcharts::StdFont font2_;
    std::unique_ptr<EntryGridScreen> screen_;
    std::unique_ptr<EntryGridEditing> editing_;
};

}  // namespace jxupdate::qt
