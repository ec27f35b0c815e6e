#include "viewer/shell/qt/Jpeg.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "viewer/shell/OutputFile.h"

namespace viewer::qt {

bool SaveJPEG(const QImage& picture, const std::string& path, int32_t quality) {
    if (picture.isNull()) return false;
    // Encoded in memory, then written as every output file of the viewer: a name that reaches a
    // file of an application, or a FIFO, takes nothing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPG", quality)) return false;
    try {
        ReplaceOutputFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                          "SaveJPEG");
        return true;
    } catch (const vb::Error& e) {
        trace::DebugPrint("basJPEG", "SaveJPEG", e.Description());
        return false;
    }
}

}  // namespace viewer::qt
