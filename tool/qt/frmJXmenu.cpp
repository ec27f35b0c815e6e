#include "tool/qt/frmJXmenu.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/Colors.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"

namespace jxtool::qt {
namespace {

constexpr double kCreatedWidth = 6255;
constexpr double kCreatedHeight = 3195;
constexpr double kItemLeft = 120;
constexpr double kItemTop = 120;
constexpr double kItemWidth = 6015;
constexpr double kItemHeight = 495;
constexpr int kItemFontPoints = 12;
constexpr int kLetterItems = 26;
constexpr int kDigitItems = 9;

double ItemTop(size_t index) {
    return static_cast<double>(index) * (kItemHeight + kItemTop) + kItemTop;
}

QString BackgroundSheet(uint32_t color) {
    return QString("background-color: %1;").arg(jxqt::ToQColor(color).name());
}

}  // namespace

frmJXmenu::frmJXmenu()
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmJXmenu");
    setWindowTitle("JXmenu");
    setFixedSize(jxqt::TwipsToPixels(kCreatedWidth), jxqt::TwipsToPixels(kCreatedHeight));
    move(jxqt::CentredPosition(size(), nullptr));
}

void frmJXmenu::AddItem(const std::string& caption) {
    auto* item = new QPushButton(jxqt::FromAnsi(caption), this);
    const int32_t number = static_cast<int32_t>(items_.size()) + 1;
    item->setObjectName(QString("cmdMenu%1").arg(number));
    item->setGeometry(jxqt::TwipsToPixels(kItemLeft), jxqt::TwipsToPixels(ItemTop(items_.size())),
                      jxqt::TwipsToPixels(kItemWidth), jxqt::TwipsToPixels(kItemHeight));
    QFont font("Arial", kItemFontPoints);
    font.setBold(true);
    item->setFont(font);
    item->setAutoDefault(false);
    item->installEventFilter(this);
    connect(item, &QPushButton::clicked, this, [this, number] { Choose(number); });
    item->show();
    items_.push_back(item);
}

void frmJXmenu::RemoveItems() {
    while (!items_.empty()) {
        delete items_.back();
        items_.pop_back();
    }
}

void frmJXmenu::ShowMenu(uint32_t backColor, uint32_t menuColor) {
    setStyleSheet(QString("QDialog { %1 }").arg(BackgroundSheet(backColor)));
    for (QPushButton* item : items_) item->setStyleSheet(BackgroundSheet(menuColor));
    const double lastTop = ItemTop(items_.empty() ? 0 : items_.size() - 1);
    const QPoint place = pos();
    setFixedSize(width(), jxqt::TwipsToPixels(lastTop + kItemHeight + kItemTop));
    move(place);
    jxqt::RunModal(*this);
}

void frmJXmenu::Choose(int32_t item) {
    selection_ = item;
    hide();
}

void frmJXmenu::reject() {
    Choose(0);
}

bool frmJXmenu::HandleKey(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        Choose(0);
        return true;
    }
    int32_t item = 0;
    if (key >= Qt::Key_1 && key <= Qt::Key_1 + kDigitItems - 1) item = key - Qt::Key_1 + 1;
    if (key >= Qt::Key_A && key <= Qt::Key_A + kLetterItems - 1) item = key - Qt::Key_A + 1;
    if (item < 1 || item > static_cast<int32_t>(items_.size())) return false;
    Choose(item);
    return true;
}

bool frmJXmenu::eventFilter(QObject* watched, QEvent* event) {
    // Keys reach the window before the item that has the focus.
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

void frmJXmenu::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) event->ignore();
}

}  // namespace jxtool::qt
