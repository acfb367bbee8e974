// The run time behind runtime.h, on Qt 6 Widgets.
#include "runtime.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QMetaMethod>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

#include "board_window.h"
#include "control_loader.h"
#include "drop_list.h"
#include "fonts.h"
#include "resources.h"

namespace {

constexpr const char *kDescriptionPath = ":/board/window.ui";

struct Runtime {
    QApplication *app = nullptr;
    QByteArray description;
    QPointer<BoardWindow> window;
    QHash<QByteArray, QPointer<QObject>> controls;
    void (*cleanup)() = nullptr;
    bool cleanedUp = false;
};

Runtime &rt()
{
    static Runtime runtime;
    return runtime;
}

void runCleanup()
{
    Runtime &r = rt();
    if (r.cleanedUp)
        return;
    r.cleanedUp = true;
    if (r.cleanup)
        r.cleanup();
}

// Chooses the display the window opens on. A frameless window cannot place
// itself on Qt's Wayland backend, so on a Wayland desktop the window goes to
// the X server beside it (XWayland) whenever there is one. Without any
// display Qt would abort with a long message; say it in one line instead.
void chooseDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (x11 && (platform.isEmpty() || platform.startsWith("wayland"))) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
    if (platform.isEmpty() && !x11 && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "reckoning-board: no display to open the window on (DISPLAY is not set)\n");
        std::exit(1);
    }
}

// Repaints reach the X server inside the request, not through shared
// memory. With shared memory Qt makes a round trip to the server before it
// paints again where it flushed last, and every step of a walk paints a
// palace label twice in the same place; copying so small a repaint costs
// less than that wait.
void sendRepaintsInline()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

QObject *findControl(const char *name)
{
    const QPointer<QObject> control = rt().controls.value(QByteArray(name));
    if (!control)
        qWarning("reckoning-board: no control named %s", name);
    return control.data();
}

bool hasProperty(QObject *control, const char *property)
{
    if (control->metaObject()->indexOfProperty(property) >= 0)
        return true;
    qWarning("reckoning-board: %s has no property %s", qPrintable(control->objectName()), property);
    return false;
}

void setControlProperty(const char *controlName, const char *property, const QVariant &value)
{
    if (QObject *control = findControl(controlName); control && hasProperty(control, property))
        control->setProperty(property, value);
}

// Calls one board routine when its control raises the bound event.
class EventRelay : public QObject {
    Q_OBJECT
public:
    EventRelay(QObject *control, const EventBinding &binding)
        : QObject(control), m_handler(binding.handler), m_pointerHandler(binding.pointerHandler)
    {
    }
public Q_SLOTS:
    void relay() { m_handler(); }
    void relayPointer(int x, int y) { m_pointerHandler(x, y); }

private:
    EventHandler m_handler;
    PointerEventHandler m_pointerHandler;
};

void bindEvent(QObject *control, const EventBinding &binding)
{
    const QMetaObject *meta = control->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal || signal.name() != binding.event)
            continue;
        auto *relay = new EventRelay(control, binding);
        relay->setObjectName(QString::fromUtf8(binding.event));
        const char *slot = binding.pointerHandler ? "relayPointer(int,int)" : "relay()";
        const QMetaMethod target = relay->metaObject()->method(relay->metaObject()->indexOfSlot(slot));
        if (!QObject::connect(control, signal, relay, target))
            qWarning("reckoning-board: cannot bind %s of %s", binding.event, binding.control);
        return;
    }
    qWarning("reckoning-board: %s has no event %s", binding.control, binding.event);
}

} // namespace

void InitRuntime()
{
    Runtime &r = rt();
    std::atexit(runCleanup);
    if (!QCoreApplication::instance()) {
        chooseDisplay();
        sendRepaintsInline();
        static int argc = 1;
        static char arg0[] = "reckoning-board";
        static char *argv[] = {arg0, nullptr};
        r.app = new QApplication(argc, argv);
    }
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    mapFontFamilies();

    // Read in place: the description is constant data of the program.
    r.description = resourceInPlace(QString::fromLatin1(kDescriptionPath));
    if (r.description.isEmpty()) {
        std::fprintf(stderr, "reckoning-board: the window description %s is missing\n", kDescriptionPath);
        std::exit(1);
    }
}

void RegisterGlobalCleanup(void (*cleanup)())
{
    rt().cleanup = cleanup;
}

void LoadStartWindow(const char *window, const EventBinding *bindings, int count)
{
    Runtime &r = rt();
    QBuffer buffer(&r.description);
    buffer.open(QIODevice::ReadOnly);
    ControlLoader loader;
    QWidget *widget = loader.load(&buffer);
    auto *boardWindow = qobject_cast<BoardWindow *>(widget);
    if (!boardWindow || boardWindow->objectName() != QString::fromUtf8(window)) {
        std::fprintf(stderr, "reckoning-board: cannot create the window %s: %s\n", window,
                     qPrintable(loader.errorString()));
        std::exit(1);
    }
    r.window = boardWindow;
    r.controls.clear();
    r.controls.insert(QByteArray(window), boardWindow);
    const QList<QWidget *> children = boardWindow->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        r.controls.insert(child->objectName().toUtf8(), child);
    // The description lists the controls top first; Qt stacks later siblings
    // above earlier ones, so raise them from the bottom up.
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        (*it)->raise();

    for (int i = 0; i < count; ++i) {
        if (QObject *control = findControl(bindings[i].control))
            bindEvent(control, bindings[i]);
    }
    Q_EMIT boardWindow->Created();
    boardWindow->centreOnPrimaryScreen();
    boardWindow->show();
    // Nothing has looked a font up yet: the first paint does. The font
    // database is read here, while the X server maps the window, and the
    // first paint finds every family by its name.
    nameInstalledFamilies();
}

void RunMessageLoop()
{
    QApplication::exec();
}

void ExitProgram(int code)
{
    runCleanup();
    std::fflush(nullptr);
    // End here, from whatever depth of nested waits: unwinding through the
    // handlers that are waiting would run the rest of their work.
    std::_Exit(code);
}

void WriteProperty(const char *control, const char *property, int value)
{
    setControlProperty(control, property, value);
}

void WriteProperty(const char *control, const char *property, const char *text)
{
    setControlProperty(control, property, QString::fromUtf8(text));
}

void WriteProperty(const char *control, const char *property, PictureBytes picture)
{
    // The bytes stay where they are; the control only reads them.
    setControlProperty(control, property,
                       QByteArray::fromRawData(reinterpret_cast<const char *>(picture.data), qsizetype(picture.size)));
}

int ReadProperty(const char *control, const char *property)
{
    QObject *object = findControl(control);
    if (!object || !hasProperty(object, property))
        return 0;
    return object->property(property).toInt();
}

int AddItem(const char *list, const char *text)
{
    auto *box = qobject_cast<DropList *>(findControl(list));
    return box ? box->addListItem(QString::fromUtf8(text)) : 0;
}

PictureBytes BuiltInPicture(const char *name)
{
    // Only bytes that stay where they are may be handed out.
    const QByteArray bytes = resourceInPlace(QString::fromUtf8(name));
    if (bytes.isEmpty())
        return {nullptr, 0};
    return {reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size())};
}

#include "runtime.moc"
