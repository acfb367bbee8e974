// The program's one top-level window: frameless and per-pixel translucent;
// its face is painted by the SkinFrame that lies under every other control.
#pragma once

#include <QWidget>

class BoardWindow : public QWidget {
    Q_OBJECT

public:
    explicit BoardWindow(QWidget *parent = nullptr);

    // Centres the window on the primary screen by truncating division; the
    // result may stand partly off the screen.
    void centreOnPrimaryScreen();

Q_SIGNALS:
    void Created();
    void WillBeDestroyed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
