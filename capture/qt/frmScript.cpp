#include "capture/qt/frmScript.h"

#include <QFontMetricsF>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "capture/core/ProgramState.h"
#include "capture/core/ScriptGenerator.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Units.h"

namespace jxcapture::qt {
namespace {

constexpr const char* kCaption = "Script Editor";
constexpr const char* kFontFamily = "Courier";
constexpr double kFontPoints = 9.75;
// 20 dialog units: five average character widths.
constexpr double kTabStopCharacters = 5;

std::string SelectedText(const QPlainTextEdit& box) {
    // A selection across lines holds U+2029 where the text holds a line break.
    return box.textCursor()
        .selectedText()
        .replace(QChar::ParagraphSeparator, "\r\n")
        .toLatin1()
        .toStdString();
}

}  // namespace

frmScript::frmScript(QWidget* owner) : QDialog(owner) {
    setWindowTitle(kCaption);
    resize(jxqt::TwipsToPixels(9600), jxqt::TwipsToPixels(6600));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* file = menus->addMenu("&File");
    exit_ = file->addAction("E&xit", this, &QDialog::close);
    edit_ = menus->addMenu("&Edit");
    undo_ = edit_->addAction("&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { text_->undo(); });
    QAction* undoSeparator = edit_->addSeparator();
    undo_->setVisible(false);
    undoSeparator->setVisible(false);
    cut_ = edit_->addAction("&Cut", QKeySequence(Qt::CTRL | Qt::Key_X), this, [this] { Cut(); });
    copy_ = edit_->addAction("&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { Copy(); });
    paste_ = edit_->addAction("&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), this, [this] { Paste(); });
    delete_ = edit_->addAction("&Delete", this, [this] { Delete(); });
    edit_->addSeparator();
    selectAll_ = edit_->addAction("Select All", QKeySequence(Qt::CTRL | Qt::Key_A), this,
                                  [this] { text_->selectAll(); });
    connect(edit_, &QMenu::aboutToShow, this,
            [this] { undo_->setEnabled(text_->document()->isUndoAvailable()); });

    text_ = new QPlainTextEdit(this);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(kFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(kFontPoints);
    text_->setFont(font);
    text_->setTabStopDistance(kTabStopCharacters * QFontMetricsF(font).averageCharWidth());
    // The box's own shortcuts would act beside the menu's; the menu's act alone.
    text_->setContextMenuPolicy(Qt::DefaultContextMenu);
    layout->addWidget(text_);
    GenerateScript();
}

void frmScript::GenerateScript() {
    const std::string script = jxcapture::GenerateScript(*CurrentConfiguration());
    // A new document: the generated text is where undoing stops.
    text_->setPlainText(QString::fromLatin1(script.data(), static_cast<qsizetype>(script.size())));
    text_->document()->clearUndoRedoStacks();
}

void frmScript::Cut() {
    Copy();
    text_->textCursor().removeSelectedText();
}

void frmScript::Copy() {
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(SelectedText(*text_));
}

void frmScript::Paste() {
    text_->textCursor().insertText(QString::fromLatin1(jxqt::ClipboardText()));
}

void frmScript::Delete() {
    text_->textCursor().removeSelectedText();
}

}  // namespace jxcapture::qt
