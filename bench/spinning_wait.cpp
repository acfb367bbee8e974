// The yardstick for CPU use during a walk: a wait that dispatches pending
// messages and tests the clock over and over without ever sleeping. Linked
// in place of the real wait in the benchmark's copy of the program.
#include "runtime.h"

#include <QCoreApplication>

#include <chrono>

void DelayWithEvents(int ms)
{
    if (ms <= 0)
        return;
    const std::int64_t deadline = TickCount() + ms;
    while (TickCount() <= deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::int64_t TickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
