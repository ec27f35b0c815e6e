#pragma once
// The process's one printer, a PDF printer: its orientation, its page in device pixels and the file
// a document prints to (the one a print dialog chose, else "<program folder>/<document name>.pdf").
// It is also the "current printer" whose page printed charts are cut to.
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QPdfWriter;
class QPrinter;
class QWidget;

namespace jxqt {

class Printer {
public:
    enum Orientations : int16_t { Portrait = 1, Landscape = 2 };

    static Printer& Current();

    int16_t Orientation() const { return orientation_; }
    // 1 portrait, 2 landscape; any other code is ignored. The orientation counts as chosen.
    void setOrientation(int16_t orientation);
    // Whether an orientation was chosen (in a print dialog, or by a program step).
    bool OrientationChosen() const { return orientationChosen_; }
    // The chosen orientation; without one a picture wider than tall prints landscape.
    int16_t OrientationFor(QSize picture) const;
    // The printable area in device pixels at the present orientation.
    QSize PageSize() const;
    int Resolution() const;

    // The file a print dialog chose; "" for none.
    const std::string& OutputFile() const { return outputFile_; }
    void setOutputFile(std::string path);
    // Where a document of that name prints: the chosen file, else the program folder and the name made
    // safe for a file name, with ".pdf".
    std::string OutputFileFor(const std::string& documentName) const;
    // While a print onto a named file runs (PrintFile), the file its document is written into before it
    // takes the name, which the device is pointed at; "" again once it ended.
    void setWrittenFile(std::string nativePath);
    // Whether a print onto a named file runs: a document printed meanwhile joins it.
    bool PrintUnderWay() const { return !writtenFile_.empty(); }
    // The device set up for a document; a painter opened on it writes the file.
    QPrinter& Begin(const std::string& documentName);
    // The device set up for a document; with `ask`, after the print dialog over `owner` let the user
    // choose the printer and page, and none when the user cancelled. Without a display, and no one
    // to answer the dialog, the document prints to its file unasked. A print onto a file takes the
    // road of PrintDocument, which calls this.
    QPrinter* Choose(const std::string& documentName, QWidget* owner, bool ask = true);
    QPrinter& Device();
    // A PDF writer onto the document's file with this printer's page and resolution at the
    // orientation; what is painted on it keeps its texts as text.
    std::unique_ptr<QPdfWriter> BeginPdf(const std::string& documentName, int16_t orientation);

    // Back to the state of a program that has just started (tests).
    void Reset();

private:
    Printer();
    void Apply();
    // The file a document of that name is written into: the one of a running PrintFile, else its own.
    std::string WrittenFileFor(const std::string& documentName) const;

    std::unique_ptr<QPrinter> device_;
    int16_t orientation_ = Portrait;
    bool orientationChosen_ = false;
    std::string outputFile_;
    std::string writtenFile_;
    bool setUp_ = false;
    friend std::optional<QSize> CurrentPrinterPage();
};

// The page of the process printer once a program has set it up (an orientation or an output file
// chosen); until then none, and a printed chart keeps to the device it prints on.
std::optional<QSize> CurrentPrinterPage();

// A name without the characters a file name cannot hold ("/", "\", ":", "*", "?", """, "<", ">", "|"
// and control characters become "_"); "." and ".." and "" become "document".
std::string FileSafeName(const std::string& name);

}  // namespace jxqt
