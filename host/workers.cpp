#include "host/workers.h"

#include <SDL.h>

namespace ombrevale {

Workers::Workers(unsigned count)
{
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::add(std::function<void()> job)
{
    if (threads_.empty())
        return;
    const std::scoped_lock lock(lock_);
    jobs_.push_back(std::move(job));
    jobAdded_.notify_one();
}

void Workers::work(const std::stop_token& stop)
{
    std::unique_lock lock(lock_);
    while (jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
    SDL_TLSCleanup();
}

} // namespace ombrevale
