#pragma once
// The selection engine's module state: one current view per thread, shared by every JXselect
// object, the engine's procedures and the view wizard.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "repository/JxRepository.h"
#include "select/ExecutionMark.h"
#include "select/ViewCollections.h"
#include "select/ViewSettings.h"

namespace script {
class ScriptHost;
}

namespace jxselect {

class JXselect;
class ViewWizard;

struct ViewState {
#define JX_VIEW_STORAGE(kind, name, ...) kind::type name{};
    JX_VIEW_FILE_SETTINGS(JX_VIEW_STORAGE)
    JX_VIEW_PLAIN_SETTINGS(JX_VIEW_STORAGE)
#undef JX_VIEW_STORAGE

    // The resolved date range: date-times and the texts "yyyy-mm-dd hh:mm:ss" that BegDateTime and
    // EndDateTime read back.
    double BegDateTime = 0;
    double EndDateTime = 0;
    std::string BegDateTimeText;
    std::string EndDateTimeText;
    // The data file's stamp as the last execution found it before reading (JXaccess::JXDstamp).
    std::string LastJXDstamp;
    double BegFileDateTime = 0;
    double EndFileDateTime = 0;
    int32_t BegRecordNo = 0;
    int32_t EndRecordNo = 0;
    bool RunFromJX = false;
    int32_t WizardStartTab = SelectTabViews;
    // "Now" of the wizard's relative date choices.
    double ReferenceDateTime = 0;
    // One run-time answer per filter row.
    std::vector<std::string> PromptAnswers;
    // Left by the last execution for a refresh over appended records.
    std::optional<ExecutionMark> LastExecution;
    DataFileIdentity OpenedDataFile;
    std::optional<std::string> OpenedTemplate;  // its bytes at the last execution

    WhereTypesPtr Where;
    ResultFieldTypesPtr ResultField;
    StatTypesPtr ReportStatistics;
    // The wizard's working copies.
    WhereTypesPtr PendingWhere;
    ResultFieldTypesPtr PendingResultField;

    std::shared_ptr<jxaccess::JXaccess> Access;
    std::shared_ptr<jxrep::JxRepository> DataSource;
    // The most recently created JXselect.
    std::shared_ptr<JXselect> CurrentObject;
    // The security script, loaded at each Initialize and kept for JX_Security.
    std::shared_ptr<script::ScriptHost> SecurityHost;
    // The global and application scripts' text whose failure to load was shown since the last
    // Initialize: the same failure is shown once, however often the scripts are loaded.
    std::optional<std::string> ShownScriptFailure;

    // The last JXselect ends first, while the state its end clears is still whole: at thread exit
    // the members would otherwise go in reverse order, the security host before it.
    ~ViewState() {
        CurrentObject.reset();
    }
};

ViewState& CurrentView();
// The view wizard's form while it is loaded. It lives in the same per-thread object as the view
// state and ends after it, so the current object's end at thread exit can still close the wizard.
std::unique_ptr<ViewWizard>& WizardSlot();
// The open data-file engine object; 91 when there is none.
jxaccess::JXaccess& RequireAccess();
// Forgets everything, as a freshly loaded library has it (tests).
void ResetViewStateForTesting();

}  // namespace jxselect
