#pragma once
// The selection engine an operation keeps between its runs and the view wizard: created on the
// operation's template, its export-mode events sent to the operation's handlers.
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace jxrep {
class JxRepository;
}
namespace jxselect {
class JXselect;
}

namespace jxutil {

class HeldSelection {
public:
    using Handler = std::function<void(bool&)>;
    HeldSelection(Handler open, Handler write, Handler close);
    ~HeldSelection();
    HeldSelection(const HeldSelection&) = delete;
    HeldSelection& operator=(const HeldSelection&) = delete;

    // The engine for a run: a new one when none is held or `view` names one (then loaded), else
    // the held one as the view wizard left it. Errors of the engine (53) pass to the caller.
    jxselect::JXselect& ForRun(const std::string& templatePath, const std::string& view);
    // The view wizard over `repository`; the name of the view current when it closes.
    std::string Design(const std::string& templatePath, std::shared_ptr<jxrep::JxRepository> repository);
    void Clear() { engine_.reset(); }
    // Runs before the engine is created or used: the selection engine keeps one state per
    // process, so another operation's engine must be released first.
    void setBeforeUse(std::function<void()> beforeUse) { beforeUse_ = std::move(beforeUse); }
    jxselect::JXselect* Engine() const { return engine_.get(); }

private:
    void Create(const std::string& templatePath);
    void ReopenClosedFile();

    Handler open_, write_, close_;
    std::function<void()> beforeUse_;
    std::shared_ptr<jxselect::JXselect> engine_;
};

}  // namespace jxutil
