/*
 * Counts failed comparisons in one shared object and turns the count into a wait. A caller runs
 * beforeComparison, compares, then reports through recordResult.
 */
#include "shell/AttemptThrottle.h"

#include <QEventLoop>
#include <QTimer>

namespace shell {

namespace {

void waitKeepingWindowsPainted(std::chrono::milliseconds delay) {
    QEventLoop loop;
    QTimer::singleShot(delay, &loop, &QEventLoop::quit);
    // Keys and clicks wait until the answer is given; painting and timers go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

AttemptThrottle::AttemptThrottle() : waiter_(waitKeepingWindowsPainted) {}

AttemptThrottle& AttemptThrottle::instance() {
    static AttemptThrottle throttle;
    return throttle;
}

std::chrono::milliseconds AttemptThrottle::currentDelay() const {
    if (failures_ < freeFailures)
        return std::chrono::milliseconds{0};
    std::chrono::milliseconds delay = firstDelay;
    // Three failures give 1 s, four give 2 s, and eight reach 32 s, which is cut to 30 s. Stopping
    // at the maximum also keeps the doubling from overflowing at a high count.
    for (int i = freeFailures; i < failures_ && delay < maximumDelay; ++i)
        delay *= 2;
    return std::min(delay, maximumDelay);
}

void AttemptThrottle::beforeComparison() {
    const auto delay = currentDelay();
    if (delay.count() > 0)
        waiter_(delay);
}

void AttemptThrottle::recordResult(bool matched) {
    if (matched)
        failures_ = 0;
    else
        ++failures_;
}

void AttemptThrottle::setWaiter(Waiter waiter) {
    // An empty function brings back the default wait, so waiter_ stays callable.
    waiter_ = waiter ? std::move(waiter) : Waiter(waitKeepingWindowsPainted);
}

} // namespace shell
