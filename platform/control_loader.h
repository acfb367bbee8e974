// Builds the window description's controls from our own classes.
#pragma once

#include <QStringList>
#include <QUiLoader>

namespace detail {
// Hides the plugin folders from QUiLoader while it is made: it would load
// every Qt Designer plugin it finds there (and the libraries they pull in),
// and the description uses none of them.
struct WithoutDesignerPlugins {
    WithoutDesignerPlugins();
    QStringList libraryPaths;
};
} // namespace detail

class ControlLoader : private detail::WithoutDesignerPlugins, public QUiLoader {
public:
    explicit ControlLoader(QObject *parent = nullptr);
    QWidget *createWidget(const QString &className, QWidget *parent = nullptr,
                          const QString &name = QString()) override;
};
