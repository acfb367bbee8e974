// The program's start and end as the board runs them.
#include <QtTest>

#include "board.h"
#include "names.h"
#include "recording_platform.h"

class TestLifetime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { rec::reset(); }

    // Start: the run time, the empty initialisation, the clean-up, the
    // window (whose creation fills the lists), the loop, and 0.
    void programStartRunsItsSixSteps()
    {
        chosenMonth = 5;
        QCOMPARE(ProgramStart(), 0);
        QStringList kinds;
        for (const rec::Op &op : rec::log()) {
            if (kinds.isEmpty() || kinds.last() != QString::fromStdString(op.kind))
                kinds << QString::fromStdString(op.kind);
        }
        QCOMPARE(kinds, QStringList({"init", "load", "add", "loop"}));
        QCOMPARE(rec::ops("load").front().control, std::string(names::kWindow));
        QCOMPARE(rec::ops("add").size(), size_t(107));
        QCOMPARE(chosenMonth, 0);
    }

    // End: the window going away ends the process with 0 after the clean-up.
    void windowDestroyedExitsWithZero()
    {
        ProgramStart();
        rec::clearLog();
        try {
            rec::raise(names::kWindow, names::kWillBeDestroyed);
            QFAIL("the program went on after its window was destroyed");
        } catch (const rec::ProgramExit &exit) {
            QCOMPARE(exit.code, 0);
        }
        QCOMPARE(rec::log().size(), size_t(2));
        QCOMPARE(rec::log()[0].kind, std::string("cleanup"));
        QCOMPARE(rec::log()[1].kind, std::string("exit"));
    }
};

QTEST_APPLESS_MAIN(TestLifetime)
#include "tst_lifetime.moc"
