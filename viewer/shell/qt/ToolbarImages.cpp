/*
 * Finds a 16 x 16 picture for a toolbar key. ToolbarImage first looks for a file of the Tango
 * theme; when the key has no icon name or no file loads, it falls back to ToolbarTile, which draws
 * a coloured shape with a letter. Unknown keys therefore still get a picture.
 */
#include "viewer/shell/qt/ToolbarImages.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <map>

namespace viewer::qt {
namespace {

constexpr int kSize = 16;

// What a drawn tile shows: its fill colour and the one character in white on it.
struct Look {
    QColor colour;
    QString letter;
};

// Each key gets its own colour and letter so the buttons tell apart at a glance.
Look LookOf(const std::string& key) {
    // It is the pair that is distinct: Range and ReOpen both show R but in different colours,
    // while Range and Chart share a green but not the letter.
    static const std::map<std::string, Look> looks = {
        {"Open", {QColor(214, 160, 40), "O"}},     {"Zoom", {QColor(40, 110, 200), "Z"}},
        {"Filter", {QColor(120, 60, 170), "F"}},   {"ReOpen", {QColor(214, 160, 40), "R"}},
        {"Rules", {QColor(200, 50, 50), "!"}},     {"Views", {QColor(30, 140, 120), "V"}},
        {"Help", {QColor(30, 90, 180), "?"}},      {"Color", {QColor(220, 90, 30), "C"}},
        {"Method", {QColor(90, 90, 90), "M"}},     {"Print", {QColor(70, 70, 70), "P"}},
        {"Range", {QColor(40, 150, 60), "R"}},     {"Chart", {QColor(40, 150, 60), "X"}},
        {"vInfo", {QColor(30, 120, 190), "i"}},    {"qInfo", {QColor(30, 120, 190), "h"}},
        {"Copy", {QColor(100, 100, 140), "C"}},    {"Refresh", {QColor(20, 150, 90), "↻"}},
        {"RefreshOn", {QColor(220, 60, 40), "↻"}},
    };
    const auto it = looks.find(key);
    // An unknown key gets a grey question mark; Help has the same letter on blue.
    return it == looks.end() ? Look{QColor(128, 128, 128), "?"} : it->second;
}

// The theme's icon of each key, chosen for what the button does.
const char* ThemeIconOf(const std::string& key) {
    static const std::map<std::string, const char*> icons = {
        {"Open", "document-open"},
        {"Zoom", "system-search"},
        {"Filter", "edit-find"},
        {"ReOpen", "folder-open"},
        {"Rules", "dialog-warning"},
        {"Views", "window-new"},
        {"Help", "help-browser"},
        {"Color", "preferences-desktop-theme"},
        {"Method", "accessories-calculator"},
        {"Print", "document-print"},
        {"Range", "utilities-system-monitor"},
        {"Chart", "x-office-presentation"},
        {"vInfo", "dialog-information"},
        {"qInfo", "x-office-document"},
        {"Copy", "edit-copy"},
        {"Refresh", "view-refresh"},
        {"RefreshOn", "media-record"},
    };
    const auto it = icons.find(key);
    // Null tells ToolbarImage to go straight to the drawn tile. The pointers refer to string
    // literals, so they stay valid.
    return it == icons.end() ? nullptr : it->second;
}

// The 16 x 16 picture of `name` in the Tango theme's folders, or a null pixmap where the theme
// or the picture is missing.
QPixmap ThemePicture(const char* name) {
    static const char* const kContexts[] = {"actions", "apps", "status", "mimetypes"};
    // Qt's own icon folders, and the system's (a platform without a desktop theme lists none).
    QStringList folders = QIcon::themeSearchPaths();
    // Added after Qt's own folders, so a picture found in those wins.
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                         QStandardPaths::LocateDirectory);
    // Folders come before contexts: all four contexts of one folder are tried before the next
    // folder, and the first picture that loads is taken.
    for (const QString& folder : folders)
        for (const char* context : kContexts) {
            // Both %2 marks take the size, so "document-open" under /usr/share/icons gives
            // /usr/share/icons/Tango/16x16/actions/document-open.png.
            const QString file =
                QString("%1/Tango/%2x%2/%3/%4.png").arg(folder).arg(kSize).arg(context, name);
            if (!QFileInfo::exists(file)) continue;
            QPixmap picture(file);
            // A file that exists but cannot be decoded is passed over and the search goes on.
            if (!picture.isNull())
                return picture.scaled(kSize, kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    return {};
}

}  // namespace

// The status flag matters only for the drawn tile; a theme picture is the same either way.
QPixmap ToolbarImage(const std::string& key, bool status) {
    if (const char* name = ThemeIconOf(key)) {
        QPixmap picture = ThemePicture(name);
        if (!picture.isNull()) return picture;
    }
    return ToolbarTile(key, status);
}

QPixmap ToolbarTile(const std::string& key, bool status) {
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's content is undefined, so it is cleared first; the corners outside the shape
    // stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look look = LookOf(key);
    QPainterPath shape;
    // A circle for status pictures, a rounded square for the others, both 14 x 14 with a one-pixel
    // margin that leaves room for the smoothed edge.
    if (status)
        shape.addEllipse(QRectF(1, 1, kSize - 2, kSize - 2));
    else
        shape.addRoundedRect(QRectF(1, 1, kSize - 2, kSize - 2), 3, 3);
    painter.fillPath(shape, look.colour);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // Set in pixels, not points, so the letter fits the 16-pixel tile at any screen resolution.
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, look.letter);
    return pixmap;
}

}  // namespace viewer::qt
