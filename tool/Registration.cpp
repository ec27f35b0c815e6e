/*
 * Adds the classes of the qt headers to the core ones, both when registering factories and when
 * listing program ids, with a single table behind both results so that they name the same classes
 * in the same order.
 */
#include "tool/Registration.h"

#include <memory>

#include "platform/com/ClassFactory.h"
#include "tool/CoreRegistration.h"
#include "tool/qt/ClipBoard.h"
#include "tool/qt/Form.h"
#include "tool/qt/Html.h"
#include "tool/qt/Menu.h"
#include "tool/qt/Pacifier.h"
#include "tool/qt/PopDates.h"
#include "tool/qt/RS232.h"
#include "tool/qt/Secure.h"
#include "tool/qt/Timer.h"

namespace jxtool {
namespace {

struct CreatableClass {
    const char* progId;
    com::ClassFactory factory;
};

// T needs a default constructor, and each call of the factory gives a new object under shared
// ownership.
template <class T>
com::ClassFactory FactoryOf() {
    return [] { return std::make_shared<T>(); };
}

const std::vector<CreatableClass>& Classes() {
    static const std::vector<CreatableClass> classes = {
        {qt::kRS232ProgId, FactoryOf<qt::RS232>()},       {qt::kFormProgId, FactoryOf<qt::Form>()},
        {qt::kTimerProgId, FactoryOf<qt::Timer>()},       {qt::kSecureProgId, FactoryOf<qt::Secure>()},
        {qt::kHtmlProgId, FactoryOf<qt::Html>()},         {qt::kClipBoardProgId, FactoryOf<qt::ClipBoard>()},
        {qt::kMenuProgId, FactoryOf<qt::Menu>()},         {qt::kPopDatesProgId, FactoryOf<qt::PopDates>()},
        {qt::kPacifierProgId, FactoryOf<qt::Pacifier>()},
    };
    return classes;
}

}  // namespace

void RegisterClasses() {
    RegisterCoreClasses();
    for (const CreatableClass& c : Classes()) com::RegisterClass(c.progId, c.factory);
}

std::vector<std::string> ClassProgIds() {
    // Core ids come first, as in RegisterClasses; a class added to the core table shows up here
    // without a change.
    std::vector<std::string> ids = CoreClassProgIds();
    for (const CreatableClass& c : Classes()) ids.emplace_back(c.progId);
    return ids;
}

}  // namespace jxtool
