// The frame: paints the face picture over the whole window, inset by one
// pixel, and carries the window's control buttons.
#pragma once

#include <QImage>
#include <QWidget>

class SkinFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString BackgroundPicture READ backgroundPicture WRITE setBackgroundPicture)

public:
    explicit SkinFrame(QWidget *parent = nullptr);

    QString backgroundPicture() const { return m_resource; }
    void setBackgroundPicture(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QImage m_face;
};
