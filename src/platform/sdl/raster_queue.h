#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Worker threads that run rasterisation jobs away from the frame.
//
// Contract:
// - A job of a more urgent priority starts before any of a less urgent one, whenever they were
//   pushed; within a priority, jobs start in the order they were pushed. Several run at once, one
//   per worker, but a less urgent job leaves a worker to the more urgent ones: it does not start
//   while more urgent jobs run on all workers but one (with one or two workers: while any runs),
//   so on a machine with few cores what is wanted now does not share them with what may be wanted.
// - A job that has not started yet can be moved to a more urgent priority (the picture came on
//   screen); it then starts after the jobs already waiting at that priority.
// - A job that has not started yet can be dropped (the picture scrolled away, the zoom moved on);
//   one that started always finishes.
// - The id of every job that finished is handed back once through TakeFinished(), in the order
//   they finished. Whatever a job wrote before finishing is visible to the thread that took its id.
// - A job that throws counts as finished; the exception is swallowed.
// - The destructor drops the queued jobs and waits for the running ones.
class RasterQueue {
public:
    explicit RasterQueue(int threads);
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    // 0 is the most urgent; kPriorities − 1 the least.
    static constexpr int kPriorities = 3;
    void Push(uint64_t id, std::function<void()> work, int priority = 0);
    // Moves the queued job `id` to `priority` when that is more urgent than where it waits. False
    // when it is not waiting (started, finished, dropped, never pushed) or already as urgent.
    bool Promote(uint64_t id, int priority);
    // Drops every queued job whose id `drop` returns true for. Returns how many went.
    int DropQueued(const std::function<bool(uint64_t)>& drop);
    // Appends the ids finished since the last call to `ids`.
    void TakeFinished(std::vector<uint64_t>& ids);

    // The priority job `id` waits at, or -1 when it is not waiting (started, finished, dropped).
    int QueuedPriority(uint64_t id);
    // While held, no job starts (running ones finish); for tests that look at the queue.
    void Hold(bool held);

    // Waits until nothing is queued or running (finished ids may wait to be taken).
    void WaitIdle();
    int Threads() const { return int(workers_.size()); }

private:
    struct Job {
        uint64_t id = 0;
        std::function<void()> work;
    };

    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job arrived or the queue is stopping
    std::condition_variable idle_;  // a job finished
    std::deque<Job> queued_[kPriorities];
    bool Empty() const;
    // The queue holding the job that may start now, or null.
    std::deque<Job>* Startable();
    std::vector<uint64_t> finished_;
    int running_ = 0;
    int runningUrgent_ = 0;  // running jobs of priority 0
    int threads_ = 1;        // set before the workers start, read by them
    bool stopping_ = false;
    bool held_ = false;
    std::vector<std::thread> workers_;
};
