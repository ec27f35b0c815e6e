#pragma once
// Takes the records of one view of an application into a file of another kind, driving the
// selection engine in its export mode and writing each record as the engine hands it over.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "utilities/ExportTarget.h"
#include "utilities/HeldSelection.h"
#include "utilities/WizardOwner.h"

namespace jxrep {
class JxRepository;
}

namespace jxutil {

// The targets, as the wizard derives them from the output's extension.
enum ExportTargetType : int32_t {
    kTargetCsv = 0,
    kTargetWorkbook = 1,
    kTargetDatabase = 2,
    kTargetTransactions = 3,
    kTargetApplication = 4,
};

class ExportClass : public WizardOwner {
public:
    ExportClass();
    ~ExportClass();
    ExportClass(const ExportClass&) = delete;
    ExportClass& operator=(const ExportClass&) = delete;

    std::string Template;
    std::string View;  // empty: the view the held engine has, or the default view
    int32_t DBtype = kTargetCsv;
    std::string Database;
    std::string Table;
    int32_t DBversion = 0;
    int32_t Action = 0;  // 0 Create New, 1 Append to Existing
    std::string INIfilename;
    int32_t RecordsExported() const { return recordsExported_; }
    // Whether a step reported a failure in the last run.
    bool StepFailed() const { return stepFailed_; }

    // Errors of the selection engine (53 for a missing template) pass to the caller.
    void Execute();
    // The view wizard on the source application; the name of the view current when it closes.
    std::string DesignView();
    void ClearView();
    void setBeforeEngineUse(std::function<void()> beforeUse) {
        selection_.setBeforeUse(std::move(beforeUse));
    }
    // The tables of the database at Database joined by "|"; "" for a missing file or another
    // target type.
    std::string GetTableNames();
    void LoadINIfile();
    void SaveINIfile();
    static bool Exist(const std::string& Filename);

    void OpenDataSource(bool& Cancel);
    void WriteDataSource(bool& Cancel);
    void CloseDataSource(bool& Cancel);

private:
    // The step's message box, titled as the export's; stops the engine.
    // Shows the step's failure for the target, with `detail` on a line of its own when given.
    void Report(const char* message, bool& Cancel, const std::string& detail = "");

    int32_t recordsExported_ = 0;
    bool stepFailed_ = false;
    std::shared_ptr<jxrep::JxRepository> repository_;
    HeldSelection selection_;
    std::unique_ptr<ExportTarget> target_;
};

}  // namespace jxutil
