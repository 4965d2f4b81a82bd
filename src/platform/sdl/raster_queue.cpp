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
        queued_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void RasterQueue::Push(uint64_t id, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({id, std::move(work)});
    }
    wake_.notify_one();
}

int RasterQueue::DropQueued(const std::function<bool(uint64_t)>& drop) {
    std::lock_guard lock(mutex_);
    size_t before = queued_.size();
    std::erase_if(queued_, [&](const Job& job) { return drop(job.id); });
    int dropped = int(before - queued_.size());
    if (dropped) idle_.notify_all();
    return dropped;
}

void RasterQueue::TakeFinished(std::vector<uint64_t>& ids) {
    std::lock_guard lock(mutex_);
    ids.insert(ids.end(), finished_.begin(), finished_.end());
    finished_.clear();
}

void RasterQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queued_.empty() && running_ == 0; });
}

void RasterQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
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
