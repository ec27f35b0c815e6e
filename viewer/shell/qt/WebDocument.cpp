/*
 * Gathers the values of the current screen, the open application, the clock and the user, puts
 * them in place of the tokens of a template page and sends the page to the browser as a web
 * archive. ShowWebDocument drives the sequence. The log sheet and the report supply HTML, while a
 * picture screen supplies a tag for an image file written under the Html object's temporary name.
 * That object therefore has to exist before the picture is taken, and the values must be complete
 * before the tokens are replaced.
 */
#include "viewer/shell/qt/WebDocument.h"

#include <QFile>
#include <cmath>

#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "tool/qt/Html.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/WebDocument.h"
#include "viewer/shell/qt/Jpeg.h"
#include "viewer/shell/qt/ScreenHelpers.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr const char* kShippedTemplate = ":/viewer/JX.HTM";
constexpr int32_t kJpegQuality = 80;

// Gives an empty string when the resource cannot be opened, and ShowWebDocument passes that on to
// InstallWebTemplate as it is.
std::string ShippedTemplateText() {
    QFile file(kShippedTemplate);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string VersionText() {
    const ProgramVersion version = Version();
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

// Needs an open selection with its access object. The shared pointer to the fields is held here so
// that the callback can look up names by number for as long as the text is being built.
std::string FilterText(const ViewerState& viewer) {
    const std::shared_ptr<jxaccess::JXaccess> access = viewer.select->JXaccess();
    const std::shared_ptr<jxaccess::Fields> fields = access->Fields();
    return WebFilterText(viewer.select->BegDateTime(), viewer.select->EndDateTime(), *access->Filter(),
                         [&](int16_t number) { return fields->Item(number)->Name(); });
}

// The split-pane window as it looks now, written beside the page; its tag.
std::string PictureData(frmMain& window, const std::string& folder, const std::string& name) {
    // The picture travels through the clipboard, so whatever the user had copied before is
    // replaced.
    CopyWindowToClipboard(window.ssSplit());
    const QImage picture = jxqt::ClipboardImage();
    std::string path = folder + name + ".JPG";
    // The bitmap is the fallback when the JPEG cannot be saved, and the tag names whichever file
    // was tried last. For the name "ab1" that is "ab1.JPG" or "AB1.BMP".
    if (!SaveJPEG(picture, path, kJpegQuality)) {
        path = folder + vb::UCase(name) + ".BMP";
        SaveBitmap(PixelsOf(picture), path);
    }
    return WebPictureTag(path, picture.width(), picture.height());
}

}  // namespace

std::string GetLogSheetHtml(frmMain& window) {
    const jxgrid::GridModel& grid = window.VSFlexGrid1().Model();
    // The widths are added up in twips and rounded once. Four columns of 1000 twips at 15 twips
    // per pixel give 267 pixels, where rounding each column to 67 would give 268.
    double twips = 0;
    for (int col = 0; col < grid.Cols(); ++col) twips += grid.ColWidth(col);
    const auto pixels = static_cast<int32_t>(std::lround(twips / window.TwipsPerPixelX()));
    const ViewerState& viewer = window.Frame().viewer;
    return LogSheetHtml(*viewer.repository, pixels, viewer.classicColor);
}

void ShowWebDocument(frmMain& window) {
    const ViewerState& viewer = window.Frame().viewer;
    const int32_t screen = viewer.currentScreen;
    WebPageValues values;
    values.screenName = WebScreenName(screen);
    // An empty name marks a screen without a web page. The return comes before the template is
    // installed and the clipboard is touched.
    if (values.screenName.empty()) return;
    if (screen == jxselect::scrLogSheet) values.screenData = GetLogSheetHtml(window);
    if (screen == jxselect::scrReport && window.Frame().screens.reportHtml)
        values.screenData = window.Frame().screens.reportHtml();

    jxtool::qt::Html html;
    values.applicationFile = window.Frame().ApplicationObject()->filename();
    values.title = viewer.repository->Title();
    values.viewName = viewer.select->CurrentViewName();
    // The file name is appended to this folder by plain concatenation, hence the trailing
    // separator.
    const std::string pictureFolder = files::WithTrailingSeparator(html.TempFilePath());
    values.programFolder = ProgramFolder();
    values.version = VersionText();
    const vb::Variant now = vb::Variant::FromDate(vb::Now());
    values.date = vb::FormatDateTime(now, vb::vbLongDate);
    values.time = vb::FormatDateTime(now, vb::vbLongTime);
    values.company = WebCompanySetting();
    values.userName = WebUserNameSetting();
    // Installing comes before the lookup below, so that a template put into the program folder now
    // can be found at once.
    InstallWebTemplate(ShippedTemplateText(), values.programFolder);
    const std::string templateFile = WebTemplateFile(values.applicationFile, values.programFolder);

    // Pending events, repaints among them, run before the window is copied as a picture.
    ui::DoEvents();
    window.setFocus();
    if (IsPictureScreen(screen)) values.screenData = PictureData(window, pictureFolder, html.TempFilename());
    values.filter = FilterText(viewer);

    if (!templateFile.empty()) {
        html.LoadFromFile(templateFile);
        for (const auto& [token, text] : WebTokens(values))
            html.ReplaceText(vb::Variant(token), vb::Variant(text));
    }
    html.SendToBrowserMHT();
}

}  // namespace viewer::qt
