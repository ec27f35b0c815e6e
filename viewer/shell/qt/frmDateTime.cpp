/*
 * Lets the user pick one of three date formats and one of two time formats, and stores the choice.
 * Two constant tables drive the dialog: a table position is at once the index of the radio button,
 * of its caption and of the text to store. The constructor builds the buttons from the tables and
 * checks those that match the stored formats. Accept turns the checked buttons back into stored
 * text.
 */
#include "viewer/shell/qt/frmDateTime.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/qt/ProgressWindow.h"

namespace viewer::qt {
namespace {

constexpr const char* kCaption = "Format Date/Time";
constexpr const char* kWriteError = "Write Error";
constexpr const char* kDateWriteFailed =
    "An error occurred while writing the date format to the system registry.";
constexpr const char* kTimeWriteFailed =
    "An error occurred while writing the time format to the system registry.";

// The caption is what the user reads. The stored text is what gets written and what OptionFor
// compares with.
struct FormatOption {
    const char* caption;
    const char* stored;
};
constexpr FormatOption kDateFormats[] = {{"Year-Month-Day (YYYY-MM-DD)", "YYYY-MM-DD"},
                                         {"Month-Day-Year (MM-DD-YYYY)", "MM-DD-YYYY"},
                                         {"Day-Month-Year (DD-MM-YYYY)", "DD-MM-YYYY"}};
constexpr FormatOption kTimeFormats[] = {{"Hour:Minutes:Seconds (HH:MM:SS)", "HH:MM:SS"},
                                         {"Hour:Minutes:Seconds (HH:MM:SSa/p)", "HH:MM:SSa/p"}};

// The option whose stored text matches in upper case; the first for any other text.
template <size_t N>
size_t OptionFor(const std::string& stored, const FormatOption (&options)[N]) {
    // Both sides are put in upper case, as the table itself holds a mixed-case entry: a stored
    // "hh:mm:ssA/P" matches "HH:MM:SSa/p" and gives 1.
    const std::string upper = vb::UCase(stored);
    for (size_t i = 0; i < N; ++i)
        if (upper == vb::UCase(options[i].stored)) return i;
    return 0;
}

// Builds one group box and fills the caller's button array. N is deduced from the table and from
// the array, so the two cannot differ in length without a compile error.
template <size_t N>
QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, const FormatOption (&options)[N],
                 QRadioButton* (&buttons)[N], const char* buttonName) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    for (size_t i = 0; i < N; ++i) {
        // Radio buttons with the same parent exclude one another, so the frame as parent keeps the
        // date choice apart from the time choice.
        buttons[i] = new QRadioButton(options[i].caption, frame);
        // Gives names such as "optDateFormat(0)".
        buttons[i]->setObjectName(QString("%1(%2)").arg(buttonName).arg(i));
        layout->addWidget(buttons[i]);
    }
    return frame;
}

}  // namespace

frmDateTime::frmDateTime(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      ok_(new QPushButton("OK", this)),
      cancel_(new QPushButton("Cancel", this)) {
    setObjectName("frmDateTime");
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Frame(this, "Frame1", "Date Format Options", kDateFormats, dateOptions_, "optDateFormat"));
    layout->addWidget(
        Frame(this, "Frame2", "Time Format Options", kTimeFormats, timeOptions_, "optTimeFormat"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_->setObjectName("cmdOK");
    cancel_->setObjectName("cmdCancel");
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    // The size is taken once all rows are in the layout, and the centring below then works with
    // the final size.
    setFixedSize(sizeHint());
    if (owner) CentreOver(*this, *owner);

    // OptionFor returns a valid index even for unknown text, so each group starts with one button
    // checked.
    dateOptions_[OptionFor(ReadDateFormat(), kDateFormats)]->setChecked(true);
    timeOptions_[OptionFor(ReadTimeFormat(), kTimeFormats)]->setChecked(true);
    connect(ok_, &QPushButton::clicked, this, &frmDateTime::Accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDateTime::Accept() {
    // The last format needs no test of its own: one button of the group is checked, so it must be
    // the third if it is not one of the first two.
    const char* date = dateOptions_[0]->isChecked()   ? kDateFormats[0].stored
                       : dateOptions_[1]->isChecked() ? kDateFormats[1].stored
                                                      : kDateFormats[2].stored;
    const char* time = timeOptions_[0]->isChecked() ? kTimeFormats[0].stored : kTimeFormats[1].stored;
    // The two writes are independent. If the date fails, the time is still written, and the dialog
    // closes as accepted in either case.
    if (!SaveDateFormat(date)) ui::MsgBox(kDateWriteFailed, ui::vbExclamation, kWriteError);
    if (!SaveTimeFormat(time)) ui::MsgBox(kTimeWriteFailed, ui::vbExclamation, kWriteError);
    accept();
}

}  // namespace viewer::qt
