#pragma once

#include <chrono>
#include <functional>

namespace shell {

// Slows guessing of passwords and codes typed outside the sign-in: after a few failed
// comparisons in a run, each further comparison first waits, twice as long each time and
// at most 30 s. A match starts the count again. One for the run.
class AttemptThrottle {
public:
    using Waiter = std::function<void(std::chrono::milliseconds)>;

    static AttemptThrottle& instance();

    // Waits as long as the failures so far require; the window stays painted meanwhile.
    void beforeComparison();
    void recordResult(bool matched);

    std::chrono::milliseconds currentDelay() const;

    // Tests replace the wait and start from no failures.
    void setWaiter(Waiter waiter);
    void reset() { failures_ = 0; }

    static constexpr int freeFailures = 3;
    static constexpr std::chrono::milliseconds firstDelay{1000};
    static constexpr std::chrono::milliseconds maximumDelay{30000};

private:
    AttemptThrottle();

    int failures_ = 0;
    Waiter waiter_;
};

} // namespace shell
