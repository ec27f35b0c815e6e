#pragma once
// The HTML object's own browser window: the page in a text browser, with printing, print preview,
// saving as a page or a web archive, and the page's temporary files removed when it closes.
#include <QDialog>
#include <string>

class QTextBrowser;

namespace jxtool::qt {

// The name a page file is refused under when it would reach a file of an application or the system.
inline constexpr const char* kPageFileKey = "HTML page file";

class frmJXhtml : public QDialog {
public:
    frmJXhtml();

    // Shows `html`, read from the file `basePath` + ".htm", modally; `tempFolder` is where the page's
    // own files may lie for an archive.
    void ShowPage(const std::string& html, const std::string& basePath, const std::string& tempFolder);

    // True when the page was printed.
    bool PrintPage();
    void PreviewPage();
    void SavePageAs();

    QTextBrowser* WebPage() const { return webPage_; }
    const std::string& HtmlText() const { return htmlText_; }

protected:
    void done(int result) override;

private:
    void DeleteTemporaryFiles();

    QTextBrowser* webPage_;
    std::string htmlText_;
    std::string tempFilename_;
    std::string tempFolder_;
};

}  // namespace jxtool::qt
