/*
 * Runs a program's body and turns an escaping exception into one line on standard error and a
 * fixed status. Handlers are tried in order, so vb::Error comes first to get its number into the
 * message.
 */
#include "platform/ui/GuardedMain.h"

#include <exception>
#include <iostream>
#include <string>

#include "platform/vb/Error.h"

namespace ui {

int GuardedMain(std::string_view program, const std::function<int()>& body) {
    std::string message;
    try {
        return body();
    } catch (const vb::Error& e) {
        message = "Error " + std::to_string(e.Number()) + ": " + e.Description();
    } catch (const std::exception& e) {
        message = std::string("Error: ") + e.what();
    } catch (...) {
        message = "Error: unexpected failure";
    }
    std::cerr << program << ": " << message << std::endl;
    return kEscapedFailureStatus;
}

}  // namespace ui
