/*
 * Runs jobs on a fixed set of threads that share one mutex, with a queue for each priority. A job
 * goes from its queue to a worker, which runs it unlocked and then records its id for the owner to
 * collect. Startable alone decides what may start, so whatever can change its answer has to signal
 * wake_; whatever can leave the queue idle signals idle_.
 */
#include "platform/sdl/raster_queue.h"

#include <algorithm>

#include "platform/runtime/cores.h"

RasterQueue::RasterQueue(int threads) {
    threads = std::max(1, threads);
    threads_ = threads;
    workers_.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i)
        workers_.emplace_back([this] {
            NameThisThread("hm-raster");
            Work();
        });
}

RasterQueue::~RasterQueue() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a worker that has just found nothing to start cannot miss the
        // wake-up and sleep through the join.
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

bool RasterQueue::Promote(uint64_t id, int priority) {
    std::lock_guard lock(mutex_);
    priority = std::clamp(priority, 0, kPriorities - 1);
    // Only less urgent queues are searched: promoting to 1 looks at queue 2 alone. Source and
    // target therefore differ, and the push leaves the iterator valid for the erase.
    for (int from = priority + 1; from < kPriorities; ++from) {
        auto& q = queued_[from];
        auto it = std::find_if(q.begin(), q.end(), [id](const Job& job) { return job.id == id; });
        if (it == q.end()) continue;
        queued_[priority].push_back(std::move(*it));
        q.erase(it);
        wake_.notify_all();  // it may start where a less urgent one could not
        return true;
    }
    return false;
}

int RasterQueue::DropQueued(const std::function<bool(uint64_t)>& drop) {
    std::lock_guard lock(mutex_);
    size_t dropped = 0;
    // The predicate runs with the mutex held, so it must not call back into this queue.
    for (auto& q : queued_) dropped += std::erase_if(q, [&](const Job& job) { return drop(job.id); });
    // Dropping the last queued job can make the queue idle with no worker left to signal it.
    if (dropped) idle_.notify_all();
    return int(dropped);
}

int RasterQueue::QueuedPriority(uint64_t id) {
    std::lock_guard lock(mutex_);
    for (int p = 0; p < kPriorities; ++p)
        for (const Job& job : queued_[p])
            if (job.id == id) return p;
    return -1;
}

void RasterQueue::Hold(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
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

std::deque<RasterQueue::Job>* RasterQueue::Startable() {
    if (held_) return nullptr;
    for (int p = 0; p < kPriorities; ++p) {
        if (queued_[p].empty()) continue;
        // With 4 threads, a less urgent job starts while at most 2 urgent ones run; a third makes
        // it wait.
        if (p == 0 || runningUrgent_ < std::max(1, threads_ - 1)) return &queued_[p];
        return nullptr;  // what is queued next waits for an urgent job to finish
    }
    return nullptr;
}

void RasterQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::deque<Job>* q = nullptr;
        wake_.wait(lock, [&] { return stopping_ || (q = Startable()) != nullptr; });
        // Comes before any use of q, which is still null when stopping_ ended the wait.
        if (stopping_) return;
        bool urgent = q == &queued_[0];
        Job job = std::move(q->front());
        q->pop_front();
        // Counted under the same lock that took the job off its queue, so WaitIdle cannot see it
        // as neither queued nor running.
        ++running_;
        if (urgent) ++runningUrgent_;
        lock.unlock();
        try {
            job.work();
        } catch (...) {
            // A failed raster draws nothing; the renderer sees an empty image.
        }
        job.work = nullptr;  // release what the job captured before reporting it done
        lock.lock();
        --running_;
        if (urgent) {
            --runningUrgent_;
            wake_.notify_all();  // a less urgent job may start now
        }
        finished_.push_back(job.id);
        idle_.notify_all();
    }
}
