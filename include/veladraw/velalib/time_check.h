#pragma once

#include <chrono>

namespace vela {

// A stopwatch that changes of the system time do not disturb.
class STimeCheck {
public:
    // Runs from now on unless `start` is 0.
    explicit STimeCheck(int start = 1) {
        if (start)
            Start();
    }

    // Begins again from zero.
    void Start() {
        started_ = Clock::now();
        running_ = true;
    }
    void Stop() {
        elapsed_ = Elapsed();
        running_ = false;
    }
    // In seconds.
    double Elapsed() const {
        return running_ ? std::chrono::duration<double>(Clock::now() - started_).count() : elapsed_;
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point started_;
    double elapsed_ = 0.0;
    bool running_ = false;
};

}  // namespace vela
