/*
 * Builds a small tool window with a bar, a stack of message lines and a Cancel button. A message
 * label is made at the first use of its number and kept in a map sorted by number, which also
 * settles its place in the layout. Cancel only records a state for the owner to read; it neither
 * hides the window nor stops the work.
 */
#include "tool/qt/ProgressDisplay.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/Pacifier.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"

namespace jxtool::qt {
namespace {

constexpr double kWidthTwips = 5400;
constexpr double kBarHeightTwips = 375;

}  // namespace

ProgressDisplay::ProgressDisplay()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ProgressDisplay");
    setFixedWidth(jxqt::TwipsToPixels(kWidthTwips));
    auto* layout = new QVBoxLayout(this);
    bar_ = new jxqt::JxPacifier(this);
    bar_->setObjectName("Progress");
    bar_->setFixedHeight(jxqt::TwipsToPixels(kBarHeightTwips));
    layout->addWidget(bar_);
    // The lines have a layout of their own, so labels added later still stand between the bar and
    // the button.
    lines_ = new QVBoxLayout;
    layout->addLayout(lines_);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cmdCancel");
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelState_ = -1; });
}

void ProgressDisplay::ShowOver(const QWidget& host) {
    // The size must be settled before the move, because the centred position is worked out from
    // it.
    adjustSize();
    move(jxqt::CentredPosition(size(), host.isVisible() ? &host : nullptr));
    show();
}

void ProgressDisplay::setCaption(const std::string& caption) {
    setWindowTitle(jxqt::FromAnsi(caption));
}

void ProgressDisplay::SetProgress(int32_t value, int32_t goal) {
    bar_->setMin(0);
    bar_->setMax(goal);
    bar_->setValue(value);
}

void ProgressDisplay::SetMessage(int32_t line, const std::string& text) {
    auto found = messages_.find(line);
    if (found == messages_.end()) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("Message%1").arg(line));
        found = messages_.emplace(line, label).first;
        // Lines stand in the order of their numbers, whatever order they were first set in.
        const int place = static_cast<int>(std::distance(messages_.begin(), found));
        lines_->insertWidget(place, label);
        label->show();
    }
    found->second->setText(jxqt::FromAnsi(text));
    // A hidden window is left alone, as ShowOver sizes it before showing it.
    if (isVisible()) adjustSize();
}

QString ProgressDisplay::MessageText() const {
    QStringList texts;
    for (const auto& [line, label] : messages_) texts << label->text();
    return texts.join("\n");
}

}  // namespace jxtool::qt
