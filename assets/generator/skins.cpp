// Control skins, drawn nine-patch by the controls: the picture box, the start
// button's four states and the lists' four states, each with its corners and
// borders inside the margin the controls stretch it by, and the lists' down
// arrow.
#include "picture_measures.h"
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

// A rounded panel with a one-pixel border and a faint top highlight along
// its straight part; the corners' rounding fills the margin.
auto panel(int margin, QColor fill, QColor border)
{
    return [=](QPainter &p) {
        const qreal corner = margin - 0.5;
        p.setPen(QPen(border, 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, S - 1, S - 1), corner, corner);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
        p.drawLine(QPointF(corner, 1.5), QPointF(S - corner, 1.5));
    };
}

} // namespace

void writeSkins(const QString &dir)
{
    writeSkin(dir, "picture-box", [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(0, 0, S, S, QColor(154, 154, 154));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        constexpr int m = measures::kPictureBoxSkinMargin;
        p.fillRect(m, m, S - 2 * m, S - 2 * m, QColor(232, 232, 232, 179));
    });

    const QColor grey(150, 150, 150), blue(53, 155, 236);
    constexpr int button = measures::kButtonSkinMargin;
    writeSkin(dir, "button-normal", panel(button, QColor(228, 228, 228, 190), grey));
    writeSkin(dir, "button-hover", panel(button, QColor(246, 248, 250, 215), blue));
    writeSkin(dir, "button-pressed", panel(button, QColor(196, 198, 202, 215), blue));
    writeSkin(dir, "button-focus", panel(button, QColor(228, 228, 228, 190), blue));

    constexpr int list = measures::kListSkinMargin;
    writeSkin(dir, "list-normal", panel(list, QColor(248, 248, 248, 205), QColor(172, 172, 172)));
    writeSkin(dir, "list-hover", panel(list, QColor(252, 253, 255, 225), QColor(126, 180, 234)));
    writeSkin(dir, "list-pressed", panel(list, QColor(226, 236, 246, 225), QColor(86, 157, 229)));
    writeSkin(dir, "list-disabled", panel(list, QColor(236, 236, 236, 150), QColor(200, 200, 200)));

    constexpr int w = measures::kListArrowWidth, h = measures::kListArrowHeight;
    QImage arrow = toImage(painted(w, h, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 70));
        p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(w - 0.5, 0.5), QPointF(w / 2.0, h - 0.5)}));
    }));
    savePng(arrow, dir + QStringLiteral("/skins/list-arrow.png"));
}

} // namespace gen
