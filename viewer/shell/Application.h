#pragma once
// The viewer's application object: it owns the open application's selection engine and repository,
// opens an application and executes its view, executes a view again, zooms and filters, and tells
// the main window about each through its events. One per process, held by the main window.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/Event.h"
#include "platform/vb/Variant.h"

namespace jxselect {
class JXselect;
}
namespace jxrep {
class JxRepository;
}
namespace vb {
class Error;
}

namespace viewer {

class MainWindow;

class Application : public std::enable_shared_from_this<Application> {
public:
    // Loads the main window, hands it the new object, places it at the stored placement and shows it.
    static std::shared_ptr<Application> Create(MainWindow& window);
    // Drops the repository's record ranges and releases both objects, raising nothing.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& filename() const { return filename_; }
    void setfilename(std::string value) { filename_ = std::move(value); }
    const std::string& ViewName() const { return viewName_; }
    void setViewName(std::string value) { viewName_ = std::move(value); }
    const std::shared_ptr<jxselect::JXselect>& SelectObject() const { return select_; }
    void setSelectObject(std::shared_ptr<jxselect::JXselect> value);
    const std::shared_ptr<jxrep::JxRepository>& RepositoryObject() const { return repository_; }
    void setRepositoryObject(std::shared_ptr<jxrep::JxRepository> value);

    // True when nothing was opened (cancelled or failed), False when the application is open. An
    // empty name offers the open-application dialog. Errors are shown, never raised.
    bool OpenApplication(const std::string& filename);
    void CloseApplication();
    // Executes the open application's view again, first loading ViewName when it is not "".
    void LoadView(const std::string& ViewName);
    // Keeps only the repository's second record range.
    void Zoom();
    // Filters the second record range on one field's value.
    void Filter(int32_t SourceField, const vb::Variant& SourceValue, bool Include);

    bool Zoomed() const { return zoomed_; }
    void setZoomed(bool value) { zoomed_ = value; }
    bool Filtered() const { return filtered_; }
    void setFiltered(bool value) { filtered_ = value; }
    int16_t FilterCount() const { return filterCount_; }
    void setFilterCount(int16_t value) { filterCount_ = value; }

    com::Event<> OnOpenApplication;
    com::Event<> OnCloseApplication;
    com::Event<> OnRepositoryChange;
    com::Event<> OnZoom;
    com::Event<> OnFilter;

private:
    explicit Application(MainWindow& window) : window_(window) {}
    void Place();
    // Shows an error of OpenApplication; true when the open goes on with its next step.
    bool ShowOpenError(const vb::Error& error);
    void ReleaseObjects();
    void ReleaseRefusedObjects();
    void ApplyAccessFlags();
    void ExecuteView(jxselect::JXselect& select);

    MainWindow& window_;
    std::string filename_;
    std::string viewName_;
    std::shared_ptr<jxselect::JXselect> select_;
    std::shared_ptr<jxrep::JxRepository> repository_;
    bool zoomed_ = false;
    bool filtered_ = false;
    int16_t filterCount_ = 0;
};

}  // namespace viewer
