#include "import/xltojx/qt/DesktopLocale.h"

#include <QLocale>

namespace xltojx::qt {

ImportLocale DesktopLocale() {
    const QLocale system = QLocale::system();
    ImportLocale locale;
    locale.DecimalString = system.decimalPoint().toStdString();
    // The desktop writes months as "M"; Format's date patterns write them as "m".
    std::string form = system.dateFormat(QLocale::ShortFormat).toStdString();
    for (char& c : form)
        if (c == 'M') c = 'm';
    if (!form.empty()) locale.ShortDate = form;
    return locale;
}

}  // namespace xltojx::qt
