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
QWidget *make(QWidget *parent, const QString &name)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}
} // namespace

detail::WithoutDesignerPlugins::WithoutDesignerPlugins() : libraryPaths(QCoreApplication::libraryPaths())
{
    QCoreApplication::setLibraryPaths({});
}

ControlLoader::ControlLoader(QObject *parent) : QUiLoader(parent)
{
    QCoreApplication::setLibraryPaths(libraryPaths);
}

QWidget *ControlLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    if (className == QLatin1String("BoardWindow"))
        return make<BoardWindow>(parent, name);
    if (className == QLatin1String("SkinFrame"))
        return make<SkinFrame>(parent, name);
    if (className == QLatin1String("GlowLabel"))
        return make<GlowLabel>(parent, name);
    if (className == QLatin1String("PictureBox"))
        return make<PictureBox>(parent, name);
    if (className == QLatin1String("PictureButton"))
        return make<PictureButton>(parent, name);
    if (className == QLatin1String("DropList"))
        return make<DropList>(parent, name);
    if (className == QLatin1String("TimerControl"))
        return make<TimerControl>(parent, name);
    return QUiLoader::createWidget(className, parent, name);
}
