#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace ombrevale {

/// A result that is worked out by whoever gets to it first: a worker with time to spare, or the thread that needs it.
/// One that is let go of before that is never worked out.
template <class T>
class Prefetched {
public:
    [[nodiscard]] bool ready() const { return result_->wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    [[nodiscard]] const T& get() const { return result_->get(); }

private:
    friend class Workers;

    std::shared_ptr<const std::shared_future<T>> result_;
};

/// Threads that work ahead, in the order asked. With none, everything is done when it is first needed.
class Workers {
public:
    explicit Workers(unsigned count);

    template <class Work, class T = std::invoke_result_t<Work>>
    [[nodiscard]] Prefetched<T> prefetch(Work work)
    {
        Prefetched<T> prefetched;
        prefetched.result_ =
            std::make_shared<std::shared_future<T>>(std::async(std::launch::deferred, std::move(work)));
        add([wanted = std::weak_ptr(prefetched.result_)] {
            if (const auto result = wanted.lock())
                result->wait();
        });
        return prefetched;
    }

private:
    void add(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex lock_;
    std::condition_variable_any jobAdded_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

} // namespace ombrevale
