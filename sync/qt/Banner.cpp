/*
 * Builds the banner as a centred label with a fixed height given in twips.
 */
#include "sync/qt/Banner.h"

#include <QFont>

#include "platform/qt/Units.h"

namespace jxsync::qt {

namespace {

constexpr const char* kBannerText = "Jexline PocketJX";
constexpr double kBannerHeightTwips = 960;

}  // namespace

QLabel* MakeBanner(QWidget* parent) {
    auto* banner = new QLabel(QString::fromLatin1(kBannerText), parent);
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet("background-color: rgb(0,168,168); color: white;");
    QFont font = banner->font();
    // Six points above the label's inherited size, so the banner grows with the application font:
    // 9 becomes 15.
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    banner->setFont(font);
    banner->setFixedHeight(jxqt::TwipsToPixels(kBannerHeightTwips));
    return banner;
}

}  // namespace jxsync::qt
