// The controls' skins: small pictures stretched over a control nine-patch,
// so that their corners and borders keep their size.
#pragma once

class QPainter;
class QRect;
class QString;

// Draws the skin picture over area; margin is the width of its corners and
// borders. A picture that has not landed draws nothing.
void drawSkin(QPainter &painter, const QRect &area, const QString &resource, int margin);
