#include "tool/qt/frmJXhtml.h"

#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/PreviewPrint.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/Printer.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "tool/html/HtmlText.h"
#include "tool/html/MediaRules.h"
#include "tool/html/WebArchive.h"

namespace jxtool::qt {
namespace {

constexpr const char* kSaveTitle = "Save HTML Page As...";
constexpr const char* kSaveFilter =
    "Web Archive, single file (*.mht)|*.mht|Web Page, HTML only (*.htm)|*.htm";
constexpr const char* kSaveFailed = "An error occurred trying to save: '";
constexpr const char* kSaveFailedTitle = "Save As... Error";
constexpr const char* kArchiveExtension = ".MHT";
constexpr double kHtmlWidthTwips = 10590;
constexpr double kHtmlHeightTwips = 8580;

// The page and every style sheet it links lose their @media rules before the text engine reads them.
class JXhtmlPageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource && type != QTextDocument::StyleSheetResource) return loaded;
        const auto kept = [type](std::string_view text) {
            return type == QTextDocument::HtmlResource ? PageWithoutMediaRules(text)
                                                       : WithoutMediaRules(text);
        };
        if (loaded.typeId() == QMetaType::QString)
            return QString::fromStdString(kept(loaded.toString().toStdString()));
        if (loaded.typeId() != QMetaType::QByteArray) return loaded;
        // The bytes keep their encoding: only the rules, all in ASCII, are taken out.
        const QByteArray bytes = loaded.toByteArray();
        const std::string text = kept(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }
};

}  // namespace

frmJXhtml::frmJXhtml() : QDialog(nullptr, Qt::Window) {
    setObjectName("frmJXhtml");
    resize(jxqt::TwipsToPixels(kHtmlWidthTwips), jxqt::TwipsToPixels(kHtmlHeightTwips));
    move(jxqt::CentredPosition(size(), nullptr));

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    file->addAction("&Print ...", this, [this] { PrintPage(); })->setObjectName("mnuPrint");
    file->addAction("Print Preview", this, [this] { PreviewPage(); })->setObjectName("mnuPrintPreview");
    file->addAction("Save As...", this, [this] { SavePageAs(); })->setObjectName("mnuSaveAs");
    file->addAction("E&xit", this, [this] { close(); })->setObjectName("mnuExit");

    webPage_ = new JXhtmlPageBrowser(this);
    webPage_->setObjectName("WebPage");
    // Links show their page here; nothing outside the window is started from a page.
    webPage_->setOpenExternalLinks(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(webPage_);
}

void frmJXhtml::ShowPage(const std::string& html, const std::string& basePath,
                         const std::string& tempFolder) {
    htmlText_ = html;
    tempFilename_ = basePath;
    tempFolder_ = tempFolder;
    webPage_->setSource(QUrl::fromLocalFile(jxqt::FromAnsi(files::resolve(basePath + ".htm"))));
    jxqt::RunModal(*this);
}

bool frmJXhtml::PrintPage() {
    ui::DoEvents();
    // The page's writer tells no failure: the print's file is found cut or missing when it is.
    return jxqt::PrintDocumentTold(
        jxaccess::RefuseOutputFile, {jxqt::ToAnsi(windowTitle()), this, true},
        [this](QPrinter& printer) {
            webPage_->document()->print(&printer);
            return true;
        },
        jxqt::kPrintTitle);
}

void frmJXhtml::PreviewPage() {
    ui::DoEvents();
    QPrinter& printer = jxqt::Printer::Current().Begin(jxqt::ToAnsi(windowTitle()));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("PrintPreview");
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* device) { webPage_->document()->print(device); });
    // What the preview's print button prints goes the way of File, Print; a preview whose button
    // cannot be taken over is not shown, and the page prints that way at once.
    if (!jxqt::PrintPreviewThrough(preview, [this] { return PrintPage(); })) {
        PrintPage();
        return;
    }
    jxqt::RunModal(preview);
}

void frmJXhtml::SavePageAs() {
    ui::FileDialogRequest request;
    request.title = kSaveTitle;
    request.filter = kSaveFilter;
    request.filterIndex = 1;
    request.defaultExt = "mht";
    request.mustExist = false;
    request.overwritePrompt = true;
    request.owner = static_cast<uint64_t>(winId());
    request.centreOnOwner = true;
    const std::optional<std::string> name = ui::GetSaveFileName(request);
    if (!name || name->empty()) return;
    try {
        jxaccess::RefuseOutputFile(kPageFileKey, *name);
        const std::string upper = vb::UCase(*name);
        const std::string_view extension(kArchiveExtension);
        if (upper.size() >= extension.size() &&
            upper.compare(upper.size() - extension.size(), extension.size(), extension) == 0) {
            WriteWebArchive(
                {htmlText_, files::FolderOf(files::resolve(tempFilename_ + ".htm")), {tempFolder_}}, *name);
        } else {
            files::replaceFile(*name, htmlText_ + kCrLf);
        }
    } catch (...) {
        ui::MsgBox(kSaveFailed + *name + "'.", ui::vbCritical, kSaveFailedTitle);
    }
}

void frmJXhtml::done(int result) {
    DeleteTemporaryFiles();
    QDialog::done(result);
}

void frmJXhtml::DeleteTemporaryFiles() {
    if (tempFilename_.empty()) return;
    for (const char* extension : {".htm", ".mht"}) {
        try {
            const std::string path = tempFilename_ + extension;
            if (files::exists(path)) files::deleteFile(path);
        } catch (...) {
            // A file the browser still holds stays behind; closing goes on.
        }
    }
}

}  // namespace jxtool::qt
