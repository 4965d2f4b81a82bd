#include "platform/sdl/raster_queue.h"

#include <algorithm>

RasterQueue::RasterQueue(int threads) {
    threads = std::max(1, threads);
    workers_.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

RasterQueue::~RasterQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& q : queued_) q.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void RasterQueue::Push(uint64_t id, std::function<void()> work, int priority) {
    {
        std::lock_guard lock(mutex_);
        queued_[std::clamp(priority, 0, kPriorities - 1)].push_back({id, std::move(work)});
    }
    wake_.notify_one();
}

int RasterQueue::DropQueued(const std::function<bool(uint64_t)>& drop) {
    std::lock_guard lock(mutex_);
    size_t dropped = 0;
    for (auto& q : queued_) dropped += std::erase_if(q, [&](const Job& job) { return drop(job.id); });
    if (dropped) idle_.notify_all();
    return int(dropped);
}

void RasterQueue::TakeFinished(std::vector<uint64_t>& ids) {
    std::lock_guard lock(mutex_);
    ids.insert(ids.end(), finished_.begin(), finished_.end());
    finished_.clear();
}

void RasterQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return Empty() && running_ == 0; });
}

bool RasterQueue::Empty() const {
    for (const auto& q : queued_)
        if (!q.empty()) return false;
    return true;
}

void RasterQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !Empty(); });
        if (stopping_) return;
        auto& q = *std::find_if(std::begin(queued_), std::end(queued_), [](const auto& d) { return !d.empty(); });
        Job job = std::move(q.front());
        q.pop_front();
        ++running_;
        lock.unlock();
        try {
            job.work();
        } catch (...) {
            // A failed raster draws nothing; the renderer sees an empty image.
        }
        job.work = nullptr;  // release what the job captured before reporting it done
        lock.lock();
        --running_;
        finished_.push_back(job.id);
        idle_.notify_all();
    }
}
