#pragma once
// A print onto a named file. While it runs, the process printer writes the document into a new file
// beside the name, which takes the name only once the document in it is whole and on the disk: a
// print cut short (a full disk, a failing device, a painter that could not end) leaves the file at
// the name as it was and no new file behind.
#include <string>

#include "platform/fs/StagedReplacement.h"

namespace jxqt {

class PrintFile {
public:
    // Points the process printer at a new file beside `target`; raises the file layer's error when
    // none can be made there (a missing folder, one that may not be written).
    explicit PrintFile(const std::string& target);
    // Points the printer back at its own file; a document not put in place goes.
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // Puts the printed document at its name. Raises the file layer's error ("Disk full", "Device
    // I/O error", ...) when the document was not written whole or could not be put in place.
    void Place();

private:
    files::StagedReplacement written_;
};

// True when the PDF file at `nativePath` is whole: it ends with its trailer, and its cross-reference
// table stands where the trailer says (in a file that lost bytes on the way it stands elsewhere).
bool PdfFileIsWhole(const std::string& nativePath);

}  // namespace jxqt
