// A skinned drop-down list whose selection changes only by a mouse pick.
#pragma once

#include <QComboBox>

class DropList : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString HintText READ hintText WRITE setHintText)
    Q_PROPERTY(int FontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(int SelectedIndex READ selectedIndex)
    Q_PROPERTY(QString ContentText READ contentText)

public:
    explicit DropList(QWidget *parent = nullptr);

    QString hintText() const { return placeholderText(); }
    void setHintText(const QString &hint);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    // 1-based number of the last item picked, 0 before the first pick.
    int selectedIndex() const { return m_selected; }
    QString contentText() const;
    // Appends a copy of the text; changes neither selection nor shown text.
    int addListItem(const QString &text);

Q_SIGNALS:
    void ListClosed();
    void ItemChosen();
    void ContentChanged();

private:
    int m_selected = 0;
};
