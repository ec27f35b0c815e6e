#include "platform/threads/HelperThreads.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace jxthreads {
namespace {

class Helpers {
public:
    Helpers() = default;
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    bool Start(std::function<void()>& task) {
        std::unique_lock lock(mutex_);
        if (stopping_) return false;
        if (!waiting_.empty()) {
            Helper* helper = waiting_.back();
            waiting_.pop_back();
            helper->task = std::move(task);
            lock.unlock();
            helper->wake.notify_one();
            return true;
        }
        try {
            // Room first, so that a started helper is always kept and can always wait again.
            all_.reserve(all_.size() + 1);
            waiting_.reserve(all_.size() + 1);
            auto helper = std::make_unique<Helper>();
            helper->task = std::move(task);
            Helper& started = *helper;
            started.thread = std::thread([this, &started] { Serve(started); });
            all_.push_back(std::move(helper));
            return true;
        } catch (const std::exception&) {
            // No thread to be had: the task was not run.
            return false;
        }
    }

    // The program ends: each helper finishes its task, if it has one, and ends too.
    ~Helpers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        for (const auto& helper : all_) helper->wake.notify_one();
        for (const auto& helper : all_) {
            // A task that ends the program leaves its own helper to the end of the process.
            if (helper->thread.get_id() == std::this_thread::get_id())
                helper->thread.detach();
            else
                helper->thread.join();
        }
    }

private:
    struct Helper {
        std::function<void()> task;
        std::condition_variable wake;
        std::thread thread;
    };

    void Serve(Helper& helper) {
        std::unique_lock lock(mutex_);
        for (;;) {
            helper.wake.wait(lock, [&] { return helper.task || stopping_; });
            if (!helper.task) return;
            std::function<void()> task = std::exchange(helper.task, nullptr);
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
            waiting_.push_back(&helper);
        }
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Helper>> all_;
    std::vector<Helper*> waiting_;
    bool stopping_ = false;
};

}  // namespace

bool StartOnHelper(std::function<void()> task) {
    static Helpers helpers;
    return helpers.Start(task);
}

}  // namespace jxthreads
