/*
 * Opens, closes, zooms and filters the application shown in the main window. An Application holds
 * the repository with the records and the select object that fills it; OpenApplication makes both,
 * LoadView fills the repository again through them, and Zoom and Filter narrow it. LoadView, Zoom
 * and Filter raise an error when the object they need is missing. Listeners learn of changes
 * through the events, which for opening, loading, zooming and filtering are raised after the work
 * has succeeded.
 */
#include "viewer/shell/Application.h"

#include <filesystem>
#include <functional>

#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/MainWindow.h"
#include "viewer/shell/OpenDialogHelper.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/WindowHooks.h"

namespace viewer {
namespace {

constexpr const char* kModule = "Application";
constexpr const char* kSecurityTitle = "Open Application";
constexpr const char* kNoPermission =
    "You do not have the appropriate security permissions for this application.";
constexpr const char* kTemplateAccess = "T";
// The one error number after which OpenApplication carries on with its next step.
constexpr int32_t kContinuableError = vb::vbObjectError + 1;

// The main window takes input again however the procedure ends.
class EnabledOnExit {
public:
    explicit EnabledOnExit(MainWindow& window) : window_(window) {}
    ~EnabledOnExit() { window_.setEnabled(true); }
    EnabledOnExit(const EnabledOnExit&) = delete;
    EnabledOnExit& operator=(const EnabledOnExit&) = delete;

private:
    MainWindow& window_;
};

// Halves go to the even neighbour: at 12 twips per pixel, 30 twips are 2.5 and give 2, while 42
// are 3.5 and give 4.
int ApplicationPixels(int32_t twips, double twipsPerPixel) {
    return static_cast<int>(vb::RoundHalfEven(twips / twipsPerPixel));
}

// Any failure as the error the system would report.
vb::Error AsError(const std::exception& e) {
    // A vb::Error keeps its number and source, by which ShowOpenError picks the message. Other
    // exceptions have no number and get the one for a file access error, which ends the open.
    if (const auto* error = dynamic_cast<const vb::Error*>(&e)) return *error;
    return vb::Error(vb::err::PathFileAccessError, kModule, e.what());
}

// Turns a null pointer into the error for an object variable that is not set. The reference
// returned does not keep the object alive, so the pointer it came from must.
template <class T>
T& Required(const std::shared_ptr<T>& object) {
    if (!object) throw vb::Error(vb::err::ObjectVariableNotSet);
    return *object;
}

void SetCurrentFolder(const std::string& folder) {
    std::error_code failed;
    // With the error code passed in, a failure does not throw a filesystem_error and can be
    // reported as PathNotFound.
    std::filesystem::current_path(files::resolve(folder), failed);
    if (failed) throw vb::Error(vb::err::PathNotFound, kModule);
}

}  // namespace

std::shared_ptr<Application> Application::Create(MainWindow& window) {
    std::shared_ptr<Application> application(new Application(window));
    window.Load();
    // Done before Place shows the window, so that the window already has its application when it
    // appears.
    window.setApplicationObject(application);
    application->Place();
    return application;
}

Application::~Application() {
    ReleaseObjects();
}

void Application::Place() {
    const ViewerState& viewer = TheViewerState();
    const double tx = window_.TwipsPerPixelX(), ty = window_.TwipsPerPixelY();
    // The window is placed while still hidden, so it appears where it was stored instead of moving
    // there in view.
    window_.PlaceHidden(ApplicationPixels(viewer.windowLeft, tx), ApplicationPixels(viewer.windowTop, ty),
                        ApplicationPixels(viewer.windowWidth, tx),
                        ApplicationPixels(viewer.windowHeight, ty));
    window_.Show();
    // A stored minimised state is never restored.
    if (window_.IsNormal() && viewer.windowState == 2) window_.Maximize();
}

void Application::setSelectObject(std::shared_ptr<jxselect::JXselect> value) {
    select_ = std::move(value);
}

void Application::setRepositoryObject(std::shared_ptr<jxrep::JxRepository> value) {
    repository_ = std::move(value);
}

void Application::ReleaseObjects() {
    // The reset below gives up only this object's share. The selections are taken off first, so
    // that a repository someone else still holds does not keep them.
    if (repository_) repository_->setTibSelections(nullptr);
    repository_.reset();
    select_.reset();
}

void Application::ReleaseRefusedObjects() {
    // The engine keeps its last object for the process, so its data file is closed here.
    if (select_)
        if (const auto access = select_->JXaccess()) access->CloseFile();
    // Comes last because the data file above is reached through select_.
    ReleaseObjects();
}

// Can only tighten access: it sets ReadOnly and does not clear it. The flags must be exactly "R",
// in either case; a longer text that contains an R does not count.
void Application::ApplyAccessFlags() {
    if (select_ && !select_->ReadOnly() && vb::UCase(TheViewerState().accessFlags) == "R")
        select_->setReadOnly(true);
}

void Application::ExecuteView(jxselect::JXselect& select) {
    window_.setEnabled(false);
    // If this throws, the line below is not reached, and the EnabledOnExit in LoadView enables the
    // window instead.
    select.Refresh(repository_, false);
    window_.setEnabled(true);
}

// Shows the message that fits the error and returns true only if the open may go on.
bool Application::ShowOpenError(const vb::Error& error) {
    const std::string number = std::to_string(error.Number());
    trace::DebugPrint(kModule, "OpenApplication", "Error " + number + ": " + error.Description());
    switch (error.Number()) {
        case kContinuableError:
            ui::MsgBox(error.Description(), ui::vbExclamation, error.Source());
            return true;
        case vb::err::FileNotFound:
            ui::MsgBox(error.Description(), ui::vbExclamation, ProgramTitle());
            return false;
        case vb::err::PermissionDenied:
            ui::MsgBox(vb::StandardDescription(vb::err::PermissionDenied) + ".\r\r" + kNoPermission,
                       ui::vbCritical, kSecurityTitle);
            return false;
        default:
            // The hook may be unset, hence the test. The splash goes before the message box, which
            // waits for the user.
            if (const auto& unload = InstalledWindowHooks().unloadSplash) unload();
            ui::MsgBox(error.Description() + ": " + number, ui::vbOKOnly, error.Source());
            return false;
    }
}

// Returns true when nothing was opened, because the user cancelled or a step failed, and false
// when the application is open. An empty filename brings up the open dialog.
bool Application::OpenApplication(const std::string& filename) {
    trace::DebugPrint(kModule, "OpenApplication", "Started");
    EnabledOnExit enabled(window_);
    std::string name = filename;
    bool objectsMade = false;
    // Each step runs guarded: the one error that lets the open go on is shown and skipped; any other
    // ends it, and objects made for the refused application are let go so that none stays open
    // for a user without the right to it.
    auto step = [&](const std::function<void()>& body) {
        try {
            body();
            return true;
        } catch (const std::exception& e) {
            // A step that ends this way stops where it threw and the next one still runs: if
            // LoadView raises the continuable error, the folder is set and the data refreshed all
            // the same.
            if (ShowOpenError(AsError(e))) return true;
            if (objectsMade) ReleaseRefusedObjects();
            return false;
        }
    };

    if (name.empty()) {
        bool cancelled = false;
        if (!step([&] {
                if (TheViewerState().directoryListNamed) {
                    TheViewerState().openAtStart = true;
                    name = ShowOpenDialog(TheViewerState(), TheViewerState().directoryList);
                } else {
                    name = ShowOpenDialog(TheViewerState(), "");
                }
                cancelled = name.empty();
            }))
            return true;
        // Cancelling leaves an application that is already open as it was, since nothing is
        // released before the chain below.
        if (cancelled) return true;
    }
    // The steps run in this order and stop at the first that returns false. The close event comes
    // before ReleaseObjects, so the old objects still exist while it is raised.
    const bool done =
        step([&] { OnCloseApplication.Raise(); }) && step([&] { ReleaseObjects(); }) &&
        step([&] { repository_ = std::make_shared<jxrep::JxRepository>(); }) && step([&] {
            // Set before Create, so that a failure there already lets go of the new repository.
            objectsMade = true;
            select_ = jxselect::JXselect::Create();
            select_->setFilename(StripAppExtension(name));
        }) &&
        step([&] { select_->Initialize(true); }) && step([&] {
            // The check needs the initialized select object and comes before Refresh fills the
            // repository. The error thrown takes the same way as the others: message, data file
            // closed, objects released.
            if (!select_->CheckSecurity(kTemplateAccess)) throw vb::Error(vb::err::PermissionDenied, kModule);
        }) &&
        step([&] { filename_ = name; }) && step([&] {
            if (!viewName_.empty()) select_->LoadView(viewName_);
        }) &&
        step([&] { SetCurrentFolder(Required(select_->JXaccess()).FilePath()); }) &&
        step([&] { window_.setEnabled(false); }) && step([&] { select_->Refresh(repository_, false); }) &&
        step([&] { window_.setEnabled(true); }) && step([&] { ApplyAccessFlags(); }) && step([&] {
            zoomed_ = filtered_ = false;
            filterCount_ = 0;
        });
    if (!done) return true;
    OnOpenApplication.Raise();
    trace::DebugPrint(kModule, "OpenApplication", "Ended");
    return false;
}

void Application::CloseApplication() {
    // Here the objects go first, so they are already gone when the event is raised, unlike in
    // OpenApplication.
    ReleaseObjects();
    OnCloseApplication.Raise();
}

void Application::LoadView(const std::string& ViewName) {
    EnabledOnExit enabled(window_);
    jxselect::JXselect& select = Required(select_);
    // Starts the selection afresh, so an empty name shows the data without a named view.
    select.Initialize(true);
    if (!ViewName.empty()) select.LoadView(ViewName);
    ExecuteView(select);
    // The engine works ReadOnly out again for the view; a read-only open stays read-only.
    ApplyAccessFlags();
    // The refresh has filled the repository anew, so earlier zooms and filters no longer apply.
    zoomed_ = filtered_ = false;
    filterCount_ = 0;
    OnRepositoryChange.Raise();
}

void Application::Zoom() {
    jxrep::JxRepository& repository = Required(repository_);
    const int32_t before = repository.RecordCount();
    repository.Zoom();
    // An unchanged record count means that the zoom left nothing out, so the flag stays as it was
    // and no event is raised.
    if (repository.RecordCount() == before) return;
    zoomed_ = true;
    OnZoom.Raise();
}

void Application::Filter(int32_t SourceField, const vb::Variant& SourceValue, bool Include) {
    jxrep::JxRepository& repository = Required(repository_);
    const int32_t before = repository.RecordCount();
    repository.Filter(SourceField, SourceValue, Include);
    if (repository.RecordCount() == before) return;
    filtered_ = true;
    // Counts only filters that changed the number of records: going from 100 to 60 adds one, and a
    // second filter that leaves 60 adds none.
    ++filterCount_;
    OnFilter.Raise();
}

}  // namespace viewer
