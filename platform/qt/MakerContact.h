#pragma once
// How to reach the maker: the build's settings (JX_MAKER_* in this folder's CMakeLists.txt), read
// here once for every program's About box.
#include <QString>
#include <QStringList>

namespace jxqt {

struct MakerContact {
    QString name;
    QString postBox;
    QString city;     // with the province
    QString country;  // with the postal code
    QString phone;
    QString fax;
    QString website;
    QString email;
};

const MakerContact& Maker();

// The six lines of the maker's contact block: the name followed by one blank, the post-office box,
// the city, the country, "Tel: " and the telephone number, "Fax: " and the fax number.
QStringList MakerContactLines();

}  // namespace jxqt
