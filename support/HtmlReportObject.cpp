/*
 * Passes the report lines on to an HTML object that is called by member name. OpenHtmlReport
 * creates the object, lets GenerateHtmlReport drive it through the sink and turns a vb::Error into
 * a message box.
 */
#include "support/HtmlReportObject.h"

#include "platform/com/ClassFactory.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace support {

void HtmlObjectSink::Send(const std::string& line) {
    com::CallMethod(*html_, "Send", {vb::Variant(line)});
}

void HtmlObjectSink::ReplaceText(const std::string& from, const std::string& to) {
    com::CallMethod(*html_, "ReplaceText", {vb::Variant(from), vb::Variant(to)});
}

void HtmlObjectSink::SetTempFilename(const std::string& name) {
    com::SetProperty(*html_, "TempFilename", vb::Variant(name));
}

void HtmlObjectSink::SendToBrowserMHT() {
    com::CallMethod(*html_, "SendToBrowserMHT");
}

bool OpenHtmlReport(const std::vector<ReportRow>& rows, const ReportHeader& header,
                    const std::string& programTitle) {
    // Creation and writing share one try block, so either failure ends in the same message.
    // Exceptions of other types pass through to the caller.
    try {
        HtmlObjectSink sink(com::CreateObject(kHtmlProgId));
        GenerateHtmlReport(sink, rows, header);
        return true;
    } catch (const vb::Error& e) {
        ui::MsgBox("Error " + std::to_string(e.Number()) + ": " + e.Description(), ui::vbCritical,
                   programTitle);
        return false;
    }
}

}  // namespace support
