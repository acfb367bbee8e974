// The timer control: raises Tick every Period milliseconds; Period 0 stops it.
// A hidden widget so that the window description can hold it like any control.
#pragma once

#include <QTimer>
#include <QWidget>

class TimerControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Period READ period WRITE setPeriod)

public:
    explicit TimerControl(QWidget *parent = nullptr);

    int period() const { return m_period; }
    // A different value restarts the timer (first Tick one period later);
    // the current value changes nothing; 0 or less stops it.
    void setPeriod(int ms);

Q_SIGNALS:
    void Tick();

private:
    QTimer m_timer;
    int m_period = 0;
};
