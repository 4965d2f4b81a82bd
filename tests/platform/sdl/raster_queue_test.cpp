#include "platform/sdl/raster_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

namespace {

// One worker held by a job until the test lets it go, so that everything pushed meanwhile waits
// and the order it then starts in is the queue's alone.
TEST(RasterQueue, UrgencyThenPushOrderAndAPromotedJobJumpsAhead) {
    RasterQueue queue(1);
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    std::promise<void> holding;
    queue.Push(1, [&] {
        holding.set_value();
        go.wait();
    });
    holding.get_future().wait();
    queue.Push(2, [] {}, 2);  // far
    queue.Push(3, [] {}, 2);  // far, to be promoted
    queue.Push(4, [] {}, 1);  // near
    queue.Push(5, [] {}, 0);  // on screen
    EXPECT_TRUE(queue.Promote(3, 0));
    EXPECT_FALSE(queue.Promote(3, 1));   // already as urgent
    EXPECT_FALSE(queue.Promote(1, 0));   // running
    EXPECT_FALSE(queue.Promote(99, 0));  // never pushed
    release.set_value();
    queue.WaitIdle();
    std::vector<uint64_t> order;
    queue.TakeFinished(order);
    EXPECT_EQ(order, (std::vector<uint64_t>{1, 5, 3, 4, 2}));
}

// With two workers, a less urgent job leaves the second to what is urgent: it starts only once the
// urgent job running has finished.
TEST(RasterQueue, ALessUrgentJobWaitsForTheUrgentOnesOnTwoWorkers) {
    RasterQueue queue(2);
    std::promise<void> release, holding;
    std::shared_future<void> go = release.get_future().share();
    std::atomic<bool> urgentDone{false}, sawUrgentDone{false};
    queue.Push(1, [&] {
        holding.set_value();
        go.wait();
        urgentDone = true;
    });
    holding.get_future().wait();
    queue.Push(2, [&] { sawUrgentDone = urgentDone.load(); }, 1);
    release.set_value();
    queue.WaitIdle();
    EXPECT_TRUE(sawUrgentDone);
}

}  // namespace
