#pragma once
// A plain surface whose children are placed by code: the windows of the support tools lay out
// their controls in twips whenever the surface changes size.
#include <QWidget>
#include <functional>

#include "platform/qt/Units.h"

namespace support::qt {

class LayoutSurface : public QWidget {
public:
    explicit LayoutSurface(QWidget* parent, std::function<void()> arrange)
        : QWidget(parent), arrange_(std::move(arrange)) {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> arrange_;
};

}  // namespace support::qt
