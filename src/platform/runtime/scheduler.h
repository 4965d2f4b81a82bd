// Runs the timed routines and the delayed calls of every component, in the order they were
// started, on the single game thread. See routine.h for the timing rules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"

class Component;

struct FrameClock {
    long long frame = 0;  // 1 in the first frame
    double now = 0;       // seconds since start, at the current frame
    float delta = 0;      // this frame's delta time
};

class Scheduler {
public:
    // Called when a routine step or a delayed call threw a ContentError.
    using ErrorReporter = std::function<void(Component& host, const std::string& what)>;

    Scheduler(const FrameClock& clock, ErrorReporter reporter);
    ~Scheduler();

    RoutineHandle Start(Component& host, std::string name, Routine routine);
    void Stop(RoutineHandle handle);
    void StopNamed(const Component& host, std::string_view name);
    void StopAll(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    int CountRunning(const Component& host, std::string_view name = {}) const;

    void CallLater(Component& host, std::string name, double seconds, std::function<void()> call);
    void CancelCalls(const Component& host, std::string_view name);
    bool IsCallPending(const Component& host, std::string_view name) const;

    // Ends every routine and call of a host that is going away.
    void Forget(const Component& host);

    // The routine phase of a frame: resumes due routines and runs due calls.
    void RunPhase();

    size_t EntryCount() const { return entries_.size(); }

private:
    struct Entry;
    void Resume(Entry& e);
    void Kill(Entry& e);
    void Compact();
    Entry* Find(uint64_t id) const;

    const FrameClock& clock_;
    ErrorReporter report_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    bool inPhase_ = false;
};
