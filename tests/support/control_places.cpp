/*
 * Reads the window description file named by RECKONING_BOARD_UI with a streaming XML reader and
 * collects, by widget name, the geometry rectangle of each widget that is a direct child of the
 * top widget. It skips widgets of class SkinFrame and empty rectangles. If the file cannot be
 * opened, it warns and returns an empty map. If the XML is malformed, it warns and returns
 * whatever it gathered before the error.
 */
#include "control_places.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Expects the reader positioned on <rect>. Because moveLeft and moveTop keep the size, child order
// does not matter: x=10,y=20,width=30,height=40 gives QRect(10,20,30,40). A non-number reads as 0,
// and an unknown child is consumed and ignored.
QRect readRect(QXmlStreamReader &xml)
{
    QRect r;
    while (xml.readNextStartElement()) {
        const int value = xml.readElementText().toInt();
        if (xml.name() == QLatin1String("x"))
            r.moveLeft(value);
        else if (xml.name() == QLatin1String("y"))
            r.moveTop(value);
        else if (xml.name() == QLatin1String("width"))
            r.setWidth(value);
        else if (xml.name() == QLatin1String("height"))
            r.setHeight(value);
    }
    return r;
}

} // namespace

QMap<QString, QRect> controlPlaces()
{
    QMap<QString, QRect> places;
    QFile file(QStringLiteral(RECKONING_BOARD_UI));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s: %s", RECKONING_BOARD_UI, qPrintable(file.errorString()));
        return places;
    }
    QXmlStreamReader xml(&file);
    // The top widget is depth 1, so depth 2 selects its direct children, and name and kind hold
    // the most recently opened widget.
    int depth = 0; // of <widget> elements
    QString name;
    QString kind;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            ++depth;
            name = xml.attributes().value(QLatin1String("name")).toString();
            kind = xml.attributes().value(QLatin1String("class")).toString();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            --depth;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("property") && depth == 2
                   && xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry")) {
            // Steps into the <rect> child; a geometry property with no child element is skipped.
            if (!xml.readNextStartElement())
                continue;
            const QRect place = readRect(xml);
            // isEmpty is true when the width or height is 0 or less, so a place without a real
            // size is dropped.
            if (kind != QLatin1String("SkinFrame") && !place.isEmpty())
                places.insert(name, place);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", RECKONING_BOARD_UI, qPrintable(xml.errorString()));
    return places;
}
