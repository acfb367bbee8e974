// Reading what the program draws off screenshots.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>

// The pixels darker than the given grey inside a rectangle of a picture,
// relative to the rectangle's corner.
inline QSet<QPoint> darkPixels(const QImage &shot, const QRect &rect, int darkerThan)
{
    QSet<QPoint> dark;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(shot.pixel(x, y)) < darkerThan)
                dark.insert(QPoint(x, y) - rect.topLeft());
        }
    }
    return dark;
}

// Whether the same dark text and marks (a list's text and arrow) stand in
// both rectangles: the cores of the strokes of each lie within the strokes
// of the other. The strokes' soft edges follow what shows behind them (a
// translucent skin over the face, a hover), so they are not compared.
inline bool sameInk(const QImage &a, const QRect &inA, const QImage &b, const QRect &inB)
{
    constexpr int kCore = 110;
    constexpr int kStroke = 180;
    const QSet<QPoint> coreA = darkPixels(a, inA, kCore);
    const QSet<QPoint> coreB = darkPixels(b, inB, kCore);
    return darkPixels(b, inB, kStroke).contains(coreA) && darkPixels(a, inA, kStroke).contains(coreB);
}
