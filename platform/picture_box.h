// A picture box: a skinned panel with a picture stretched over it, drawn
// with a constant opacity.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <array>

class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QByteArray Picture READ picture WRITE setPicture)
    Q_PROPERTY(QString PictureResource READ pictureResource WRITE setPictureResource)
    Q_PROPERTY(int DisplayMode READ displayMode WRITE setDisplayMode)
    Q_PROPERTY(bool Visible READ isVisibleFlag WRITE setVisibleFlag)
    Q_PROPERTY(int Opacity READ opacity WRITE setOpacity)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QByteArray picture() const { return m_bytes; }
    // PNG bytes; an empty array removes the picture. Redrawn before returning.
    void setPicture(const QByteArray &png);
    QString pictureResource() const { return m_resource; }
    // A built-in picture by resource path, read in place.
    void setPictureResource(const QString &path);
    // Only the stretch into the content area is drawn; the value is kept.
    int displayMode() const { return m_displayMode; }
    void setDisplayMode(int mode);
    bool isVisibleFlag() const { return !isHidden(); }
    void setVisibleFlag(bool on);
    // Reads back exactly as written; drawn as min(value, 255), negatives as 0.
    int opacity() const { return m_opacity; }
    void setOpacity(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int drawnAlpha() const;
    void invalidate();
    const QImage &currentLook();
    QImage panel() const;
    // The look of the present picture; replaced is the look it takes the
    // place of, whose memory it may reuse.
    QImage compose(QImage replaced = QImage()) const;
    void drawPicture(QPainter &painter) const;

    QByteArray m_bytes;
    QString m_resource;
    int m_displayMode = 1;
    int m_opacity = 255;
    // Skin and picture together, at the box's size: the opacity then fades
    // the box as one piece and painting is a single blit. Kept for the
    // picture shown and the one before it, so that the seal box going empty
    // for a walk and back to the same seal decodes nothing.
    struct Look {
        QByteArray bytes;
        QImage image;
        bool built = false;
    };
    std::array<Look, 2> m_looks;
};
