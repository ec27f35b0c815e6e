/*
 * Lets the user edit one source of the merge: its alias and a signed time shift typed into four
 * boxes. The constructor builds the widgets and wires their signals, Fill loads one source's
 * values and remembers its number, and cmdOK_Click uses that number to write back. Fill has to run
 * before OK, because the remembered number starts at 0. The merge state and both trees stay
 * untouched until the alias is accepted, so Cancel has nothing to undo.
 */
#include "merge/qt/frmProperties.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "merge/MergeState.h"
#include "merge/qt/SourceProperties.h"
#include "platform/ui/Ui.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kCaption = "Application Properties";
constexpr const char* kInvalidAlias = "Invalid Alias. Alias must not be blank and must be unique.";
constexpr const char* kPlus = "+";
constexpr const char* kMinus = "-";
// Inclusive limits for the up arrows, in the order of kBoxNames and boxes_. Hours step from 23 to
// 24 and then stay at 24. They apply to the arrows and not to typed text.
constexpr int32_t kUpperBounds[4] = {9999, 24, 60, 60};
constexpr const char* kBoxNames[4] = {"Days", "Hours", "Minutes", "Seconds"};

// The explicit size means the text is taken whole, without relying on a terminating null.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters outside Latin-1 do not survive this conversion, so both the alias check and the
// stored alias work on the converted text.
std::string Text(const QLineEdit& box) {
    return box.text().toLatin1().toStdString();
}

// The base colour is taken from the parent's window colour, so the box blends into the frame and
// does not look editable. Being read-only and not disabled, its text can still be selected and
// copied.
QLineEdit* ReadOnlyBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    box->setPalette(grey);
    return box;
}

}  // namespace

// Both node collections are kept by reference and must outlive the dialog.
frmProperties::frmProperties(QWidget& owner, jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target)
    : QDialog(&owner), sources_(sources), target_(target) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromLatin1(kCaption));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    path_ = ReadOnlyBox(frame);
    title_ = ReadOnlyBox(frame);
    alias_ = new QLineEdit(frame);
    path_->setObjectName(QStringLiteral("txtAppPath"));
    title_->setObjectName(QStringLiteral("txtAppTitle"));
    alias_->setObjectName(QStringLiteral("txtAppAlias"));
    grid->addWidget(new QLabel(QStringLiteral("Application Path:"), frame), 0, 0);
    grid->addWidget(path_, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Application Title:"), frame), 1, 0);
    grid->addWidget(title_, 1, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Application Alias:"), frame), 2, 0);
    grid->addWidget(alias_, 2, 1, 1, 4);

    auto* shift = new QHBoxLayout;
    shift->addWidget(new QLabel(QStringLiteral("Time Shifting:"), frame));
    sign_ = new QPushButton(QString::fromLatin1(kPlus), frame);
    sign_->setObjectName(QStringLiteral("cmdPlusMinus"));
    QFont large = sign_->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    sign_->setFont(large);
    // Width follows the height hint to make the button roughly square. The hint depends on the
    // font, so this comes after the larger font is set.
    sign_->setFixedWidth(sign_->sizeHint().height());
    shift->addWidget(sign_);
    shift->addStretch();
    grid->addLayout(shift, 3, 0, 1, 5);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(kBoxNames[i]), frame), 4, i + 1, Qt::AlignHCenter);
        auto* box = new QLineEdit(QStringLiteral("0"), frame);
        box->setObjectName(QStringLiteral("txt") + QString::fromLatin1(kBoxNames[i]));
        box->setAlignment(Qt::AlignRight);
        auto* spin = new QHBoxLayout;
        spin->setSpacing(0);
        spin->addWidget(box);
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        auto* up = new QToolButton(frame);
        up->setArrowType(Qt::UpArrow);
        up->setObjectName(QStringLiteral("UpDown") + QString::fromLatin1(kBoxNames[i]) +
                          QStringLiteral("Up"));
        auto* down = new QToolButton(frame);
        down->setArrowType(Qt::DownArrow);
        down->setObjectName(QStringLiteral("UpDown") + QString::fromLatin1(kBoxNames[i]) +
                            QStringLiteral("Down"));
        // Each arrow takes half the height of the box, so the stacked pair lines up with it: a
        // height hint of 21 gives two arrows of 10.
        for (QToolButton* arrow : {up, down}) arrow->setFixedSize(16, box->sizeHint().height() / 2);
        arrows->addWidget(up);
        arrows->addWidget(down);
        spin->addLayout(arrows);
        grid->addLayout(spin, 5, i + 1);
        boxes_[i] = box;
        // The index is captured by value, so each arrow keeps its own box after the loop has moved
        // on.
        connect(up, &QToolButton::clicked, this, [this, i] { UpDown(i, true); });
        connect(down, &QToolButton::clicked, this, [this, i] { UpDown(i, false); });
    }
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(sign_, &QPushButton::clicked, this, [this] {
        // The button's text is itself the sign state. cmdOK_Click reads it back, so no separate
        // flag has to be kept in step.
        sign_->setText(QString::fromLatin1(sign_->text() == QLatin1String(kPlus) ? kMinus : kPlus));
        boxes_[0]->setFocus();
    });
    connect(ok, &QPushButton::clicked, this, &frmProperties::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(sizeHint().expandedTo(QSize(420, 0)));
    setFixedSize(size());
    // rect() must already have its final size here. With the owner's centre at (800, 500) and a
    // dialog of 420 by 300, rect().center() is (209, 149) and the dialog moves to (591, 351).
    if (QWidget* top = owner.window()) move(top->frameGeometry().center() - rect().center());
}

void frmProperties::Fill(const PropertiesFill& fill) {
    sourceNo_ = fill.sourceNo;
    path_->setText(Latin1(fill.path));
    title_->setText(Latin1(fill.title));
    alias_->setText(Latin1(fill.alias));
    sign_->setText(Latin1(fill.sign));
    // The order must match boxes_, which the arrows and cmdOK_Click address by index.
    const int32_t values[4] = {fill.days, fill.hours, fill.minutes, fill.seconds};
    for (int i = 0; i < 4; ++i) boxes_[i]->setText(QString::number(values[i]));
}

// The box's text is the only store of the value, so a step reads it, computes the new text and
// writes it back. At the limit the text stays the same, as with "0" stepped down.
void frmProperties::UpDown(int box, bool up) {
    const std::string text = Text(*boxes_[box]);
    boxes_[box]->setText(Latin1(up ? StepUp(text, kUpperBounds[box]) : StepDown(text)));
}

void frmProperties::cmdOK_Click() {
    MergeState& m = Merge();
    const std::string alias = Text(*alias_);
    // The check comes before any write, so a refusal leaves everything as it was. The source's own
    // number is passed along so that it may keep its present alias.
    if (!AliasAccepted(sources_, sourceNo_, alias)) {
        ui::MsgBox(kInvalidAlias, ui::vbOKOnly, kProgramTitle);
        return;
    }
    const AccessInfoPtr source = m.Sources.Item(sourceNo_);
    sources_.Item("T" + std::to_string(sourceNo_)).setText(alias);
    // This needs the old alias, so it must run before TemplateAlias is overwritten. Going from
    // Line1 to LineA, a target variable Line1_Temp becomes LineA_Temp.
    RenamePrefix(target_, source->TemplateAlias, alias);
    source->TemplateAlias = alias;
    ShiftBoxes boxes;
    // Any text other than plus counts as negative.
    boxes.negative = sign_->text() != QLatin1String(kPlus);
    boxes.days = Text(*boxes_[0]);
    boxes.hours = Text(*boxes_[1]);
    boxes.minutes = Text(*boxes_[2]);
    boxes.seconds = Text(*boxes_[3]);
    // The shift is in days: minus with 1 day and 6 hours gives -1.25.
    source->TimeShift = TimeShiftOf(boxes);
    // Set on every accepted OK, even when the values are the same as before.
    m.Changed = true;
    accept();
}

}  // namespace jxmerge::qt
