/*
 * Draws a frame button from three pictures, one per state, loaded from resources whenever the
 * picture set changes. state() ranks pressed over hover over normal, and paintEvent and
 * currentPicture both index by it, so kStateNames must keep the order of the State enum.
 */
#include "frame_button.h"

#include <QPainter>

namespace {
const char *const kStateNames[] = {"normal", "hover", "pressed"};

QString picturePath(const QString &set, int state)
{
    return QStringLiteral(":/frame/%1-%2.png").arg(set, QLatin1String(kStateNames[state]));
}
} // namespace

FrameButton::FrameButton(const QString &set, const QString &accessibleName, QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kSide, kSide);
    setPictureSet(set, accessibleName);
}

void FrameButton::setPictureSet(const QString &set, const QString &accessibleName)
{
    setAccessibleName(accessibleName);
    // Asking for the same set again keeps the loaded pictures and only changes the accessible
    // name.
    if (set == m_set)
        return;
    m_set = set;
    // A missing picture stays null and draws nothing: the artwork may come later.
    for (int s = 0; s < StateCount; ++s)
        m_pictures[s] = QPixmap(picturePath(set, s));
    update();
}

FrameButton::State FrameButton::state() const
{
    if (isDown())
        return Pressed;
    return underMouse() ? Hover : Normal;
}

QString FrameButton::currentPicture() const
{
    return picturePath(m_set, state());
}

void FrameButton::paintEvent(QPaintEvent *)
{
    const QPixmap &picture = m_pictures[state()];
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
}

void FrameButton::enterEvent(QEnterEvent *event)
{
    // Entering and leaving change underMouse, and with it the picture that state() picks, so a
    // repaint is requested.
    update();
    QAbstractButton::enterEvent(event);
}

void FrameButton::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}
