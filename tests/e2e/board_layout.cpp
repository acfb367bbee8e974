/*
 * Loads the face picture from its build-tree path, warning and returning a null image when
 * unreadable.
 */
#include "board_layout.h"

QImage facePicture()
{
    const QImage face(QStringLiteral(RECKONING_BOARD_FACE));
    if (face.isNull())
        qWarning("cannot read the face picture %s", RECKONING_BOARD_FACE);
    return face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
