/*
 * Steps coroutine routines and runs delayed calls from one vector kept in start order. Start and
 * CallLater append entries, and RunPhase walks the ones present when it begins, handing due
 * routines to Resume and invoking due calls itself. Kill only marks an entry dead and leaves its
 * slot until Compact, so code running inside the walk can stop or start work without shifting the
 * indices. Each host's scheduled_ count rises with a new entry and falls when it dies, which lets
 * several of the stopping functions return early.
 */
#include "platform/runtime/scheduler.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/content_error.h"

namespace {
constexpr double kTimeTolerance = 1e-6;  // a fixed step lands on waits that are multiples of it
}

struct Scheduler::Entry {
    uint64_t id = 0;
    Component* host = nullptr;
    std::string name;
    Routine::Handle handle;          // empty for a delayed call
    std::function<void()> call;      // set for a delayed call
    long long wakeFrame = 0;
    double wakeTime = 0;
    bool executing = false;
    bool stopRequested = false;
    bool dead = false;
    bool IsCall() const { return !handle; }
};

Scheduler::Scheduler(const FrameClock& clock, ErrorReporter reporter)
    : clock_(clock), report_(std::move(reporter)) {}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (!e->dead && e->handle) e->handle.destroy();
}

RoutineHandle Scheduler::Start(Component& host, std::string name, Routine routine) {
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = nextId_++;
    e.host = &host;
    e.name = std::move(name);
    e.handle = routine.Release();
    // An empty routine queues nothing and leaves the host's count alone. The id it used up just
    // leaves a gap, which Find tolerates.
    if (!e.handle) return {};
    // The entry must be in the list before its first step, so that the step can find and stop
    // itself. The reference e survives nested Start calls that grow the vector, because the vector
    // holds pointers.
    entries_.push_back(std::move(entry));
    ++host.scheduled_;
    RoutineHandle h{e.id};
    Resume(e);  // the first step runs inside the starting call
    return h;
}

void Scheduler::Resume(Entry& e) {
    e.executing = true;
    e.handle.resume();
    e.executing = false;
    auto& promise = e.handle.promise();
    if (promise.error) {
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (const ContentError& fault) {
            report_(*e.host, fault.what());
        }
        // Anything else is an engine bug and propagates.
    }
    if (e.handle.done() || e.stopRequested) {
        Kill(e);
        return;
    }
    // Even a timed wait skips at least to the next frame. A step at frame 10 and time 2.0 that
    // waits 0.5 seconds gets wakeFrame 11 and wakeTime 2.5, and both must be reached.
    e.wakeFrame = clock_.frame + 1;
    e.wakeTime = promise.wait == Routine::promise_type::Wait::Seconds ? clock_.now + promise.seconds : 0;
    // Reset so that a later suspension without a wait of its own does not reuse this one.
    promise.wait = Routine::promise_type::Wait::None;
}

void Scheduler::Kill(Entry& e) {
    if (e.dead) return;
    if (e.executing) {  // finishes its current step; freed when the step returns
        e.stopRequested = true;
        return;
    }
    // Set before the coroutine is destroyed: that runs the destructors of its locals, and a Kill
    // coming from one of them must return at once.
    e.dead = true;
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
        // Keep IsCall() false for a dead routine so a handle lookup does not mistake it.
    }
    e.call = nullptr;
    --e.host->scheduled_;
}

// Can return a dead entry, since those stay until Compact, so callers check dead themselves.
Scheduler::Entry* Scheduler::Find(uint64_t id) const {
    // Entries are kept in start order, so ids increase along the vector.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    if (it == entries_.end() || (*it)->id != id) return nullptr;
    return it->get();
}

void Scheduler::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id); e && !e->dead && !e->call) Kill(*e);
}

void Scheduler::StopNamed(const Component& host, std::string_view name) {
    if (host.scheduled_ == 0) return;
    for (auto& e : entries_)
        if (e->host == &host && !e->dead && !e->call && e->name == name) Kill(*e);
}

void Scheduler::StopAll(const Component& host) {
    if (host.scheduled_ == 0) return;
    for (auto& e : entries_)
        if (e->host == &host && !e->dead && !e->call) Kill(*e);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    Entry* e = Find(handle.id);
    return e && !e->dead && !e->stopRequested && !e->call;
}

// A routine told to stop during its own step no longer counts, although the step is still running.
// An empty name matches every routine of the host.
int Scheduler::CountRunning(const Component& host, std::string_view name) const {
    int n = 0;
    for (auto& e : entries_)
        if (e->host == &host && !e->dead && !e->stopRequested && !e->call &&
            (name.empty() || e->name == name))
            ++n;
    return n;
}

void Scheduler::CallLater(Component& host, std::string name, double seconds, std::function<void()> call) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = &host;
    entry->name = std::move(name);
    entry->call = std::move(call);
    entry->wakeFrame = clock_.frame;  // may fall due in this very frame's routine phase
    entry->wakeTime = clock_.now + std::max(0.0, seconds);
    entries_.push_back(std::move(entry));
    ++host.scheduled_;
}

void Scheduler::CancelCalls(const Component& host, std::string_view name) {
    if (host.scheduled_ == 0) return;
    for (auto& e : entries_)
        if (e->host == &host && !e->dead && e->call && e->name == name) Kill(*e);
}

bool Scheduler::IsCallPending(const Component& host, std::string_view name) const {
    for (auto& e : entries_)
        if (e->host == &host && !e->dead && e->call && e->name == name) return true;
    return false;
}

// A routine in the middle of a step is only flagged here. Resume still lowers the host's count
// when the step returns, so the host's memory must last until then.
void Scheduler::Forget(const Component& host) {
    if (host.scheduled_ == 0) return;
    for (auto& e : entries_)
        if (e->host == &host) Kill(*e);
}

void Scheduler::RunPhase() {
    inPhase_ = true;
    // Entries started during the phase are appended past n and wait for the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.stopRequested) continue;
        // With a wakeTime of 0.5, a clock at 0.4999995 is already due.
        if (clock_.frame < e.wakeFrame || clock_.now + kTimeTolerance < e.wakeTime) continue;
        if (e.call) {
            // The call is moved out and its entry retired before it runs. Inside it IsCallPending
            // is false for this entry, and scheduling the same name again makes a separate entry.
            std::function<void()> call = std::move(e.call);
            e.call = nullptr;
            e.dead = true;
            --e.host->scheduled_;
            Component* host = e.host;
            try {
                call();
            } catch (const ContentError& fault) {
                report_(*host, fault.what());
            }
        } else {
            Resume(e);
        }
    }
    inPhase_ = false;
    Compact();
}

void Scheduler::Compact() {
    // remove_if keeps the survivors in order, which the binary search in Find depends on.
    auto alive = std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::unique_ptr<Entry>& e) { return e->dead; });
    entries_.erase(alive, entries_.end());
}
