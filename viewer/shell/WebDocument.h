#pragma once
// File > Display as Web Document: the parts of the page that need no window. Everything the viewer
// takes from the application, its records or the settings is HTML-escaped before it goes into the
// page; the viewer's own markup stays as it is.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace jxaccess {
class Filter;
}
namespace jxrep {
class JxRepository;
}

namespace viewer {

// The screen's name in the page; "" for the Add screen, which has no page.
std::string WebScreenName(int32_t screen);
// The screens whose page shows a picture of their charts.
bool IsPictureScreen(int32_t screen);

// The view's date range on the first line, then one line per filter condition from the third on
// (the first two are the range itself). `fieldName` gives the data-file field's name by number.
std::string WebFilterText(const std::string& begin, const std::string& end, const jxaccess::Filter& filter,
                          const std::function<std::string(int16_t)>& fieldName);

// The application's own page template beside it (<folder><BASE>.HTM, a file only), else JX.HTM of
// the program folder; "" when neither is there.
std::string WebTemplateFile(const std::string& applicationFile, const std::string& programFolder);
// Writes the shipped template's text as JX.HTM into the program folder when it has none, so a user's
// own file stays; a folder that cannot be written is left as it is.
void InstallWebTemplate(const std::string& shippedText, const std::string& programFolder);

std::string WebPictureTag(const std::string& path, int32_t width, int32_t height);

// The log sheet as an HTML table, `widthPixels` wide.
std::string LogSheetHtml(jxrep::JxRepository& repository, int32_t widthPixels, bool classicColors);

struct WebPageValues {
    std::string title;
    std::string viewName;
    std::string screenName;
    // Already HTML: the table, the picture tag or the report's own page.
    std::string screenData;
    std::string applicationFile;
    std::string programFolder;
    std::string version;
    std::string company;
    std::string userName;
    std::string date;
    std::string time;
    // Already escaped by WebFilterText's caller.
    std::string filter;
};
// The tokens and their texts in the order they are replaced; the screen data comes fourth, so the
// tokens after it are replaced inside it as well.
std::vector<std::pair<std::string, std::string>> WebTokens(const WebPageValues& values);

// The viewer's "Company" and "UserName" settings; "" when unset.
std::string WebCompanySetting();
std::string WebUserNameSetting();

}  // namespace viewer
