// A skinned button with a picture above its caption. Only the mouse clicks
// it: no key, not even Space with the focus on it.
#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QColor>
#include <QImage>

class PictureButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor TextColor READ textColor WRITE setTextColor)
    Q_PROPERTY(int FontPixelSize READ fontPixelSize WRITE setFontPixelSize)
    Q_PROPERTY(QByteArray Picture READ picture WRITE setPicture)
    Q_PROPERTY(QString PictureResource READ pictureResource WRITE setPictureResource)
    Q_PROPERTY(int PictureWidth READ pictureWidth WRITE setPictureWidth)
    Q_PROPERTY(int PictureHeight READ pictureHeight WRITE setPictureHeight)

public:
    explicit PictureButton(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    int fontPixelSize() const;
    void setFontPixelSize(int px);
    QByteArray picture() const { return m_bytes; }
    void setPicture(const QByteArray &png);
    QString pictureResource() const { return m_resource; }
    void setPictureResource(const QString &path);
    // Each size write redraws before it returns.
    int pictureWidth() const { return m_pictureWidth; }
    void setPictureWidth(int px);
    int pictureHeight() const { return m_pictureHeight; }
    void setPictureHeight(int px);

Q_SIGNALS:
    void Clicked();
    // Pointer position in the button's coordinates.
    void MouseEntered(int x, int y);
    void MouseLeft(int x, int y);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void scalePicture();
    const QString &skinPicture() const;
    void drawPicture(QPainter &painter, const QRect &area) const;
    void drawCaption(QPainter &painter, const QRect &area) const;

    QColor m_textColor = Qt::black;
    QByteArray m_bytes;
    QString m_resource;
    QImage m_image;
    QImage m_scaled; // m_image at the picture size, rescaled on each size write
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
};
