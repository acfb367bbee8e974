/*
 * Raises Tick from a precise QTimer every Period milliseconds, inside a widget that is never shown
 * on screen.
 */
#include "timer_control.h"

TimerControl::TimerControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimerControl::Tick);
}

void TimerControl::setPeriod(int ms)
{
    if (ms == m_period)
        return;
    m_period = ms;
    // Stopping first makes a new period count from now.
    m_timer.stop();
    if (ms > 0)
        m_timer.start(ms);
}
