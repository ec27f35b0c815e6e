#pragma once
// The variable definition editor control: one variable of an application template shown as the
// page of its type, a stack of frames, in one of three modes (display only, limited editing, full
// editing). Edits reach the Field when the host calls Validate or the user changes the type.
#include <QFrame>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/host/ControlHost.h"
#include "controls/varinfo/UnitsFile.h"
#include "engine/Field.h"
#include "platform/com/Properties.h"
#include "platform/vb/Variant.h"
#include "repository/jxDataFields.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace jxdlg::qt {
class OpenDialog;
}

namespace jxvarinfo::qt {

// ReadOnly's three modes.
inline constexpr int32_t kDisplayOnly = -1;
inline constexpr int32_t kFullEditing = 0;
inline constexpr int32_t kLimitedEditing = -2;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A frame of a page, placed in twips; the widget follows at 15 twips a pixel.
class VarFrame : public QFrame {
public:
    VarFrame(const char* name, int widthTwips, int heightTwips, QWidget* parent);
    const TwipsRect& Twips() const { return twips_; }
    void Place(int leftTwips, int topTwips);
    void SetHeightTwips(int heightTwips);

private:
    TwipsRect twips_;
};

// One limit row of the limits frame.
struct LimitRow {
    QComboBox* kind = nullptr;     // "Fixed", "Calc", "Blank"
    QLineEdit* kindBox = nullptr;  // the kind's text in display only
    QLineEdit* value = nullptr;
};

// The controls of the frames, named as the form names them.
struct VarInfoForm {
    VarFrame *fraName, *fraLen, *fraDec, *fraUcase, *fraUnitofMeasure, *fraLimitMethod, *fraLimits, *fraPopup,
        *fraLookup, *fraAverage, *fraCalc, *fraRange, *fraFiles, *fraCalcBuilder, *FraDev;
    QLineEdit *txtName, *txtType;
    QPushButton* cmdClone;
    QComboBox* cboType;
    QLineEdit* txtLength;
    QCheckBox* chkCaps;
    QLineEdit *txtDecimal, *txtReportType;
    QComboBox* cboReportType;
    QComboBox *cboUnitofMeasure, *cboRequired;
    QLineEdit *txtUNitofMeasure, *txtSamplingPlan, *txtRequired;
    QComboBox *cboLimitMethod, *cboTargetMethod;
    QLineEdit *txtLimitMethod, *txtTargetMethod;
    QLineEdit *txtMaxLimit, *txtMinLimit;
    std::array<LimitRow, 7> limits;  // USL, UCL, UWL, Target, LWL, LCL, LSL
    QTreeWidget* lstRules;
    QPlainTextEdit* txtCalc;
    QPushButton* cmdCalc;
    QLabel *lblCalc, *lblCalcBuilder;
    QTreeWidget* lstFunctions;
    std::array<QPushButton*, 16> cmdOperators;
    QPlainTextEdit* txtCalcField;
    QPushButton *cmdCalcOk, *cmdCalcCancel;
    QPushButton* cmdPopupFolder;
    QComboBox *cboPopupFile, *cboPopupLevels, *cboPopupField;
    QLineEdit *txtPopupFile, *txtPopupLevels, *txtPopupField;
    QComboBox* cboLookup;
    QLineEdit* txtlookup;
    QLineEdit* txtNumtoAVG;
    QComboBox* cboRange;
    QLineEdit* txtRange;
    QLineEdit *txtInputFile, *txtOutputFile, *txtHelp, *txtCategory, *txtXRef;
    QPushButton *cmdInputfile, *cmdOutputFile, *cmdHelp, *cmdCancel;
    QMenu* mnuRightButton;
    QAction *mnuCut, *mnuCopy, *mnuPaste, *mnuDelete, *mnuSelectAll;
    std::vector<QAction*> mnuvariables;  // item 0 is the separator
};

// clang-format off
#define JX_VARINFO_PROPERTIES(X) \
    X(int32_t, ReadOnly, kDisplayOnly, .Saved().Notifies())
// clang-format on

class ucVarInfo : public QWidget, public jxcharts::ControlHost {
    Q_OBJECT
public:
    using Self = ucVarInfo;
    explicit ucVarInfo(QWidget* parent = nullptr);
    ~ucVarInfo() override;

    // The interface, in its order.
    void FieldArray(std::vector<jxaccess::FieldPtr>& arrFields, int16_t& DisplayIndex);
    const std::string& PopupDirectory() const { return popupDirectory_; }
    void setPopupDirectory(std::string folder);
    int16_t MaxWidth() const { return 6300; }
    int16_t MaxHeight() const { return 7035; }
    void ClearSourceField() { sourceField_.reset(); }
    const jxaccess::FieldPtr& SourceField() const { return sourceField_; }
    // A Field is edited in place, a repository field is copied into a new Field; anything else
    // leaves the variable as it was. 380 while PopupDirectory is empty.
    void setSourceField(const vb::Variant& value);
    void setSourceField(const jxaccess::FieldPtr& field);
    void setSourceField(const jxrep::jxDataFieldPtr& field);
    JX_PROPERTIES(JX_VARINFO_PROPERTIES)
    bool Validate();
    std::string Get_Path(std::string& Filename) const;
    void setWorkingFolder(std::string folder) { workingFolder_ = std::move(folder); }

    static const com::PropertyTable<ucVarInfo>& Properties();

    // State, for the host's tests and for ours.
    VarInfoForm& Form() { return form_; }
    const std::vector<UnitEntry>& UnitsList() const { return unitsList_; }
    bool UnitsFileFound() const { return unitsFileFound_; }
    int UnitsDropDownWidth() const { return unitsDropDownWidth_; }
    bool BuilderOpen() const;
    TwipsRect FrameTwips(std::string_view frame) const;
    // The open-application dialog of a clone is shown through this (tests script it).
    void SetCloneDialogForTesting(std::function<void(jxdlg::qt::OpenDialog&)> show) {
        showCloneDialog_ = std::move(show);
    }

    // Handlers of the frames' controls (Qt calls them; tests may too).
    void cboType_Click();
    void cboPopupFile_Click();
    void cboUnitofMeasure_Click();
    void cboLimitKind_Click(int row);
    void LimitBox_KeyPress(int row);
    // The focus leaves a text box: compare with the Field, reformat limits.
    void Box_Validate(QWidget* box);
    void cmdInputfile_Click();
    void cmdOutputFile_Click();
    void cmdHelp_Click();
    void cmdPopupFolder_Click();
    void cmdCalc_Click();
    void cmdCalcOk_Click();
    void cmdCalcCancel_Click();
    void cmdOperators_Click(int index);
    void lstFunctions_DblClick();
    void mnuvariables_Click(int j);
    void txtCalcField_MouseDown(Qt::MouseButton button, const QPoint& at);
    void lstRules_Click(QTreeWidgetItem* item);
    void cmdCancel_Click();
    void cmdClone_Click() { Clone_Variable(); }
    void txtXRef_Drop(const QMimeData* data, Qt::DropAction action);

signals:
    void DataChanged();
    void Cancel();
    void StructureChange();
    void NameChanged(std::string& oldname, std::string& NewName);
    void TypeChanged(std::string& oldtype, std::string& newType);

protected:
    void InitProperties() override;
    void ReadProperties(const jxcharts::PropertyBag& bag) override;
    void WriteProperties(jxcharts::PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormBuilder;
    void ShowDesignFrame();
    void ReadUnits();
    void MarkChanged();
    void MarkUnlessLoading();
    bool Editing() const { return ReadOnly() == kFullEditing || ReadOnly() == kLimitedEditing; }
    void RaiseNameChanged(std::string oldName, std::string newName);

    // Pages (ucVarInfoPages.cpp).
    void LoadPage(std::string_view letter);
    void SavePage(std::string_view letter);
    void Make_Invisible();
    void LoadNumericFrames();
    void LoadTextFrames();
    void SaveNumericFrames();
    void SaveTextFrames();
    void Load_Numeric();
    void Load_Average();
    void Load_Calcultated();
    void Load_Range();
    void Load_Text();
    void Load_Popup();
    void Load_Lookup();
    void Save_Numeric();
    void SAve_Average();
    void Save_Calcultated();
    void SAve_Range();
    void Save_Text();
    void Save_Popup();
    void Save_Lookup();
    void PlaceUnder(VarFrame* frame, const VarFrame* anchor, int left = 0);
    void Load_Name();
    void Load_Length(const VarFrame* anchor);
    void Load_Decimals(const VarFrame* anchor);
    void Load_UpperCase(const VarFrame* anchor);
    void Load_UnitOfMeasure(const VarFrame* anchor);
    void Load_AverageCount(const VarFrame* anchor);
    void Load_Calculation(const VarFrame* anchor);
    void Load_RangeField(const VarFrame* anchor);
    void Load_Files(const VarFrame* anchor);
    void Save_Name();
    void Save_Length();
    void Save_Decimals();
    void Save_UpperCase();
    void Save_UnitOfMeasure();
    void Save_AverageCount();
    void Save_Calculation();
    void Save_RangeField();
    void Save_Files();

    // Limits and rules (ucVarInfoLimits.cpp).
    void Load_LimitMethod(const VarFrame* anchor);
    void Save_LimitMethod();
    void Load_Limits(const VarFrame* anchor);
    void Save_Limits();
    void Load_MaxMin();
    void Load_Rules(QTreeWidget& list, const std::string& letters);
    std::string Get_CheckedRules(const QTreeWidget& list) const;
    bool Validate_Limits();

    // Popup and lookup (ucVarInfoPopup.cpp).
    void Load_PopupField(const VarFrame* anchor);
    void Load_Popup_Data(std::string name, int16_t levels, int16_t field);
    void Save_PopupField();
    void Load_LookupField(const VarFrame* anchor);
    void Save_LookupField();

    // Formula builder (ucVarInfoBuilder.cpp).
    void Load_CalcBuilder();
    void Load_Function_List();
    void Insert_Function(int position);
    void Insert_Variable(int n);
    void Insert_FormulaText(const std::string& text);
    void RestoreMainPage();
    void TakeOverFormula(const std::string& formula);

    // Validation helpers (ucVarInfoValidate.cpp).
    void MarkAtFault(QWidget* box);
    void Focus_SelectAll(QWidget* box);
    bool ValidateFullEditing();
    bool ValidateLimited();
    // The check's result; a failure marks the box at fault.
    bool Passes(bool passed, QWidget* box);
    bool NameAndLengthPass();
    bool DecimalsAndLimitsPass();

    // Dialogs and clone (ucVarInfoDialogs.cpp, ucVarInfoClone.cpp).
    void PickFile(QLineEdit* box, const std::string& startFolder, const char* title, const char* filter,
                  const char* extension);
    std::string StartFolderOf(const QLineEdit* box) const;
    void Clone_Variable();

    VarInfoForm form_{};
    jxaccess::FieldPtr sourceField_;
    std::vector<jxaccess::FieldPtr> fieldList_;
    bool fieldListGiven_ = false;
    int16_t displayIndex_ = 0;
    std::vector<UnitEntry> unitsList_;
    bool unitsFileFound_ = false;
    int unitsDropDownWidth_ = 0;
    bool loadingField_ = false;
    bool fillingPopupLists_ = false;
    bool togglingRule_ = false;
    std::string popupDirectory_;
    std::string workingFolder_;
    std::string cloneFolder_;
    std::string cloneFile_;
    std::function<void(jxdlg::qt::OpenDialog&)> showCloneDialog_;

    JX_PROPERTY_FIELDS(JX_VARINFO_PROPERTIES)
};

}  // namespace jxvarinfo::qt
