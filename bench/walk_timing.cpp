// How long palaces stay lit and how long a whole walk takes, in the real
// board on the real controls and display. Every repaint of a palace label is
// stamped with the time and the caption it shows; a palace is lit from the
// paint that shows its branch to the paint that clears it. Last, single
// caption and seal picture writes are timed.
//   walk_timing [month day hour]...   (default: 1 1 1 and 12 31 12)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "board.h"
#include "glow_label.h"
#include "names.h"
#include "runtime.h"
#include "tables/palace_names.h"
#include "tables/seal_pictures.h"

namespace {

struct Stamp {
    qint64 ns;
    int palace;
    bool lit;
};

class PaintClock : public QObject {
public:
    QElapsedTimer clock;
    std::vector<Stamp> stamps;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *label = static_cast<GlowLabel *>(watched);
            stamps.push_back({clock.nsecsElapsed(), label->property("palace").toInt(), !label->caption().isEmpty()});
        }
        return false;
    }
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

void measure(PaintClock &paints, int month, int day, int hour)
{
    // Clear what the last reading left lit before the clock starts, so its
    // mark cannot pass for a lit span of this walk.
    ResetBoard();
    QCoreApplication::processEvents();
    paints.stamps.clear();
    chosenMonth = month;
    chosenDay = day;
    chosenHour = hour;
    const double cpuBefore = cpuSeconds();
    paints.clock.start();
    StartButtonClicked();
    const double wallSeconds = paints.clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;

    // Lit spans: from a paint showing a branch to the next paint of that
    // label showing nothing. The marked palace stays lit and is left out.
    // Dark gaps: from a palace going dark to the next one lighting up.
    std::vector<double> lit, dark;
    std::vector<qint64> since(13, -1);
    qint64 darkSince = -1, firstLit = -1, lastDark = 0;
    for (const Stamp &s : paints.stamps) {
        if (s.lit && since[s.palace] < 0) {
            since[s.palace] = s.ns;
            if (firstLit < 0)
                firstLit = s.ns;
            if (darkSince >= 0)
                dark.push_back((s.ns - darkSince) / 1e6);
            darkSince = -1;
        } else if (!s.lit && since[s.palace] >= 0) {
            lit.push_back((s.ns - since[s.palace]) / 1e6);
            since[s.palace] = -1;
            darkSince = lastDark = s.ns;
        }
    }
    dark.pop_back(); // the last one is the mark lighting the stopping palace again
    std::printf("  before the first palace %.1f ms; dark gaps median %.1f max %.1f ms; after the last %.1f ms\n",
                firstLit / 1e6, percentile(dark, 0.5), percentile(dark, 1), wallSeconds * 1000 - lastDark / 1e6);
    const int steps = int(lit.size());
    const double nominal = 250.0 * steps - 50;
    std::printf("walk %2d %2d %2d: %2d palaces lit; lit ms min %.1f median %.1f p90 %.1f max %.1f; "
                "walk %.0f ms against %.0f nominal (%+.2f %%); CPU %.1f %% of a core\n",
                month, day, hour, steps, percentile(lit, 0), percentile(lit, 0.5), percentile(lit, 0.9),
                percentile(lit, 1), wallSeconds * 1000, nominal, (wallSeconds * 1000 / nominal - 1) * 100,
                cpu / wallSeconds * 100);
}

// What single writes cost, from the call to its return (what they show is
// on screen by then): a palace label lit and darkened again and again, and
// the seal box given each seal picture and emptied, with short waits between
// as in a walk.
void measureWrites()
{
    QElapsedTimer clock;
    const auto timed = [&clock](auto write) {
        clock.start();
        write();
        const double ms = clock.nsecsElapsed() / 1e6;
        DelayWithEvents(20);
        return ms;
    };
    std::vector<double> lit, dark, seal, sealCpu;
    for (int i = 0; i < 40; ++i) {
        const char *label = names::kPalaceLabels[i % 12];
        lit.push_back(timed([&] { WriteProperty(label, names::kCaption, PalaceNames[i % 12]); }));
        dark.push_back(timed([&] { WriteProperty(label, names::kCaption, ""); }));
    }
    // Each seal in turn, so that none is the one the box showed last.
    for (int i = 0; i < 9; ++i) {
        const double cpuBefore = cpuSeconds();
        seal.push_back(timed([&] { WriteProperty(names::kSealBox, names::kPicture, BuiltInPicture(SealPictures[i % 3])); }));
        sealCpu.push_back((cpuSeconds() - cpuBefore) * 1000);
        timed([] { WriteProperty(names::kSealBox, names::kPicture, PictureBytes{nullptr, 0}); });
    }
    std::printf("writes: palace lit median %.2f p90 %.2f ms, dark median %.2f p90 %.2f ms; "
                "seal picture median %.1f max %.1f ms, CPU median %.1f ms\n",
                percentile(lit, 0.5), percentile(lit, 0.9), percentile(dark, 0.5), percentile(dark, 0.9),
                percentile(seal, 0.5), percentile(seal, 1), percentile(sealCpu, 0.5));
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<int> walks;
    for (int i = 1; i < argc; ++i)
        walks.push_back(atoi(argv[i]));
    if (walks.size() < 3)
        walks = {1, 1, 1, 12, 31, 12};

    InitRuntime();
    LoadStartWindow(names::kWindow, BoundEvents, BoundEventCount);
    PaintClock paints;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (int k = 1; k <= 12; ++k) {
            if (auto *label = top->findChild<GlowLabel *>(QString::fromUtf8(names::kPalaceLabels[k - 1]))) {
                label->setProperty("palace", k);
                label->installEventFilter(&paints);
            }
        }
    }
    // Let the window settle on screen first.
    QTimer::singleShot(500, [&] {
        for (size_t i = 0; i + 2 < walks.size(); i += 3)
            measure(paints, walks[i], walks[i + 1], walks[i + 2]);
        measureWrites();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
