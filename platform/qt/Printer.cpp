#include "platform/qt/Printer.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"

namespace jxqt {

Printer& Printer::Current() {
    static Printer printer;
    return printer;
}

Printer::Printer() {
    Reset();
}

void Printer::Reset() {
    device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device_->setOutputFormat(QPrinter::PdfFormat);
    orientation_ = Portrait;
    orientationChosen_ = false;
    outputFile_.clear();
    writtenFile_.clear();
    setUp_ = false;
    Apply();
}

void Printer::Apply() {
    device_->setPageOrientation(orientation_ == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer::setOrientation(int16_t orientation) {
    if (orientation != Portrait && orientation != Landscape) return;
    orientation_ = orientation;
    orientationChosen_ = true;
    setUp_ = true;
    Apply();
}

QSize Printer::PageSize() const {
    return device_->pageLayout().paintRectPixels(device_->resolution()).size();
}

int Printer::Resolution() const {
    return device_->resolution();
}

void Printer::setOutputFile(std::string path) {
    outputFile_ = std::move(path);
    setUp_ = true;
}

std::string Printer::OutputFileFor(const std::string& documentName) const {
    if (!outputFile_.empty()) return outputFile_;
    return files::WithTrailingSeparator(files::ProgramDirectory()) + FileSafeName(documentName) + ".pdf";
}

void Printer::setWrittenFile(std::string nativePath) {
    writtenFile_ = std::move(nativePath);
    if (!writtenFile_.empty()) device_->setOutputFileName(FromAnsi(writtenFile_));
}

std::string Printer::WrittenFileFor(const std::string& documentName) const {
    return writtenFile_.empty() ? files::NativePath(OutputFileFor(documentName)) : writtenFile_;
}

QPrinter& Printer::Begin(const std::string& documentName) {
    device_->setDocName(FromAnsi(documentName));
    device_->setOutputFileName(FromAnsi(WrittenFileFor(documentName)));
    Apply();
    return *device_;
}

QPrinter* Printer::Choose(const std::string& documentName, QWidget* owner, bool ask) {
    QPrinter& device = Begin(documentName);
    if (!ask) return &device;
    QPrintDialog dialog(&device, owner);
    const bool answered = RunModal(dialog);
    if (answered && dialog.result() != QDialog::Accepted) return nullptr;
    return &device;
}

int16_t Printer::OrientationFor(QSize picture) const {
    if (orientationChosen_) return orientation_;
    return picture.width() > picture.height() ? Landscape : Portrait;
}

std::unique_ptr<QPdfWriter> Printer::BeginPdf(const std::string& documentName, int16_t orientation) {
    auto writer = std::make_unique<QPdfWriter>(FromAnsi(WrittenFileFor(documentName)));
    writer->setTitle(FromAnsi(documentName));
    writer->setResolution(device_->resolution());
    QPageLayout layout = device_->pageLayout();
    layout.setOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer->setPageLayout(layout);
    return writer;
}

QPrinter& Printer::Device() {
    return *device_;
}

std::optional<QSize> CurrentPrinterPage() {
    const Printer& printer = Printer::Current();
    if (!printer.setUp_) return std::nullopt;
    return printer.PageSize();
}

std::string FileSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return "document";
    std::string safe = name;
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < 32 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    return safe;
}

}  // namespace jxqt
