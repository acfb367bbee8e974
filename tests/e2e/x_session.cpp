#include "x_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 50;

// Children die with the test process, even when it is killed.
void dieWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QMap<QString, QString> shellValues(const QByteArray &text)
{
    QMap<QString, QString> values;
    for (const QByteArray &line : text.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
    }
    return values;
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("(unreadable)");
}

// Where the stderr of the program and of the X server is kept.
const QString kProgramErrors = QStringLiteral("program.stderr");
const QString kServerErrors = QStringLiteral("xvfb.stderr");

} // namespace

XSession::XSession(const Options &options) : m_options(options) {}

XSession::XSession() : XSession(Options{}) {}

XSession::~XSession()
{
    stop(m_program);
    stop(m_windowManager);
    stop(m_server);
}

void XSession::stop(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(2000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
    process.reset();
}

bool XSession::start()
{
    if (!m_runtimeDir.isValid()) {
        m_error = QStringLiteral("cannot make a runtime folder");
        return false;
    }
    m_server = std::make_unique<QProcess>();
    dieWithParent(*m_server);
    // Its warnings go to a file: nothing drains a pipe while a test waits.
    m_server->setStandardErrorFile(m_runtimeDir.filePath(kServerErrors));
    // -displayfd: the server picks a free display itself and names it once
    // it accepts connections, so parallel tests never collide.
    // -noreset: by default the server resets when its last client leaves,
    // and it drops a client that connects meanwhile. A tool that looked at
    // the bare screen just before the program starts would make the
    // program's own connection fail now and then.
    const QString screen = QStringLiteral("%1x%2x24").arg(m_options.screen.width()).arg(m_options.screen.height());
    m_server->start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                     QStringLiteral("-screen"), QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")});
    if (!m_server->waitForStarted(5000)) {
        m_error = QStringLiteral("cannot start Xvfb: ") + m_server->errorString();
        return false;
    }
    QByteArray number;
    const QDeadlineTimer deadline(10000);
    while (!number.contains('\n') && !deadline.hasExpired()) {
        m_server->waitForReadyRead(int(deadline.remainingTime()));
        number += m_server->readAllStandardOutput();
        if (m_server->state() == QProcess::NotRunning)
            break;
    }
    if (!number.contains('\n')) {
        m_error = QStringLiteral("Xvfb did not start: ")
                  + QString::fromLocal8Bit(fileText(m_runtimeDir.filePath(kServerErrors)));
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return !m_options.windowManager || startWindowManager();
}

bool XSession::startWindowManager()
{
    m_windowManager = std::make_unique<QProcess>();
    dieWithParent(*m_windowManager);
    m_windowManager->setProcessEnvironment(toolEnvironment());
    m_windowManager->setStandardOutputFile(QProcess::nullDevice());
    m_windowManager->setStandardErrorFile(QProcess::nullDevice());
    m_windowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager->waitForStarted(5000)) {
        m_error = QStringLiteral("cannot start openbox (is the package installed?): ") + m_windowManager->errorString();
        return false;
    }
    // Ready once it announces itself on the root window.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QByteArray out;
        if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &out)
            && out.contains("window id"))
            return true;
        QThread::msleep(kPollMs);
    }
    m_error = QStringLiteral("openbox did not take the screen");
    return false;
}

QProcessEnvironment XSession::toolEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY", "QT_QPA_PLATFORM",
                             "SESSION_MANAGER", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    return env;
}

bool XSession::run(const QString &tool, const QStringList &arguments, QByteArray *out, int timeoutMs,
                   QProcess::ProcessChannelMode channels) const
{
    QProcess process;
    dieWithParent(process);
    process.setProcessChannelMode(channels);
    process.setProcessEnvironment(toolEnvironment());
    process.start(tool, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    // Even from a tool stopped at its time: what it did say may help.
    if (out)
        *out = process.readAllStandardOutput();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool XSession::launch(const QString &program)
{
    m_program = std::make_unique<QProcess>();
    dieWithParent(*m_program);
    m_program->setProcessEnvironment(toolEnvironment());
    m_program->setStandardOutputFile(QProcess::nullDevice());
    // A file, not a pipe: nothing drains a pipe while a test waits, and a
    // full one would stop the program.
    m_program->setStandardErrorFile(m_runtimeDir.filePath(kProgramErrors));
    m_program->start(program, {});
    if (!m_program->waitForStarted(5000)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(program, m_program->errorString());
        return false;
    }
    return true;
}

QList<quint64> XSession::visibleWindows() const
{
    QList<quint64> windows;
    QByteArray out;
    // xdotool fails when it finds none.
    if (!m_program
        || !run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(m_program->processId())},
                &out))
        return windows;
    for (const QByteArray &line : out.trimmed().split('\n')) {
        if (const quint64 id = line.toULongLong())
            windows.append(id);
    }
    return windows;
}

int XSession::visibleWindowCount() const
{
    return int(visibleWindows().size());
}

quint64 XSession::waitForWindow(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // A program that ends at once ends the wait at once.
    while (!deadline.hasExpired() && programRunning()) {
        const QList<quint64> windows = visibleWindows();
        if (!windows.isEmpty()) {
            m_window = windows.constFirst();
            return m_window;
        }
        QThread::msleep(kPollMs);
    }
    return 0;
}

QRect XSession::windowGeometry() const
{
    QByteArray out;
    if (!m_window
        || !run(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(m_window)}, &out))
        return {};
    const auto values = shellValues(out);
    return QRect(values.value(QStringLiteral("X")).toInt(), values.value(QStringLiteral("Y")).toInt(),
                 values.value(QStringLiteral("WIDTH")).toInt(), values.value(QStringLiteral("HEIGHT")).toInt());
}

bool XSession::mouseMove(const QPoint &pos) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(pos.x()), QString::number(pos.y())});
}

bool XSession::click(const QPoint &pos, int button) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(pos.x()),
                                           QString::number(pos.y()), QStringLiteral("click"), QString::number(button)});
}

bool XSession::drag(const QPoint &from, const QPoint &to, int button) const
{
    // Pauses as a hand makes them: a window manager's move loop begins only
    // after the program has handed the press over to it, which on a busy
    // machine (sanitizers, tests side by side) can take a good while.
    QStringList args{QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                     QStringLiteral("mousedown"), QString::number(button), QStringLiteral("sleep"),
                     QStringLiteral("1")};
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint p = from + (to - from) * i / kSteps;
        args << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
             << QStringLiteral("sleep") << QStringLiteral("0.05");
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup") << QString::number(button);
    return run(QStringLiteral("xdotool"), args);
}

bool XSession::key(const QString &keysym) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keysym});
}

bool XSession::waitForFocus(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QByteArray out;
        if (run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &out)
            && out.trimmed().toULongLong() == m_window)
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

bool XSession::windowIsAt(const QPoint &pos) const
{
    QByteArray out;
    if (!m_window
        || !run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(pos.x()),
                                            QString::number(pos.y()), QStringLiteral("getmouselocation"),
                                            QStringLiteral("--shell")},
                &out))
        return false;
    const quint64 under = shellValues(out).value(QStringLiteral("WINDOW")).toULongLong();
    return under == m_window || under == topLevelOf(m_window);
}

quint64 XSession::topLevelOf(quint64 window) const
{
    // Climb to the child of the root: a window manager's frame, or the
    // window itself where there is none.
    for (int depth = 0; depth < 8; ++depth) {
        QByteArray out;
        if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), QString::number(window)},
                 &out))
            return 0;
        quint64 root = 0;
        quint64 parent = 0;
        for (const QByteArray &line : out.split('\n')) {
            const QString t = QString::fromLatin1(line.trimmed());
            const quint64 id = t.section(QLatin1Char(' '), 3, 3).toULongLong(nullptr, 0);
            if (t.startsWith(QLatin1String("Root window id:")))
                root = id;
            else if (t.startsWith(QLatin1String("Parent window id:")))
                parent = id;
        }
        if (!parent || parent == root)
            return window;
        window = parent;
    }
    return 0;
}

QImage XSession::screenshot() const
{
    // Raw PPM: lossless like PNG, and far quicker to write and read, so
    // polling the screen keeps up with what it watches.
    QByteArray ppm;
    if (!run(QStringLiteral("import"),
             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"), QStringLiteral("8"),
              QStringLiteral("ppm:-")},
             &ppm))
        return {};
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

bool XSession::waitForExit(int timeoutMs)
{
    return m_program && (m_program->state() == QProcess::NotRunning || m_program->waitForFinished(timeoutMs));
}

bool XSession::programRunning() const
{
    if (!m_program)
        return false;
    // Without an event loop QProcess learns of the program's end only when
    // asked.
    m_program->waitForFinished(0);
    return m_program->state() != QProcess::NotRunning;
}

int XSession::exitCode() const
{
    return m_program ? m_program->exitCode() : -1;
}

QProcess::ExitStatus XSession::exitStatus() const
{
    return m_program ? m_program->exitStatus() : QProcess::CrashExit;
}

QByteArray XSession::programErrors() const
{
    QFile file(m_runtimeDir.filePath(kProgramErrors));
    return m_program && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// The fields of a /proc stat file after "pid (name)": the state, then the
// parent's pid, and so on. The name may hold spaces and brackets itself.
QList<QByteArray> statFields(const QString &path)
{
    const QByteArray stat = fileText(path);
    const int close = stat.lastIndexOf(')');
    return close < 0 ? QList<QByteArray>() : stat.mid(close + 2).split(' ');
}

// Each thread's state and the kernel function it sleeps in, and what the
// process has open: readable without a debugger, which a container may deny.
QByteArray processState(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    QByteArray text;
    const QStringList tasks = QDir(proc + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        const QString dir = proc + QStringLiteral("/task/") + task;
        text += task.toLatin1() + ' ' + fileText(dir + QStringLiteral("/comm")) + " state "
                + statFields(dir + QStringLiteral("/stat")).value(0, "?") + " wchan "
                + fileText(dir + QStringLiteral("/wchan")) + " syscall " + fileText(dir + QStringLiteral("/syscall"))
                + '\n';
    }
    text += "open files:\n";
    const QString fds = proc + QStringLiteral("/fd");
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // The link's own text: "socket:[…]" and "pipe:[…]" are no paths.
        char target[512];
        const ssize_t n = ::readlink(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), target,
                                     sizeof target);
        text += "  " + fd.toLatin1() + " -> " + QByteArray(target, n > 0 ? int(n) : 0) + '\n';
    }
    text += "children:\n";
    for (const QString &other : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (statFields(QStringLiteral("/proc/%1/stat").arg(other)).value(1).toLongLong() == pid) {
            const QByteArray command = fileText(QStringLiteral("/proc/%1/cmdline").arg(other)).replace('\0', ' ');
            text += "  " + other.toLatin1() + ' ' + command + '\n';
        }
    }
    return text;
}

} // namespace

QByteArray XSession::noWindowReport() const
{
    QByteArray report = "stderr:\n" + programErrors();
    QByteArray tree;
    run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, &tree);
    report += "\nwindows:\n" + tree;
    report += "\nX server's stderr:\n" + fileText(m_runtimeDir.filePath(kServerErrors));
    if (!programRunning()) {
        if (m_program)
            report += exitStatus() == QProcess::CrashExit
                ? QByteArray("\nthe program ended by a signal\n")
                : "\nthe program ended with code " + QByteArray::number(exitCode()) + '\n';
        return report;
    }
    report += "\nprocess:\n" + processState(m_program->processId());
    QByteArray threads;
    run(QStringLiteral("gdb"),
        {QStringLiteral("-q"), QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(m_program->processId()),
         QStringLiteral("-ex"), QStringLiteral("thread apply all bt 25")},
        &threads, 20000, QProcess::MergedChannels);
    return report + "\nthreads (gdb):\n" + threads;
}
