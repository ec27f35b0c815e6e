#include "setup/appl/qt/dlgSaveFail.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"

namespace jxappl::qt {
namespace {

constexpr const char* kDlgSaveFailCaption = "File Access Error";
constexpr const char* kFrame = " Jexline File Access Error";
constexpr int kButtonWidthTwips = 1215;
constexpr int kDlgSaveFailButtonHeightTwips = 375;
constexpr int kButtonMarginTwips = 25;
constexpr int kListHeightTwips = 900;

}  // namespace

dlgSaveFail::dlgSaveFail(const SaveFailForm& form, EditorState& state, QWidget* owner)
    : QDialog(owner), state_(state) {
    setWindowTitle(kDlgSaveFailCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    state_.SaveCancel = false;
    frame_ = new QGroupBox(kFrame, this);
    auto* frameLayout = new QVBoxLayout(frame_);
    message_ = new QLabel(QString::fromLatin1(form.Message.c_str()), frame_);
    message_->setWordWrap(true);
    QFont small = message_->font();
    small.setPointSizeF(8);
    message_->setFont(small);
    message_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    frameLayout->addWidget(message_);
    users_ = new QTreeWidget(this);
    users_->setRootIsDecorated(false);
    QStringList headers;
    for (const std::string& column : form.Columns) headers << QString::fromLatin1(column.c_str());
    users_->setColumnCount(static_cast<int>(form.Columns.size()));
    users_->setHeaderLabels(headers);
    for (const auto& row : form.Rows) {
        QStringList cells;
        for (const std::string& cell : row) cells << QString::fromLatin1(cell.c_str());
        users_->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    users_->setVisible(form.ShowsList);
    retry_ = new QPushButton("Retry", this);
    saveAs_ = new QPushButton("Save As", this);
    cancel_ = new QPushButton("Cancel", this);
    for (QPushButton* button : {retry_, saveAs_, cancel_})
        button->setFixedSize(jxqt::TwipsToPixels(kButtonWidthTwips),
                             jxqt::TwipsToPixels(kDlgSaveFailButtonHeightTwips));
    connect(retry_, &QPushButton::clicked, this, [this] { Close(SaveFailChoice::Retry); });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        state_.SaveCancel = true;
        Close(SaveFailChoice::Cancel);
    });
    connect(saveAs_, &QPushButton::clicked, this, &dlgSaveFail::SaveAs);
    setFixedSize(jxqt::TwipsToPixels(kSaveFailWidthTwips), jxqt::TwipsToPixels(form.HeightTwips));
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
}

void dlgSaveFail::Close(SaveFailChoice choice) {
    choice_ = choice;
    accept();
}

void dlgSaveFail::SaveAs() {
    if (SaveFailSaveAs(state_, static_cast<uint64_t>(winId()))) Close(SaveFailChoice::SaveAs);
}

void dlgSaveFail::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int gap = static_cast<int>(std::nearbyint((width() - 3.0 * retry_->width()) / 4));
    const int top = height() - (retry_->height() + jxqt::TwipsToPixels(kButtonMarginTwips));
    retry_->move(gap, top);
    saveAs_->move(retry_->x() + retry_->width() + gap, top);
    cancel_->move(saveAs_->x() + saveAs_->width() + gap, top);
    const int margin = jxqt::TwipsToPixels(120);
    const int listHeight = users_->isVisibleTo(this) ? jxqt::TwipsToPixels(kListHeightTwips) : 0;
    const int frameBottom = top - margin - (listHeight > 0 ? listHeight + margin : 0);
    frame_->setGeometry(margin, margin, width() - 2 * margin, frameBottom - margin);
    if (listHeight > 0)
        users_->setGeometry(margin, frameBottom + margin / 2, width() - 2 * margin, listHeight);
}

SaveFailChoice dlgSaveFail::Show(const SaveFailForm& form, EditorState& state, QWidget* owner) {
    dlgSaveFail dialog(form, state, owner);
    if (jxqt::RunModal(dialog)) return dialog.Choice();
    // Nobody to answer: the save has tried again through its wait already, and a Retry at once,
    // over and over, would never end.
    state.SaveCancel = true;
    return SaveFailChoice::Cancel;
}

}  // namespace jxappl::qt
