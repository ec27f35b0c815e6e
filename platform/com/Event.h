#pragma once
// An event of a core class: handlers are C++ callbacks, called in the order connected. By-reference
// parameters (Cancel) let a handler answer the raiser.
#include <functional>
#include <utility>
#include <vector>

namespace com {

template <class... Params>
class Event {
public:
    using Handler = std::function<void(Params...)>;

    void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }
    void DisconnectAll() { handlers_.clear(); }
    bool HasHandlers() const { return !handlers_.empty(); }

    template <class... A>
    void Raise(A&&... args) const {
        // A handler may connect others while it runs; those wait for the next Raise.
        const std::vector<Handler> current = handlers_;
        for (const Handler& handler : current) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace com
