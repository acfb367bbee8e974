// Start-up of the board against a minimal Qt window, as whole processes on
// the X display this harness runs on:
//   - launch to the first painted frame (the first pixel of the window's
//     place on screen that differs from the empty screen),
//   - launch to exit when the harness clicks the window and presses Esc as
//     soon as it has painted,
//   - peak resident memory (VmHWM) just before the close.
// Runs are interleaved so both programs see the same machine.
//   startup_bench BOARD MINIMAL [runs]
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double paintMs = 0;
    double exitMs = 0;
    double peakMiB = 0;
};

double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

bool painted(QScreen *screen, const QRect &area, const QImage &empty)
{
    const QImage now = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    return now != empty;
}

Sample runOnce(const QString &program, QScreen *screen)
{
    const QRect geometry = screen->geometry();
    const QRect area((geometry.width() - 650) / 2, std::max(0, (geometry.height() - 891) / 2), 650,
                     std::min(891, geometry.height()));
    const QImage empty = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();

    Sample sample;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(5000))
        qFatal("cannot start %s", qPrintable(program));
    while (!painted(screen, area, empty)) {
        if (clock.elapsed() > 20000)
            qFatal("%s painted nothing in 20 s", qPrintable(program));
        QThread::usleep(500);
    }
    sample.paintMs = clock.nsecsElapsed() / 1e6;
    sample.peakMiB = peakMiB(process.processId());
    // A click makes the window active (there is no window manager to do it),
    // then Esc asks it to close. Both programs get the same two events; the
    // click lands on the board's "阴历" caption, which does nothing.
    const QPoint caption = area.topLeft() + QPoint(608, 570);
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(caption.x()), QString::number(caption.y()),
                       QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.05"),
                       QStringLiteral("key"), QStringLiteral("Escape")});
    if (!process.waitForFinished(10000))
        qFatal("%s did not close on Esc", qPrintable(program));
    sample.exitMs = clock.nsecsElapsed() / 1e6;
    return sample;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench BOARD MINIMAL [runs]\n");
        return 2;
    }
    const QString board = QString::fromLocal8Bit(argv[1]);
    const QString minimal = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 15;
    QScreen *screen = QGuiApplication::primaryScreen();

    std::vector<Sample> boardRuns, minimalRuns;
    runOnce(board, screen); // warm the caches for both
    runOnce(minimal, screen);
    for (int i = 0; i < runs; ++i) {
        boardRuns.push_back(runOnce(board, screen));
        minimalRuns.push_back(runOnce(minimal, screen));
    }
    auto column = [](const std::vector<Sample> &runs, double Sample::*field) {
        std::vector<double> v;
        for (const Sample &s : runs)
            v.push_back(s.*field);
        return median(v);
    };
    const double bp = column(boardRuns, &Sample::paintMs), mp = column(minimalRuns, &Sample::paintMs);
    const double be = column(boardRuns, &Sample::exitMs), me = column(minimalRuns, &Sample::exitMs);
    const double bm = column(boardRuns, &Sample::peakMiB), mm = column(minimalRuns, &Sample::peakMiB);
    std::printf("median of %d runs         board    minimal   ratio / difference\n", runs);
    std::printf("launch to first paint  %7.1f ms %7.1f ms   x %.2f\n", bp, mp, bp / mp);
    std::printf("launch to exit on Esc  %7.1f ms %7.1f ms   x %.2f\n", be, me, be / me);
    std::printf("peak resident memory   %7.1f MiB %6.1f MiB  + %.1f MiB\n", bm, mm, bm - mm);
    return 0;
}
