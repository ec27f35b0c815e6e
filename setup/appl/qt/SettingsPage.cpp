#include "setup/appl/qt/SettingsPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "setup/appl/FileDialogs.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SettingsHelp.h"

namespace jxappl::qt {
namespace {

constexpr uint32_t kTopHeaderColor = 0xC0C0C0;      // RGB(192,192,192)
constexpr uint32_t kSectionHeaderColor = 0xE0E0E0;  // RGB(224,224,224)
constexpr const char* kModule = "frmJXApplications";
constexpr const char* kPickerTitle = "Select or Type a Filename";
constexpr const char* kTimeMask = "99:99;_";
constexpr int kCodeColumn = 2;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

SettingsPage::SettingsPage(QWidget* parent, EditorState& state, FormFlags& flags, Host host)
    : QFrame(parent),
      state_(state),
      flags_(flags),
      host_(std::move(host)),
      grid_(new jxgrid::Grid(this)),
      fraInput_(new QGroupBox(this)),
      lblInput_(new QLabel(fraInput_)),
      txtInput_(new QLineEdit(fraInput_)),
      cmdInput_(new QPushButton(QStringLiteral("..."), fraInput_)),
      cboInput_(new QComboBox(fraInput_)),
      txtMaskInput_(new QLineEdit(fraInput_)),
      lstSecurity_(new QListWidget(fraInput_)),
      cmdPrevious_(new QPushButton(QStringLiteral("Pre&vious"), fraInput_)),
      cmdNext_(new QPushButton(QStringLiteral("Ne&xt"), fraInput_)),
      cmdReset_(new QPushButton(QStringLiteral("&Undo"), fraInput_)),
      fraHelp_(new QGroupBox(QStringLiteral("Info"), this)),
      txtHelp_(new QPlainTextEdit(fraHelp_)) {
    setObjectName("fraApplicationSettings");
    grid_->setObjectName("Grid");
    fraInput_->setObjectName("fraInput");
    lblInput_->setObjectName("lblInput");
    txtInput_->setObjectName("txtInput");
    cmdInput_->setObjectName("cmdInput");
    cboInput_->setObjectName("cboInput");
    cboInput_->setEditable(false);
    txtMaskInput_->setObjectName("txtMaskInput");
    txtMaskInput_->setInputMask(kTimeMask);
    lstSecurity_->setObjectName("lstSecurity");
    cmdNext_->setObjectName("cmdNext");
    cmdNext_->setDefault(true);
    cmdNext_->setAutoDefault(true);
    cmdPrevious_->setObjectName("cmdPrevious");
    cmdReset_->setObjectName("cmdReset");
    fraHelp_->setObjectName("fraHelp");
    txtHelp_->setObjectName("txtHelp");
    txtHelp_->setReadOnly(true);

    grid_->Model().SetCols(3);
    grid_->Model().SetFixedCols(0);
    grid_->Model().SetColHidden(kCodeColumn, true);
    grid_->SetSelectionMode(jxgrid::gridSelectionByRow);
    grid_->Click.Connect([this] {
        Load_settings();
        ResizeSettings();
    });

    connect(txtInput_, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
    connect(cboInput_, &QComboBox::activated, this, [this] { MarkChanged(); });
    connect(txtMaskInput_, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
    connect(lstSecurity_, &QListWidget::itemChanged, this, [this] { MarkChanged(); });
    connect(cmdNext_, &QPushButton::clicked, this, &SettingsPage::Cycle_Up);
    connect(cmdPrevious_, &QPushButton::clicked, this, &SettingsPage::Cycle_Down);
    connect(cmdReset_, &QPushButton::clicked, this, &SettingsPage::Undo);
    connect(cmdInput_, &QPushButton::clicked, this, &SettingsPage::PickFile);
    for (QWidget* tabbing : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(txtInput_),
                             static_cast<QWidget*>(cboInput_), static_cast<QWidget*>(cmdInput_),
                             static_cast<QWidget*>(txtMaskInput_), static_cast<QWidget*>(lstSecurity_)}) {
        tabbing->installEventFilter(this);
    }
    fraInput_->hide();
}

int SettingsPage::CodeOfRow(int row) const {
    if (row < 1 || row >= grid_->Model().Rows()) return 0;
    return static_cast<int>(vb::Val(grid_->Model().TextMatrix(row, kCodeColumn)));
}

void SettingsPage::SetCurrentRow(int row) {
    grid_->SetRow(row);
    grid_->ShowCell(row, 0);
}

void SettingsPage::Load_App_Settings() {
    build_Grid();
    lstSecurity_->blockSignals(true);
    lstSecurity_->clear();
    for (const SecurityFunction& function : kSecurityFunctions) {
        auto* item = new QListWidgetItem(
            QString::fromLatin1(function.caption.data(), static_cast<int>(function.caption.size())),
            lstSecurity_);
        item->setData(Qt::UserRole, QChar::fromLatin1(function.key));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lstSecurity_->blockSignals(false);
    SetCurrentRow(1);
    Load_settings();
}

void SettingsPage::build_Grid() {
    jxgrid::GridModel& model = grid_->Model();
    model.Clear(jxgrid::gridClearEverywhere, jxgrid::gridClearEverything);
    model.SetRows(1);
    model.SetFixedRows(1);
    for (const SettingRow& row : SettingRows()) {
        std::string value = row.kind == RowKind::Setting
                                ? SettingValueText(*state_.objJXaccess, state_.arrVariables, row.code)
                                : "";
        grid_->AddItem(std::string(row.caption) + "\t" + value + "\t" + std::to_string(row.code));
        if (row.kind == RowKind::Setting) continue;
        int r = model.Rows() - 1;
        bool top = row.kind == RowKind::TopHeader;
        model.SetBold(r, 0, true);
        for (int col = 0; col < 2; ++col)
            model.SetBackColor(r, col, top ? kTopHeaderColor : kSectionHeaderColor);
        model.SetRowOutlineLevel(r, top ? 0 : 1);
    }
    grid_->AutoSize(0, 2);
    model.SetRowHeight(0, model.RowHeight(1) / 2);
    ResizeSettings();
}

void SettingsPage::Load_settings() {
    if (flags_.SettingChanged && !Save_Settings()) return;
    loadingSetting_ = true;
    cboInput_->clear();
    for (QWidget* editor : {static_cast<QWidget*>(cboInput_), static_cast<QWidget*>(txtInput_),
                            static_cast<QWidget*>(cmdInput_), static_cast<QWidget*>(txtMaskInput_),
                            static_cast<QWidget*>(lstSecurity_)}) {
        editor->hide();
    }
    int code = CodeOfRow(grid_->Row());
    std::vector<std::string> items = VariableListItems(state_.arrVariables, code);
    for (const std::string& item : items) cboInput_->addItem(Q(item));
    currentSettingRow_ = grid_->Row();
    fraInput_->show();
    const jxaccess::JXaccess& access = *state_.objJXaccess;
    lblInput_->setText(Q(grid_->Model().TextMatrix(currentSettingRow_, 0)));
    lblInput_->show();
    switch (EditorOf(code)) {
        case SettingEditor::Text:
        case SettingEditor::TextWithPicker:
            txtInput_->setText(Q(SettingEditText(access, code)));
            txtInput_->show();
            cmdInput_->setVisible(EditorOf(code) == SettingEditor::TextWithPicker);
            txtInput_->setFocus();
            break;
        case SettingEditor::AllVariables:
        case SettingEditor::NumericVariables:
            cboInput_->setCurrentIndex(VariableListSelection(items, code, StoredVariable(access, code)));
            cboInput_->show();
            cboInput_->setFocus();
            break;
        case SettingEditor::Time:
            txtMaskInput_->setText(Q(access.AttrIntervalTime()));
            txtMaskInput_->show();
            txtMaskInput_->setFocus();
            break;
        case SettingEditor::Security: ShowSecurityRow(); break;
        case SettingEditor::None:
            lblInput_->setText(QString());
            fraInput_->hide();
            break;
    }
    txtHelp_->setPlainText(Q(std::string(SettingHelpText(CodeOfRow(currentSettingRow_)))));
    loadingSetting_ = false;
    cmdReset_->setEnabled(false);
}

// Every box follows the stored letters, so boxes checked but never stored do not survive an Undo.
void SettingsPage::ShowSecurityRow() {
    SecurityChecks checks = ChecksFromSecLevel(state_.objJXaccess->SecLevel());
    for (int i = 0; i < lstSecurity_->count(); ++i) {
        lstSecurity_->item(i)->setCheckState(checks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    lstSecurity_->show();
    ResizeSettings();
    lstSecurity_->setFocus();
}

void SettingsPage::Cycle_Up() {
    std::vector<int> codes;
    for (int row = 0; row < grid_->Model().Rows(); ++row) codes.push_back(row == 0 ? 0 : CodeOfRow(row));
    SetCurrentRow(NextSettingRow(codes, grid_->Row()));
    Load_settings();
}

void SettingsPage::Cycle_Down() {
    std::vector<int> codes;
    for (int row = 0; row < grid_->Model().Rows(); ++row) codes.push_back(row == 0 ? 0 : CodeOfRow(row));
    SetCurrentRow(PreviousSettingRow(codes, grid_->Row()));
    Load_settings();
}

void SettingsPage::MarkChanged() {
    if (loadingSetting_) return;
    flags_.SettingChanged = true;
    cmdReset_->setEnabled(true);
    host_.setDirty(true);
}

void SettingsPage::Undo() {
    flags_.SettingChanged = false;
    Load_settings();
    cmdReset_->setEnabled(false);
}

SettingEntry SettingsPage::Entry() const {
    SettingEntry entry;
    entry.text = txtInput_->text().toStdString();
    entry.listItem = cboInput_->currentIndex() >= 0 ? cboInput_->currentText().toStdString() : std::string();
    entry.maskText = txtMaskInput_->text().toStdString();
    for (int i = 0; i < lstSecurity_->count() && i < static_cast<int>(entry.security.size()); ++i) {
        entry.security[static_cast<size_t>(i)] = lstSecurity_->item(i)->checkState() == Qt::Checked;
    }
    return entry;
}

bool SettingsPage::Save_Settings() {
    trace::DebugPrint(kModule, "Save_Settings", "Start");
    int code = CodeOfRow(currentSettingRow_);
    SettingStoreResult result = StoreSetting(*state_.objJXaccess, state_.arrVariables, code, Entry());
    if (!result.stored) {
        SetCurrentRow(currentSettingRow_);
        ShowMessage(result.title, result.message);
        return false;
    }
    if (result.cellText) {
        grid_->Model().SetTextMatrix(currentSettingRow_, 1, *result.cellText);
        grid_->AutoSize(1, 1);
        ResizeSettings();
    }
    if (result.structureChanged) state_.StructureChanged = true;
    if (result.caption) host_.setCaption(*result.caption);
    host_.setDirty(true);
    flags_.SettingChanged = false;
    trace::DebugPrint(kModule, "Save_Settings", "End");
    return true;
}

void SettingsPage::PickFile() {
    int code = CodeOfRow(currentSettingRow_);
    FileDialogResult result =
        ShowOpen(static_cast<uint64_t>(window()->winId()), kPickerTitle,
                 FilePickerFolder(txtInput_->text().toStdString(), state_.ApplicationFolder),
                 FilePickerFilter(code), "", true);
    if (result.Cancelled) return;
    txtInput_->setText(Q(result.Path + result.FileNames[1]));
}

void SettingsPage::ResizeSettings() {
    const int tabWidth = width();
    const int listHeight = std::max(height() - jxqt::TwipsToPixels(200), jxqt::TwipsToPixels(600));
    const int listWidth = tabWidth * 6 / 10;
    grid_->setGeometry(jxqt::TwipsToPixels(50), 0, listWidth, listHeight);
    jxgrid::GridModel& model = grid_->Model();
    int firstCol = jxqt::PixelsToTwips(listWidth) - model.ColWidth(1) - 350;
    if (firstCol > 0) model.SetColWidth(0, firstCol);
    const int panelLeft = jxqt::TwipsToPixels(50) + listWidth + jxqt::TwipsToPixels(50);
    const int panelWidth =
        std::max(tabWidth - listWidth - jxqt::TwipsToPixels(150), jxqt::TwipsToPixels(1500));
    const int panelHeight = listHeight / 2;
    fraInput_->setGeometry(panelLeft, 0, panelWidth, panelHeight);
    fraHelp_->setGeometry(panelLeft, panelHeight, panelWidth, panelHeight);
    txtHelp_->setGeometry(jxqt::TwipsToPixels(200), jxqt::TwipsToPixels(300),
                          panelWidth - jxqt::TwipsToPixels(400), panelHeight - jxqt::TwipsToPixels(600));

    const int labelTop = panelHeight / 3;
    lblInput_->setGeometry(jxqt::TwipsToPixels(100), labelTop, panelWidth - jxqt::TwipsToPixels(200),
                           jxqt::TwipsToPixels(250));
    const int editTop = labelTop + jxqt::TwipsToPixels(250);
    const int editWidth = panelWidth - jxqt::TwipsToPixels(500);
    for (QWidget* editor : {static_cast<QWidget*>(txtInput_), static_cast<QWidget*>(txtMaskInput_),
                            static_cast<QWidget*>(cboInput_)}) {
        editor->setGeometry(jxqt::TwipsToPixels(100), editTop, editWidth, jxqt::TwipsToPixels(315));
    }
    cmdInput_->setGeometry(jxqt::TwipsToPixels(100) + editWidth, editTop, jxqt::TwipsToPixels(315),
                           jxqt::TwipsToPixels(315));
    const QSize button(jxqt::TwipsToPixels(1000), jxqt::TwipsToPixels(375));
    const int buttonTop = panelHeight - (button.height() + jxqt::TwipsToPixels(100));
    int buttonLeft = (panelWidth - 3 * button.width() - jxqt::TwipsToPixels(100)) / 2;
    for (QPushButton* b : {cmdPrevious_, cmdNext_, cmdReset_}) {
        b->setGeometry(buttonLeft, buttonTop, button.width(), button.height());
        buttonLeft += button.width() + jxqt::TwipsToPixels(50);
    }
    if (lstSecurity_->isVisible()) {
        lblInput_->move(jxqt::TwipsToPixels(100),
                        std::max(jxqt::TwipsToPixels(250),
                                 labelTop - jxqt::TwipsToPixels(250) - jxqt::TwipsToPixels(50)));
        const int listTop = lblInput_->geometry().bottom() + 1 + jxqt::TwipsToPixels(50);
        lstSecurity_->setGeometry(
            jxqt::TwipsToPixels(100), listTop, editWidth,
            std::max(buttonTop - listTop - jxqt::TwipsToPixels(200), jxqt::TwipsToPixels(600)));
    }
}

void SettingsPage::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    ResizeSettings();
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Tab moves on from the list and the editors; Enter in an editor does what the default button
    // "Ne&xt" does.
    const bool tab = key == Qt::Key_Tab && watched != txtMaskInput_ && watched != lstSecurity_;
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && watched != grid_;
    if (!tab && !enter) return QFrame::eventFilter(watched, event);
    Cycle_Up();
    return true;
}

}  // namespace jxappl::qt
