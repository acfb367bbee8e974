// Control skins, drawn nine-patch by the controls: the picture box (margins 1),
// the start button's four states and the lists' four states (margins 3), and
// the lists' down arrow.
#include "pictures.h"
#include "raster.h"

#include <QPainter>

namespace gen {
namespace {

constexpr int S = 16;

void writeSkin(const QString &dir, const char *name, const std::function<void(QPainter &)> &draw)
{
    savePng(toImage(painted(S, S, draw)), dir + QStringLiteral("/skins/%1.png").arg(QLatin1String(name)));
}

// A rounded panel with a one-pixel border and a faint top highlight.
auto panel(QColor fill, QColor border)
{
    return [=](QPainter &p) {
        p.setPen(QPen(border, 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, S - 1, S - 1), 2.5, 2.5);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
        p.drawLine(QPointF(2.5, 1.5), QPointF(S - 2.5, 1.5));
    };
}

} // namespace

void writeSkins(const QString &dir)
{
    writeSkin(dir, "picture-box", [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(0, 0, S, S, QColor(154, 154, 154));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(1, 1, S - 2, S - 2, QColor(232, 232, 232, 179));
    });

    const QColor grey(150, 150, 150), blue(53, 155, 236);
    writeSkin(dir, "button-normal", panel(QColor(228, 228, 228, 190), grey));
    writeSkin(dir, "button-hover", panel(QColor(246, 248, 250, 215), blue));
    writeSkin(dir, "button-pressed", panel(QColor(196, 198, 202, 215), blue));
    writeSkin(dir, "button-focus", panel(QColor(228, 228, 228, 190), blue));

    writeSkin(dir, "list-normal", panel(QColor(248, 248, 248, 205), QColor(172, 172, 172)));
    writeSkin(dir, "list-hover", panel(QColor(252, 253, 255, 225), QColor(126, 180, 234)));
    writeSkin(dir, "list-pressed", panel(QColor(226, 236, 246, 225), QColor(86, 157, 229)));
    writeSkin(dir, "list-disabled", panel(QColor(236, 236, 236, 150), QColor(200, 200, 200)));

    QImage arrow = toImage(painted(11, 7, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 70));
        p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(10.5, 0.5), QPointF(5.5, 6.5)}));
    }));
    savePng(arrow, dir + QStringLiteral("/skins/list-arrow.png"));
}

} // namespace gen
