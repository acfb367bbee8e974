// A private X session for real-window tests: its own Xvfb on a free display,
// optionally a light window manager, the program under test, and a person's
// hands and eyes through xdotool and screenshots. Everything it starts is
// stopped when it goes away, also when a test fails half way.
//
//   XSession session({QSize(1024, 768), true});   // screen size, openbox
//   QVERIFY(session.start());
//   QVERIFY(session.launch(QStringLiteral(RECKONING_BOARD_PATH)));
//   QVERIFY(session.waitForWindow());
//   session.click(session.toRoot(QPoint(600, 200)));
//   QVERIFY(session.waitForExit());
#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class XSession {
public:
    struct Options {
        QSize screen{1280, 1024};
        bool windowManager = false; // openbox
    };

    explicit XSession(const Options &options);
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Starts the X server (and the window manager) and waits until they are
    // ready. On false, error() says why.
    bool start();
    QString error() const { return m_error; }
    QString display() const { return m_display; }

    // Starts the program on this display with a clean environment (no D-Bus
    // session, no Wayland, no QT_QPA_PLATFORM).
    bool launch(const QString &program);
    // The program's visible top-level window; 0 if none shows within the time.
    quint64 waitForWindow(int timeoutMs = 45000);
    quint64 window() const { return m_window; }
    // How many windows of the program are shown: its main window, and one
    // more while a drop-down list is open.
    int visibleWindowCount() const;
    // The window's place and size in root coordinates (its client area).
    QRect windowGeometry() const;
    // Maps a point of the window to the root.
    QPoint toRoot(const QPoint &windowPos) const { return windowGeometry().topLeft() + windowPos; }

    // Input as a person gives it, in root coordinates.
    bool mouseMove(const QPoint &pos) const;
    bool click(const QPoint &pos, int button = 1) const;
    // Presses at from, moves to to in a few steps, releases there.
    bool drag(const QPoint &from, const QPoint &to, int button = 1) const;
    bool key(const QString &keysym) const;
    // Waits until the program's window has the keyboard focus.
    bool waitForFocus(int timeoutMs = 20000) const; // xdotool key names: "Escape", "ctrl+w"
    // Whether the window system finds the program's window (or the window
    // manager's frame round it) under the pointer after moving it to pos.
    bool windowIsAt(const QPoint &pos) const;

    // The whole screen.
    QImage screenshot() const;

    // Waits for the program to end; false if it still runs after the time.
    bool waitForExit(int timeoutMs = 10000);
    bool programRunning() const;
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;
    // What the program wrote to stderr (for failure messages).
    QByteArray programErrors() const;
    // For a program that shows no window: its stderr, the server's window
    // tree and, if it still runs, where each of its threads waits, what it
    // has open and what it started.
    QByteArray noWindowReport() const;

    // Runs a tool on this display; its stdout (and with MergedChannels its
    // stderr) goes to out.
    bool run(const QString &tool, const QStringList &arguments, QByteArray *out = nullptr, int timeoutMs = 10000,
             QProcess::ProcessChannelMode channels = QProcess::SeparateChannels) const;

private:
    QProcessEnvironment toolEnvironment() const;
    bool startWindowManager();
    QList<quint64> visibleWindows() const;
    quint64 topLevelOf(quint64 window) const;
    void stop(std::unique_ptr<QProcess> &process);

    Options m_options;
    QString m_error;
    QString m_display;
    QTemporaryDir m_runtimeDir;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    std::unique_ptr<QProcess> m_program;
    quint64 m_window = 0;
};
