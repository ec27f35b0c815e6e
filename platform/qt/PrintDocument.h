#pragma once
// The one road of every print onto the process printer's file. The file's name (the one the printer
// setup chose, else the program folder's "<document>.pdf", or the one chosen in the print dialog) is
// held to the caller's output rule first; the document is then written into a new file beside it
// (PrintFile) and takes the name only once it is whole. A print that joins one under way (a control
// printed by the viewer's print) goes into that print's file, which its writer puts in place.
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QPrinter;

namespace jxqt {

// Raises vb::Error (naming the file and why) when `path` may take no output, with nothing opened.
// The platform knows no application: the caller passes the engine's rule,
// jxaccess::RefuseOutputFile.
using OutputNameRule = void(std::string_view key, const std::string& path);
// The key the rule names in its refusal.
inline constexpr std::string_view kPrintFileKey = "Output file";
// The title of the box that tells a print's failure.
inline constexpr const char* kPrintTitle = "Print";

struct PrintRequest {
    std::string documentName;
    QWidget* owner = nullptr;
    // The print dialog first, in which the user may choose another file or cancel.
    bool ask = false;
};

struct PrintOutcome {
    enum class Ending { Printed, Cancelled, Failed };
    Ending ending = Ending::Failed;
    // For a failure: what to tell the user, naming the file and why. Empty when the print joined
    // one under way, whose own writer tells it.
    std::string failure;

    bool Printed() const { return ending == Ending::Printed; }
    bool ToTell() const { return ending == Ending::Failed && !failure.empty(); }
};

// Prints the pages `paint` puts on the device (false when it could not) by the road above.
PrintOutcome PrintDocument(OutputNameRule& refuse, const PrintRequest& request,
                           const std::function<bool(QPrinter&)>& paint);

// The same, a failure shown in a message box with `title`; true when the document was printed.
bool PrintDocumentTold(OutputNameRule& refuse, const PrintRequest& request,
                       const std::function<bool(QPrinter&)>& paint, const std::string& title);

}  // namespace jxqt
