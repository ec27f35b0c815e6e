/*
 * Builds the contact data once from the build's JX_MAKER_ macros and makes six lines of text from
 * them.
 */
#include "platform/qt/MakerContact.h"

namespace jxqt {

const MakerContact& Maker() {
    // Filled by position: the order has to match the fields of MakerContact, so the last two
    // become website and email.
    static const MakerContact maker{
        QStringLiteral(JX_MAKER_NAME),    QStringLiteral(JX_MAKER_POST_BOX), QStringLiteral(JX_MAKER_CITY),
        QStringLiteral(JX_MAKER_COUNTRY), QStringLiteral(JX_MAKER_PHONE),    QStringLiteral(JX_MAKER_FAX),
        QStringLiteral(JX_MAKER_ADDRESS), QStringLiteral(JX_MAKER_MAIL),
    };
    return maker;
}

QStringList MakerContactLines() {
    const MakerContact& maker = Maker();
    return {maker.name + " ", maker.postBox,         maker.city,
            maker.country,    "Tel: " + maker.phone, "Fax: " + maker.fax};
}

}  // namespace jxqt
