// The program's one top-level window: frameless and per-pixel translucent;
// its face is painted by the SkinFrame that lies under every other control.
// The window is the one widget that is shaped, so it keeps its own shape: what
// the frame shows together with every shown control.
#pragma once

#include <QRegion>
#include <QWidget>

class SkinFrame;

class BoardWindow : public QWidget {
    Q_OBJECT

public:
    explicit BoardWindow(QWidget *parent = nullptr);

    // Centres the window on the primary screen by truncating division; the
    // result may stand partly off the screen.
    void centreOnPrimaryScreen();

    // The part of the window that is drawn and takes the mouse: the frame's
    // face and control buttons and every shown control. Also the window's
    // mask, kept from the moment the window is first shown.
    QRegion inputRegion() const { return mask(); }

Q_SIGNALS:
    void Created();
    void WillBeDestroyed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    SkinFrame *frame() const;
    void updateInputRegion();

    bool m_shaped = false; // set once the window has been shown
};
