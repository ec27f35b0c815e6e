#pragma once
// An event of a core class: handlers are C++ callbacks, called in the order connected. By-reference
// parameters (Cancel) let a handler answer the raiser.
//
// Connect keeps a handler for the event's life; Subscribe keeps it until the returned connection is
// dropped (a listener that may go first, such as a script host).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace com {

// Ends its handler's connection when dropped. Harmless once the event itself is gone.
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    EventConnection(EventConnection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Disconnect(); }

    void Disconnect() {
        if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
    }

private:
    std::function<void()> disconnect_;
};

template <class... Params>
class Event {
public:
    using Handler = std::function<void(Params...)>;

    Event() = default;
    // A copy has the handlers of the original at the time, and connections of its own.
    Event(const Event& other) : list_(std::make_shared<List>(other.list_->Copy())) {}
    Event& operator=(const Event& other) {
        if (this != &other) list_ = std::make_shared<List>(other.list_->Copy());
        return *this;
    }

    void Connect(Handler handler) { Add(std::move(handler)); }
    EventConnection Subscribe(Handler handler) {
        const uint64_t id = Add(std::move(handler));
        return EventConnection([list = std::weak_ptr<List>(list_), id] {
            if (auto held = list.lock()) held->Remove(id);
        });
    }
    void DisconnectAll() { list_->entries.clear(); }
    bool HasHandlers() const { return !list_->entries.empty(); }

    template <class... A>
    void Raise(A&&... args) const {
        // A handler may connect others while it runs; those wait for the next Raise (their ids
        // come after `end`). One that is disconnected meanwhile is not called. The list is held so
        // that a handler may end the event's owner, and each handler while it runs, so that it may
        // disconnect itself. Nothing is copied but the handler's reference: events raised once a
        // record pay no allocation.
        const std::shared_ptr<List> list = list_;
        const uint64_t end = list->nextId;
        for (uint64_t next = 0;;) {
            const Entry* entry = list->FirstFrom(next, end);
            if (!entry) return;
            next = entry->id + 1;
            const std::shared_ptr<const Handler> handler = entry->handler;
            (*handler)(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<const Handler> handler;
    };
    // Entries in the order connected, so in rising ids.
    struct List {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        // The first entry with an id from `first` on and below `end`, or none.
        const Entry* FirstFrom(uint64_t first, uint64_t end) const {
            for (const Entry& entry : entries)
                if (entry.id >= first) return entry.id < end ? &entry : nullptr;
            return nullptr;
        }
        void Remove(uint64_t id) {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        }
        // Handlers of their own, as copies of the callbacks.
        List Copy() const {
            List copy;
            copy.nextId = nextId;
            for (const Entry& entry : entries)
                copy.entries.push_back(Entry{entry.id, std::make_shared<const Handler>(*entry.handler)});
            return copy;
        }
    };

    uint64_t Add(Handler handler) {
        const uint64_t id = list_->nextId++;
        list_->entries.push_back(Entry{id, std::make_shared<const Handler>(std::move(handler))});
        return id;
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace com
