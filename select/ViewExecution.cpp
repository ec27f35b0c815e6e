#include "select/ViewExecution.h"

#include "platform/vb/Error.h"
#include "select/EngineSteps.h"

namespace jxselect {

void ExecuteCurrentView(bool fireEvent) {
    ViewState& s = CurrentView();
    if (!s.DataSource) throw vb::Error(vb::err::ObjectVariableNotSet);
    // Held for the whole execution: a hook or event handler may replace the view's references.
    const std::shared_ptr<jxaccess::JXaccess> access = s.Access;
    const std::shared_ptr<jxrep::JxRepository> repository = s.DataSource;
    if (!access) throw vb::Error(vb::err::ObjectVariableNotSet);
    if (!s.ResultField) s.ResultField = std::make_shared<ResultFieldTypes>();
    Execution run{s, *access, *repository, Selection(), fireEvent, nullptr, {}, 0, {}, repository};
    PrepareExecution(run);
    BuildOutputColumns(run);
    ReadIntoRepository(run);
}

}  // namespace jxselect
