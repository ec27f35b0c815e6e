#include "capture/qt/NumericKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "capture/core/basFunctions.h"

namespace jxcapture::qt {
namespace {

constexpr int kBackspace = 8;

class NumericKeyFilter : public QObject {
public:
    explicit NumericKeyFilter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace) return !IsNumericKey(kBackspace);
        const QString text = key->text();
        // Keys without a character (arrows, Tab, Delete) move or edit; they are no typed key.
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        return !IsNumericKey(text.at(0).unicode());
    }
};

}  // namespace

void AcceptNumericKeysOnly(QLineEdit& box) {
    box.installEventFilter(new NumericKeyFilter(&box));
}

}  // namespace jxcapture::qt
