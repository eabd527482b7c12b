#pragma once
// The longest stall of the GUI event loop during an action: a timer of zero
// interval fires each time the loop comes round, and the largest gap between
// two of its timeouts is how long the window could not answer the user.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace tintory::bench {

class EventLoopStallProbe {
public:
    EventLoopStallProbe() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }

    void start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }

    // The longest gap since start(), in seconds, counting the one still open.
    double stop() {
        tick();
        timer_.stop();
        return double(longest_) / 1e9;
    }

private:
    void tick() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// Runs `action` as the event loop would (a click's handler), then lets the
// loop run until `shown` holds (or 60 s have passed) and for a moment after,
// so that what the result's showing queued is counted too. Returns the
// longest stall in seconds.
inline double LongestStall(
    const std::function<void()>& action, const std::function<bool()>& shown = [] { return true; }) {
    EventLoopStallProbe probe;
    probe.start();
    bool done = false;
    QTimer::singleShot(0, [&] {
        action();
        done = true;
    });
    QElapsedTimer waited;
    waited.start();
    while ((!done || !shown()) && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return probe.stop();
}

} // namespace tintory::bench
