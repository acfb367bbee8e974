// The run time's operations that no control test reaches: how the program
// ends (in a child process, as it really ends) and built-in pictures read
// in place.
#include <QProcess>
#include <QResource>
#include <QtTest>

#include "runtime.h"

class TestRuntime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ending_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("exit inside two nested waits")
            << QStringLiteral("exit-in-nested-wait") << 0 << QByteArray("exiting\nsecond clean-up\n");
        QTest::newRow("exit with another code") << QStringLiteral("exit-with-3") << 3
                                                << QByteArray("exiting\nsecond clean-up\n");
        QTest::newRow("return from main") << QStringLiteral("return-normally") << 0
                                          << QByteArray("returning\nsecond clean-up\n");
    }

    // The clean-up registered last runs exactly once, whichever way the
    // program ends, and nothing after ExitProgram runs: no wait goes on.
    void ending()
    {
        QFETCH(QString, mode);
        QFETCH(int, code);
        QFETCH(QByteArray, output);
        QProcess probe;
        probe.start(QStringLiteral(RUNTIME_PROBE_PATH), {mode});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), code);
        QCOMPARE(probe.readAllStandardOutput(), output);
    }

    void builtInPictureIsReadInPlace()
    {
        const QResource resource(QStringLiteral(":/pictures/seal-1.png"));
        QVERIFY(resource.isValid());
        const PictureBytes picture = BuiltInPicture(":/pictures/seal-1.png");
        QCOMPARE(static_cast<const void *>(picture.data), static_cast<const void *>(resource.data()));
        QCOMPARE(qint64(picture.size), resource.size());
    }

    void unknownBuiltInPictureIsEmpty()
    {
        const PictureBytes picture = BuiltInPicture(":/pictures/no-such-picture.png");
        QVERIFY(!picture.data);
        QCOMPARE(picture.size, std::size_t(0));
    }
};

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
