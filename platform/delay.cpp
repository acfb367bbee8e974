// Waiting while the window stays alive, and the clock the waits run on.
#include "runtime.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <chrono>

void DelayWithEvents(int ms)
{
    if (ms <= 0)
        return;
    const std::int64_t deadline = TickCount() + ms;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // The wake-up timer bounds each blocking pass, so the wait sleeps until
    // the next message or the deadline instead of spinning.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (std::int64_t now = TickCount(); now <= deadline; now = TickCount()) {
        wake.start(int(deadline - now + 1));
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // A handler that ran past the deadline returns here; what it left
    // pending is dispatched before the wait ends.
    dispatcher->processEvents(QEventLoop::AllEvents);
}

std::int64_t TickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
