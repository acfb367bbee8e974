// One of the frame's three control buttons: a square button drawn from a set
// of normal, hover and pressed pictures. It acts on a left press released
// over it, like any QAbstractButton, and never from the keyboard.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "picture_measures.h"

class FrameButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSide = measures::kFrameButtonSide;

    // set names the pictures: ":/frame/<set>-normal.png", "-hover", "-pressed".
    FrameButton(const QString &set, const QString &accessibleName, QWidget *parent = nullptr);

    QString pictureSet() const { return m_set; }
    void setPictureSet(const QString &set, const QString &accessibleName);

    // The resource of the picture the button shows in its present state.
    QString currentPicture() const;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum State { Normal, Hover, Pressed, StateCount };
    State state() const;

    QString m_set;
    QPixmap m_pictures[StateCount];
};
