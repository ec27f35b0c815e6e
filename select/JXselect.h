#pragma once
// The selection engine's public class. Every JXselect in a process is a handle on the one current
// view (ViewState); the most recently created one is the current object, on which the export
// events are raised.
//
// Threads and ownership: the view state is per thread, so the JXselect objects of one thread share
// one view and those of another thread do not see it. The view state holds the open JXaccess and the
// repository the last execution filled, shared by shared_ptr with the charts and scripts that use
// them; an execution reads the data file through the engine's filtered scan (see JXaccess).
#include <memory>
#include <optional>
#include <string>

#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "platform/com/RequiredObject.h"
#include "platform/vb/Error.h"
#include "select/ViewState.h"

namespace jxselect {

inline constexpr const char* kProgId = "JXselect.JXselect";

class JXselect : public com::Dispatchable<JXselect>, public std::enable_shared_from_this<JXselect> {
public:
    // Class_Initialize: the new object becomes current (the previous current object is released)
    // and the view's lists are created new.
    static std::shared_ptr<JXselect> Create();
    // Class_Terminate: drops the lists, closes and drops the data-file engine and the repository.
    ~JXselect() override;
    JXselect(const JXselect&) = delete;
    JXselect& operator=(const JXselect&) = delete;

    static const com::MemberTable<JXselect>& Members();

#define JX_SELECT_ACCESSORS(kind, name, ...)          \
    kind::value name() const {                        \
        return kind::Get(CurrentView().name);         \
    }                                                 \
    void set##name(kind::value v) {                   \
        CurrentView().name = kind::Put(std::move(v)); \
    }
    JX_VIEW_FILE_SETTINGS(JX_SELECT_ACCESSORS)
    JX_VIEW_PLAIN_SETTINGS(JX_SELECT_ACCESSORS)
#undef JX_SELECT_ACCESSORS

    // The data file's stamp as the view's last execution found it, finer than LastJXDdateTime: a
    // watch compares it to see writes within the same second.
    const std::string& LastJXDstamp() const {
        return CurrentView().LastJXDstamp;
    }
    void setLastJXDstamp(std::string stamp) {
        CurrentView().LastJXDstamp = std::move(stamp);
    }

    // The reader gives the begin text; the writer stores the date-time and leaves the text.
    std::string BegDateTime() const {
        return CurrentView().BegDateTimeText;
    }
    void setBegDateTime(double date) {
        CurrentView().BegDateTime = date;
    }
    std::string EndDateTime() const {
        return CurrentView().EndDateTimeText;
    }
    void setEndDateTime(double date) {
        CurrentView().EndDateTime = date;
    }

    // The view's lists and its data-file engine object are never Nothing while in use: their writers
    // refuse it with 91 and keep the held object. DataSource may be Nothing.
    WhereTypesPtr Where() const {
        return CurrentView().Where;
    }
    void setWhere(WhereTypesPtr v) {
        CurrentView().Where = com::RequiredObject(std::move(v));
    }
    ResultFieldTypesPtr ResultField() const {
        return CurrentView().ResultField;
    }
    void setResultField(ResultFieldTypesPtr v) {
        CurrentView().ResultField = com::RequiredObject(std::move(v));
    }
    StatTypesPtr ReportStatistics() const {
        return CurrentView().ReportStatistics;
    }
    void setReportStatistics(StatTypesPtr v) {
        CurrentView().ReportStatistics = com::RequiredObject(std::move(v));
    }
    std::shared_ptr<jxrep::JxRepository> DataSource() const {
        return CurrentView().DataSource;
    }
    void setDataSource(std::shared_ptr<jxrep::JxRepository> v) {
        CurrentView().DataSource = std::move(v);
    }
    // A given object replaces the module's own, which is released without being closed.
    std::shared_ptr<jxaccess::JXaccess> JXaccess() const {
        return CurrentView().Access;
    }
    void setJXaccess(std::shared_ptr<jxaccess::JXaccess> v) {
        CurrentView().Access = com::RequiredObject(std::move(v));
    }

    // Opens the application named by Filename and makes its default view current; 53 when the
    // template is missing.
    void Initialize(bool RunFromJX = false);
    void LoadView(const std::string& ViewName);
    // Writes the current view beside Filename, or beside the open application when it is empty.
    void SaveView(const std::string& ViewName, const std::string& Filename = "");
    void Show(std::shared_ptr<jxrep::JxRepository> DataSource, int32_t MyGotoTab = SelectTabViews);
    void Refresh(std::shared_ptr<jxrep::JxRepository> DataSource, bool FireEvent = false);
    // After records were appended to the data file: the view executed over them alone and their
    // rows appended to DataSource, as Refresh would leave it. False, with DataSource unchanged,
    // when more than appended records changed since the last execution; Refresh is then needed.
    bool RefreshAppended(const std::shared_ptr<jxrep::JxRepository>& DataSource);
    void SaveRepository(std::shared_ptr<jxrep::JxRepository> DataSource, const std::string& Filename);

    // Whether the current user may use the function letters asked (the letters SECLEVEL may hold):
    // JX_Security of the security script answers for any letter under security, and its answer
    // becomes UserIdentification; a blank answer, or none, refuses.
    bool CheckSecurity(const std::string& JXFunction);
    // Element 0: the number of procedures of the global and application scripts; then their names.
    vb::Variant GetScriptModules();
    // Runs the script procedure of that name with objSelect and objRep as the script's objects.
    void ExecuteScriptModule(const std::string& ModuleName, const std::shared_ptr<JXselect>& objSelect,
                             const std::shared_ptr<jxrep::JxRepository>& objRep);

    com::Event<bool&> OpenDataSource;
    com::Event<bool&> WriteDataSource;
    com::Event<bool&> CloseDataSource;

private:
    JXselect() = default;
};

// The list-box helper of the wizard: the last visible index.
int32_t GetLastVisibleIndex(int32_t clientHeight, int32_t itemHeight, int32_t TopIndex);

// Makes JXselect, InputDialog and RecentFilters creatable by their program identifiers.
void RegisterJXselect();

}  // namespace jxselect
