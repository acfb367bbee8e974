/*
 * Draws a skin picture as a nine-patch, keeping its corners and borders at margin width.
 */
#include "skin.h"

#include <QMargins>
#include <QPixmap>
#include <qdrawutil.h>

void drawSkin(QPainter &painter, const QRect &area, const QString &resource, int margin)
{
    const QPixmap skin(resource);
    if (!skin.isNull())
        qDrawBorderPixmap(&painter, area, QMargins(margin, margin, margin, margin), skin);
}
