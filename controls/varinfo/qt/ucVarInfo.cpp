/*
 * Runs the life of the variable editor: it builds the form, takes the field list and folders from
 * the host, loads a variable into the page of its type and routes events of the boxes to their
 * handlers. The host must set the popup directory before a source field, as loading raises an
 * error without it. loadingField_ is set while a page is filled, so that MarkUnlessLoading reports
 * only changes made outside a load. In the constructor BuildForm comes before any use of the
 * form's widgets.
 */
#include "controls/varinfo/qt/ucVarInfo.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/varinfo/SyncFields.h"
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "platform/qt/Units.h"
#include "platform/vb/Error.h"

// The second step expands the argument before it becomes text; with JX_STRINGIFY2 alone the trace
// would show the macro's name instead of its number.
#define JX_STRINGIFY2(x) #x
#define JX_STRINGIFY(x) JX_STRINGIFY2(x)

namespace jxvarinfo::qt {
namespace {

constexpr const char* kBlankPopupDirectory = "Invalid Popup Directory Value, cannot be blank";

void SelectAllText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setCursorPosition(0);
        line->selectAll();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        text->selectAll();
    }
}

}  // namespace

ucVarInfo::ucVarInfo(QWidget* parent) : QWidget(parent) {
    Trace("UserControl_Initialize", "V" JX_STRINGIFY(JX_VERSION_MAJOR) "." JX_STRINGIFY(
                                        JX_VERSION_MINOR) "." JX_STRINGIFY(JX_VERSION_REVISION));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    BuildForm(*this);
    for (LimitRow& row : form_.limits) row.value->installEventFilter(this);
    form_.txtXRef->setAcceptDrops(true);
    resize(jxqt::TwipsToPixels(MaxWidth()), jxqt::TwipsToPixels(MaxHeight()));
    form_.FraDev->hide();
}

ucVarInfo::~ucVarInfo() = default;

const com::PropertyTable<ucVarInfo>& ucVarInfo::Properties() {
    static const com::PropertyTable<ucVarInfo> table{JX_VARINFO_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

void ucVarInfo::InitProperties() {
    ReadOnly_ = kDisplayOnly;
    popupDirectory_.clear();
    workingFolder_.clear();
    form_.cmdCancel->hide();
    ShowDesignFrame();
}

void ucVarInfo::ReadProperties(const jxcharts::PropertyBag& bag) {
    Properties().Read(*this, bag);
    fieldListGiven_ = false;
    ShowDesignFrame();
}

void ucVarInfo::WriteProperties(jxcharts::PropertyBag& bag) const {
    Properties().Write(*this, bag);
}

void ucVarInfo::AmbientChanged(std::string_view name) {
    if (name == "UserMode") ShowDesignFrame();
}

void ucVarInfo::ShowDesignFrame() {
    if (UserMode()) {
        form_.FraDev->hide();
        return;
    }
    form_.FraDev->Place(0, 0);
    form_.FraDev->show();
    form_.FraDev->raise();
}

void ucVarInfo::FieldArray(std::vector<jxaccess::FieldPtr>& arrFields, int16_t& DisplayIndex) {
    // Slot 0 stays null and the fields keep their positions from 1 on: an array of 4 fills slots 1
    // to 3, and an empty one still gives slot 0.
    fieldList_.assign(arrFields.empty() ? 1 : arrFields.size(), nullptr);
    for (size_t i = 1; i < arrFields.size(); ++i) fieldList_[i] = arrFields[i];
    fieldListGiven_ = true;
    displayIndex_ = DisplayIndex;
}

void ucVarInfo::setPopupDirectory(std::string folder) {
    // After this call the folder is not empty and ends in a backslash; even an empty argument is
    // stored as a single backslash.
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    popupDirectory_ = std::move(folder);
}

void ucVarInfo::setSourceField(const jxaccess::FieldPtr& field) {
    setSourceField(vb::Variant(vb::ObjectPtr(field)));
}

void ucVarInfo::setSourceField(const jxrep::jxDataFieldPtr& field) {
    setSourceField(vb::Variant(vb::ObjectPtr(field)));
}

void ucVarInfo::setSourceField(const vb::Variant& value) {
    Trace("Set Sourcefield", "Start");
    // Thrown before anything changes, so the current variable and page stay as they are.
    if (popupDirectory_.empty()) throw vb::Error(380, DisplayName(), kBlankPopupDirectory);
    const vb::ObjectPtr object = value.IsObject() ? value.AsObject() : nullptr;
    if (auto field = std::dynamic_pointer_cast<jxaccess::Field>(object)) {
        sourceField_ = std::move(field);
    } else if (auto dataField = std::dynamic_pointer_cast<jxrep::jxDataField>(object)) {
        sourceField_ = SyncFields(*dataField);
    }
    ReadUnits();
    if (!sourceField_) return;
    loadingField_ = true;
    if (BuilderOpen()) form_.fraCalcBuilder->hide();
    LoadPage(sourceField_->FieldType());
    form_.cmdCancel->hide();
    loadingField_ = false;
}

void ucVarInfo::ReadUnits() {
    std::optional<std::vector<UnitEntry>> units = ReadUnitsFile();
    unitsFileFound_ = units.has_value();
    // Without a units file the list from an earlier read is kept, and only unitsFileFound_
    // changes.
    if (units) unitsList_ = std::move(*units);
}

bool ucVarInfo::BuilderOpen() const {
    // isHidden reports the frame's own state, so an open builder counts as open even while the
    // whole control is not shown; isVisible would give false then.
    return !form_.fraCalcBuilder->isHidden();
}

TwipsRect ucVarInfo::FrameTwips(std::string_view frame) const {
    const auto* found =
        findChild<const VarFrame*>(QString::fromUtf8(frame.data(), static_cast<qsizetype>(frame.size())));
    // A name that matches no frame gives a rectangle of zeros.
    return found ? found->Twips() : TwipsRect{};
}

std::string ucVarInfo::Get_Path(std::string& Filename) const {
    return jxvarinfo::Get_Path(Filename);
}

void ucVarInfo::MarkChanged() {
    if (ReadOnly() == kFullEditing) form_.cmdCancel->show();
    emit DataChanged();
}

void ucVarInfo::MarkUnlessLoading() {
    if (!loadingField_) MarkChanged();
}

// The signal takes non-const references, so the texts come in by value: the emit needs variables
// to bind to, and what a slot writes stays in these copies.
void ucVarInfo::RaiseNameChanged(std::string oldName, std::string newName) {
    emit NameChanged(oldName, newName);
}

void ucVarInfo::cmdCancel_Click() {
    emit Cancel();
}

bool ucVarInfo::eventFilter(QObject* watched, QEvent* event) {
    QWidget* box = qobject_cast<QWidget*>(watched);
    // Mouse presses in a multi-line box arrive at its viewport. The pointer test covers events
    // that come before the box exists, and other viewport events leave here without reaching the
    // focus and key cases.
    if (form_.txtCalcField && watched == form_.txtCalcField->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                txtCalcField_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
                return true;
            }
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn: SelectAllText(box); break;
        case QEvent::FocusOut: Box_Validate(box); break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys that type nothing, such as the arrows, do not count as an edit; Backspace is
            // let through by its key code.
            if (key->text().isEmpty() && key->key() != Qt::Key_Backspace) break;
            for (int row = 0; row < 7; ++row)
                if (watched == form_.limits[static_cast<size_t>(row)].value) LimitBox_KeyPress(row);
            break;
        }
        case QEvent::DragEnter:
            if (watched == form_.txtXRef) {
                static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
                return true;
            }
            break;
        case QEvent::Drop:
            // Returning true keeps the event from the box's own handling, so the dropped text
            // replaces the content through txtXRef_Drop rather than being inserted at the pointer.
            if (watched == form_.txtXRef) {
                auto* drop = static_cast<QDropEvent*>(event);
                txtXRef_Drop(drop->mimeData(), drop->dropAction());
                drop->acceptProposedAction();
                return true;
            }
            break;
        default: break;
    }
    return false;
}

void ucVarInfo::txtXRef_Drop(const QMimeData* data, Qt::DropAction action) {
    if (action == Qt::IgnoreAction || !data || !data->hasText()) return;
    // The text is cut to the length the box accepts.
    form_.txtXRef->setText(data->text().left(form_.txtXRef->maxLength()));
}

}  // namespace jxvarinfo::qt
