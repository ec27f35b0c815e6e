#pragma once
// The version report handed to the tool library's HTML class, created by its program identifier
// and called by member name.
#include <string>
#include <vector>

#include "platform/com/Dispatch.h"
#include "support/VersionReport.h"

namespace support {

inline constexpr const char* kHtmlProgId = "JXTool.HTML";

class HtmlObjectSink : public HtmlReportSink {
public:
    explicit HtmlObjectSink(com::DispatchPtr html) : html_(std::move(html)) {}
    void Send(const std::string& line) override;
    void ReplaceText(const std::string& from, const std::string& to) override;
    void SetTempFilename(const std::string& name) override;
    void SendToBrowserMHT() override;

private:
    com::DispatchPtr html_;
};

// Builds the report and opens it in the browser. When the class cannot be created or the report
// cannot be written, the error is shown (error icon, programTitle) and false returned.
bool OpenHtmlReport(const std::vector<ReportRow>& rows, const ReportHeader& header,
                    const std::string& programTitle);

}  // namespace support
