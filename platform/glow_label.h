// A text label with a transparent background and a soft white glow.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>

class QPainter;

class GlowLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor TextColor READ textColor WRITE setTextColor)
    Q_PROPERTY(int FontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(bool Glow READ glow WRITE setGlow)
    Q_PROPERTY(bool MouseThrough READ mouseThrough WRITE setMouseThrough)
    Q_PROPERTY(int LineSpacing READ lineSpacing WRITE setLineSpacing)

public:
    explicit GlowLabel(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    // On screen before it returns; CR LF breaks the line; empty shows nothing.
    void setCaption(const QString &caption);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    bool glow() const { return m_glow; }
    void setGlow(bool on);
    // On: presses fall through to whatever lies beneath. Off: the label
    // swallows them, so nothing beneath reacts.
    bool mouseThrough() const { return m_mouseThrough; }
    void setMouseThrough(bool on);
    // Distance between baselines in pixels; 0 keeps the font's own.
    int lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(int px);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void invalidate();
    bool lookIsCurrent() const;
    void renderCaption();

    QColor m_textColor = Qt::black;
    bool m_glow = false;
    bool m_mouseThrough = false;
    int m_lineSpacing = 0;
    // The whole label as drawn, and the text, alignment and wrap it was
    // drawn with. Kept while the caption is empty, so that writing the same
    // text again builds nothing and painting (every 200 ms during a walk) is
    // one blit; the other settings drop it when they change.
    QImage m_rendered;
    QString m_renderedText;
    Qt::Alignment m_renderedAlignment;
    bool m_renderedWrap = false;
    bool m_stale = true;
};
