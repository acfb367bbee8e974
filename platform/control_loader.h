// Builds the window description's controls from our own classes.
#pragma once

#include <QUiLoader>

class ControlLoader : public QUiLoader {
public:
    using QUiLoader::QUiLoader;
    QWidget *createWidget(const QString &className, QWidget *parent = nullptr,
                          const QString &name = QString()) override;
};
