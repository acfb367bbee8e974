/*
 * Builds the window description's own control classes from the table kControlClasses and leaves
 * every other class to QUiLoader. The WithoutDesignerPlugins base comes first in the base list, so
 * it is built before QUiLoader: it saves the library paths and empties them, QUiLoader is made
 * with no plugin folders, and the constructor then puts the paths back.
 */
#include "control_loader.h"

#include <QCoreApplication>

#include "board_window.h"
#include "drop_list.h"
#include "glow_label.h"
#include "picture_box.h"
#include "picture_button.h"
#include "skin_frame.h"
#include "timer_control.h"

namespace {

template <typename T>
QWidget *make(QWidget *parent)
{
    return new T(parent);
}

// The description's classes that are ours, and how each is built.
struct ControlClass {
    const char *name;
    QWidget *(*make)(QWidget *parent);
};
constexpr ControlClass kControlClasses[] = {
    {"BoardWindow", make<BoardWindow>}, {"SkinFrame", make<SkinFrame>},       {"GlowLabel", make<GlowLabel>},
    {"PictureBox", make<PictureBox>},   {"PictureButton", make<PictureButton>}, {"DropList", make<DropList>},
    {"TimerControl", make<TimerControl>},
};

} // namespace

detail::WithoutDesignerPlugins::WithoutDesignerPlugins() : libraryPaths(QCoreApplication::libraryPaths())
{
    QCoreApplication::setLibraryPaths({});
}

ControlLoader::ControlLoader(QObject *parent) : QUiLoader(parent)
{
    // QUiLoader is already built here, so restoring the saved paths only affects later plugin
    // loading, not this loader.
    QCoreApplication::setLibraryPaths(libraryPaths);
}

QWidget *ControlLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    for (const ControlClass &control : kControlClasses) {
        if (className == QLatin1String(control.name)) {
            QWidget *widget = control.make(parent);
            widget->setObjectName(name);
            return widget;
        }
    }
    // Names not in the table, such as Qt's own widget classes, fall through to the standard
    // loader.
    return QUiLoader::createWidget(className, parent, name);
}
