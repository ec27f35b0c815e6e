#pragma once
// Classes that scripts and libraries create by program identifier (CreateObject("JXtool.RS232")).
// Identifiers are compared ignoring ASCII case. Each library registers its classes when it loads:
// a static library does so from a function its users call, or through a ClassRegistration object in a
// translation unit that is certain to be linked.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Dispatch.h"

namespace com {

using ClassFactory = std::function<DispatchPtr()>;

// Registers or replaces the factory of a program identifier.
void RegisterClass(std::string_view progId, ClassFactory factory);
void UnregisterClass(std::string_view progId);
bool IsClassRegistered(std::string_view progId);

// A new object of the class; 429 "ActiveX component can't create object" when no library registered
// the identifier or its factory gave no object.
DispatchPtr CreateObject(std::string_view progId);

struct ClassRegistration {
    ClassRegistration(std::string_view progId, ClassFactory factory) {
        RegisterClass(progId, std::move(factory));
    }
};

}  // namespace com
