#include "drop_list.h"

DropList::DropList(QWidget *parent) : QComboBox(parent) {}

void DropList::setHintText(const QString &hint) { setPlaceholderText(hint); }

int DropList::fontPixelSize() const { return font().pixelSize(); }

void DropList::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
}

QString DropList::contentText() const
{
    return currentIndex() < 0 ? placeholderText() : currentText();
}

int DropList::addListItem(const QString &text)
{
    addItem(text);
    return count();
}
