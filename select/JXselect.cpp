#include "select/JXselect.h"

#include "platform/com/ClassFactory.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "select/DefaultView.h"
#include "select/EngineSteps.h"
#include "select/InputDialog.h"
#include "select/ScriptProcedures.h"
#include "select/SelectTrace.h"
#include "select/ViewFiles.h"
#include "select/ViewWizard.h"

namespace jxselect {
namespace {

constexpr std::string_view kInitializeSource = "JXSelect.Initialize";
constexpr std::string_view kNoApplication = "The Jexline Application specified does not exist";
constexpr std::string_view kRunCaption = "Run";
constexpr std::string_view kRunTooltip = "Execute the current View";

#define JX_STRINGIFY2(x) #x
#define JX_STRINGIFY(x) JX_STRINGIFY2(x)
constexpr std::string_view kVersion = "Started  V" JX_STRINGIFY(JX_VERSION_MAJOR) "." JX_STRINGIFY(
    JX_VERSION_MINOR) "." JX_STRINGIFY(JX_VERSION_REVISION);

// Show, Refresh and SaveRepository before Initialize, or SaveRepository without a repository.
constexpr int32_t kNotInitialized = 81;

void RequireOpenEngine() {
    if (!CurrentView().Access) throw vb::Error(kNotInitialized);
}

}  // namespace

std::shared_ptr<JXselect> JXselect::Create() {
    TraceClass("Class_Initialize", kVersion);
    std::shared_ptr<JXselect> object(new JXselect());
    ViewState& s = CurrentView();
    s.CurrentObject = object;  // the previous current object may end here
    s.Where = std::make_shared<WhereTypes>();
    s.ResultField = std::make_shared<ResultFieldTypes>();
    s.ReportStatistics = std::make_shared<StatTypes>();
    s.PendingResultField = std::make_shared<ResultFieldTypes>();
    s.PendingWhere = std::make_shared<WhereTypes>();
    s.RunCaption = std::string(kRunCaption);
    s.RunTooltip = std::string(kRunTooltip);
    TraceClass("Class_Initialize", "Ended");
    return object;
}

JXselect::~JXselect() {
    TraceClass("Class_Terminate", "Started");
    ViewState& s = CurrentView();
    s.Where.reset();
    s.ResultField.reset();
    s.ReportStatistics.reset();
    s.PendingWhere.reset();
    s.PendingResultField.reset();
    DropSecurityHost();
    if (s.Access) {
        s.Access->CloseFile();
        s.Access.reset();
    }
    s.DataSource.reset();
    CloseWizard();
    TraceClass("Class_Terminate", "Ended");
}

void JXselect::Initialize(bool RunFromJX) {
    TraceClass("Initialize", "Started");
    ViewState& s = CurrentView();
    s.RunFromJX = RunFromJX;
    CloseWizard();
    if (s.Access) {
        s.Access->CloseFile();
        s.Access.reset();
    }
    s.Access = std::make_shared<jxaccess::JXaccess>();
    s.Access->setOpenMode(jxaccess::FileUpdate);
    s.Access->OpenFile(vb::Variant(s.Filename));
    TraceClass("Initialize", "SetupForScripting");
    SetupForScripting();
    if (!s.Access->FileExists()) {
        throw vb::Error(vb::err::FileNotFound, std::string(kInitializeSource), std::string(kNoApplication));
    }
    if (RunFromJX) {
        TraceClass("Initialize", std::string("Script: ") + kAfterOpenFile);
        RunScriptProcedure(kAfterOpenFile, shared_from_this(), std::make_shared<jxrep::JxRepository>());
    }
    // The hook may have replaced the data-file engine object, or ended a JXselect that dropped it.
    RequireAccess();
    const std::shared_ptr<jxaccess::JXaccess> access = s.Access;
    s.LastJXTdateTime = access->JXTdateTime();
    access->LoadViewsDirectory();
    SetDefaults();
    LoadReportStatistics();
    s.CurrentViewName.clear();
    if (access->DefaultView() > 0) {
        const std::string name = access->Views()->Item(vb::Variant(access->DefaultView()))->Name();
        TraceClass("Initialize", "LoadFromView=" + name);
        LoadFromView(name);
        s.CurrentViewName = name;
    }
    TraceClass("Initialize", "Ended");
}

void JXselect::LoadView(const std::string& ViewName) {
    TraceClass("LoadView", "LoadView=" + ViewName);
    SetDefaults();
    LoadReportStatistics();
    LoadFromView(ViewName);
    CloseWizard();
}

void JXselect::SaveView(const std::string& ViewName, const std::string& Filename) {
    TraceClass("SaveView", "SaveView=" + ViewName);
    const std::string base = Filename.empty() ? RequireAccess().Filename() : Filename;
    SaveFromView(ViewName, base);
    CloseWizard();
}

void JXselect::Show(std::shared_ptr<jxrep::JxRepository> DataSource, int32_t MyGotoTab) {
    TraceClass("Show", "Started");
    RequireOpenEngine();
    ViewState& s = CurrentView();
    s.DataSource = std::move(DataSource);
    s.Cancel = true;
    s.WizardStartTab = MyGotoTab;
    ShowWizardWindow(*this);
    TraceClass("Show", "Ended");
}

void JXselect::Refresh(std::shared_ptr<jxrep::JxRepository> DataSource, bool FireEvent) {
    TraceClass("Refresh", "Started");
    RequireOpenEngine();
    CurrentView().DataSource = std::move(DataSource);
    ExecuteCurrentView(FireEvent);
    CurrentView().Cancel = false;
    TraceClass("Refresh", "Ended");
}

bool JXselect::RefreshAppended(const std::shared_ptr<jxrep::JxRepository>& DataSource) {
    TraceClass("RefreshAppended", "Started");
    RequireOpenEngine();
    const bool appended = ExecuteAppendedRecords(DataSource);
    CurrentView().Cancel = false;
    TraceClass("RefreshAppended", appended ? "Ended" : "Ended - the whole view is needed");
    return appended;
}

void JXselect::SaveRepository(std::shared_ptr<jxrep::JxRepository> DataSource, const std::string& Filename) {
    TraceClass("SaveRepository", "Started");
    if (!CurrentView().Access || !DataSource) throw vb::Error(kNotInitialized);
    SaveRepositoryAs(*DataSource, Filename);
    TraceClass("SaveRepository", "Ended");
}

int32_t GetLastVisibleIndex(int32_t clientHeight, int32_t itemHeight, int32_t TopIndex) {
    if (itemHeight == 0) throw vb::Error(vb::err::DivisionByZero);
    return TopIndex +
           static_cast<int32_t>(vb::RoundHalfEven(static_cast<double>(clientHeight) / itemHeight)) - 1;
}

void RegisterJXselect() {
    com::RegisterClass(kProgId, [] { return JXselect::Create(); });
    RegisterInputDialog();
}

}  // namespace jxselect
