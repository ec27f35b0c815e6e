#pragma once
// What the screens share: binding the chart controls to the repository and releasing them, the
// general font on every control, the current screen's initialiser and the log sheet's navigation list.
#include <string>

#include "charts/host/StdFont.h"
#include "charts/navigation/NavigationItems.h"
#include "repository/JxRepository.h"
#include "viewer/shell/MainFrame.h"

namespace viewer {

struct ViewerState;

// The main window's controls by name, as the set-up reaches them.
class SetupControls {
public:
    virtual ~SetupControls() = default;
    virtual void setRepository(const std::string& control, const jxrep::JxRepositoryPtr& repository) = 0;
    virtual void setFont(const std::string& control, const jxcharts::StdFont& font) = 0;
    // Font2 of the record entry control.
    virtual void setUpdateFont(const jxcharts::StdFont& font) = 0;
    virtual bool ruleTipLoaded() const = 0;
    virtual void setRuleTipFont(const jxcharts::StdFont& font) = 0;
};

void InitControls(SetupControls& controls, const ViewerState& viewer);
void TerminateControls(SetupControls& controls);
void SetControlFonts(SetupControls& controls, const ViewerState& viewer);

// The initialiser of a screen value; nullptr for Summary and values without a screen.
std::function<void()> ScreenEntryPoints::*ScreenInitialiser(int32_t screen);
void InitCurrentScreen(const ScreenEntryPoints& screens, const ViewerState& viewer);

// Every field of the repository, captioned with blanks for "_"; the caller refreshes the bar.
void LoadNavigationItems(jxcharts::NavigationItems& items, jxrep::JxRepository& repository);

// "v", the field index, " - " and the name with blanks for "_".
std::string ChartCaption(int32_t field, const std::string& fieldName);
std::string BlanksForUnderscores(const std::string& name);

}  // namespace viewer
