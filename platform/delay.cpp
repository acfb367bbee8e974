// Waiting while the window stays alive, and the clock the waits run on.
#include "runtime.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC, as the timerfd

// Wakes the event dispatcher at a point in time to the microsecond; Qt's
// timers round to whole milliseconds, which would make every step of a walk
// a millisecond or two longer than it should be.
class DeadlineAlarm {
public:
    explicit DeadlineAlarm(Clock::time_point deadline)
        : m_fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        if (m_fd < 0) {
            // Out of descriptors: a millisecond timer still bounds each pass.
            m_fallback.setSingleShot(true);
            m_fallback.setTimerType(Qt::PreciseTimer);
            m_fallback.start(int(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count()) + 1);
            return;
        }
        const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
        itimerspec when{};
        when.it_value.tv_sec = time_t(since / 1000000000);
        when.it_value.tv_nsec = long(since % 1000000000);
        timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &when, nullptr);
        m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [fd = m_fd] {
            std::uint64_t expirations;
            [[maybe_unused]] const ssize_t n = read(fd, &expirations, sizeof expirations);
        });
    }
    ~DeadlineAlarm()
    {
        delete m_notifier;
        if (m_fd >= 0)
            close(m_fd);
    }
    DeadlineAlarm(const DeadlineAlarm &) = delete;
    DeadlineAlarm &operator=(const DeadlineAlarm &) = delete;

private:
    int m_fd;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_fallback;
};

} // namespace

// The alarm goes off this long before the deadline. Waking from a sleep
// takes a tenth of a millisecond and more on a virtual or busy machine, and
// every step of a walk waits twice; the last moments are passes that do not
// sleep, so the wait ends at the first look at the clock past its deadline.
constexpr std::chrono::microseconds kWakeAhead(250);

void DelayWithEvents(int ms)
{
    if (ms <= 0)
        return;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    const Clock::time_point wake = deadline - kWakeAhead;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    {
        // Block until the next message or the alarm, whichever comes first:
        // nearly all of the wait is spent asleep.
        DeadlineAlarm alarm(wake);
        while (Clock::now() < wake)
            dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    while (Clock::now() < deadline)
        dispatcher->processEvents(QEventLoop::AllEvents);
    // A handler that ran past the deadline returns here; what it left
    // pending is dispatched before the wait ends.
    dispatcher->processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
}

std::int64_t TickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
}
