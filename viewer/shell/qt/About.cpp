/*
 * Fills the settings of the About box from the program's title and version; showing the box is
 * left to the caller.
 */
#include "viewer/shell/qt/About.h"

#include "platform/qt/Text.h"
#include "viewer/shell/ViewerState.h"

namespace viewer::qt {

jxqt::AboutSetup ViewerAbout() {
    const ProgramVersion version = Version();
    jxqt::AboutSetup setup;
    setup.title = jxqt::FromAnsi(ProgramTitle());
    setup.titlePoints = 13.5;
    setup.version = jxqt::VersionText(version.major, version.minor, version.revision);
    setup.website = jxqt::WebsiteLink();
    // 309 pixels at 96 dots per inch.
    setup.heightTwips = 4635;
    setup.centring = jxqt::AboutCentring::overOwner;
    return setup;
}

}  // namespace viewer::qt
