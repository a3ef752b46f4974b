/*
 * Runs a second thread that waits for the destructor to report the loop finished, and steps in
 * when the limit passes first. The flags are shared under the mutex until the join.
 */
#include "LoopWatchdog.h"
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

// The thread is the last member declared, so everything Watch uses exists before it starts.
LoopWatchdog::LoopWatchdog(std::string what, std::chrono::milliseconds limit, std::function<void()> stop)
    : what_(std::move(what)), limit_(limit), stop_(std::move(stop)), thread_([this] { Watch(); })
{
}

LoopWatchdog::~LoopWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    thread_.join();
    if (expired_)
        ADD_FAILURE() << what_ << " still ran after " << limit_.count() << " ms and was stopped from outside";
}

void LoopWatchdog::Watch()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (done_.wait_for(lock, limit_, [this] { return finished_; }))
        return;
    expired_ = true;
    // Runs with the mutex held, so it must not wait for the destructor.
    stop_();
    // The stop request may itself be what the fault ignores.
    if (done_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; }))
        return;
    std::fprintf(stderr, "%s still ran after %lld ms and did not stop when asked; ending the test\n", what_.c_str(),
                 static_cast<long long>(limit_.count()) + 5000);
    std::fflush(stderr);
    std::_Exit(1);
}
