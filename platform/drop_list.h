// A skinned drop-down list whose selection changes only by a mouse pick:
// the left button pressed and released on one and the same item of the open
// list. Keys, the wheel and the right button never pick.
#pragma once

#include <QComboBox>

class DropList : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString HintText READ hintText WRITE setHintText)
    Q_PROPERTY(int FontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(int SelectedIndex READ selectedIndex)
    Q_PROPERTY(QString ContentText READ contentText)

public:
    // Height of each row of the open list, which opens straight below the
    // box; whoever picks with the mouse finds the items by it.
    static constexpr int kRowHeight = 22;

    explicit DropList(QWidget *parent = nullptr);

    QString hintText() const { return placeholderText(); }
    void setHintText(const QString &hint);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    // 1-based number of the last item picked, 0 before the first pick.
    int selectedIndex() const { return m_selected; }
    // The hint until the first pick, then the picked item's text.
    QString contentText() const;
    // Appends a copy of the text; changes neither selection nor shown text.
    int addListItem(const QString &text);

    void showPopup() override;

Q_SIGNALS:
    void ListClosed();
    void ItemChosen();
    void ContentChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool filterListMouse(QMouseEvent *event);
    void pick(int row);
    void placePopup();
    const QString &skinPicture() const;
    void drawContent(QPainter &painter) const;
    void drawArrow(QPainter &painter) const;

    int m_selected = 0;
    int m_pressedRow = -1; // item of the open list under a left press
};
