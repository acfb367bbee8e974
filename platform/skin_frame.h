// The frame: paints the face picture over the whole window, inset by one
// pixel, makes the face's fully transparent pixels neither drawn nor
// clickable, moves and resizes the window by the mouse, and carries the
// window's control buttons.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <array>
#include <optional>

class FrameButton;

enum class FrameZone { Resize, TitleBand, Body };

struct FrameHit {
    FrameZone zone;
    Qt::Edges edges; // set only for FrameZone::Resize
};

// Sorts a point of a window of the given size into the zone it falls in.
FrameHit frameZoneAt(const QSize &windowSize, const QPoint &pos);

class SkinFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString BackgroundPicture READ backgroundPicture WRITE setBackgroundPicture)

public:
    static constexpr int kResizeBand = 5;
    static constexpr int kTitleBand = 30;
    static constexpr int kButtonsTop = 6;
    static constexpr int kButtonsRight = 6;
    static constexpr int kButtonCount = 3;

    explicit SkinFrame(QWidget *parent = nullptr);

    QString backgroundPicture() const { return m_resource; }
    void setBackgroundPicture(const QString &path);

    // Replaces the face with an image; the tests give the frame faces of a
    // known shape this way.
    void setFaceImage(const QImage &face);

    // What the frame draws, in its own coordinates: the face's visible
    // pixels at the frame's present size and the control buttons.
    QRegion shownRegion();

    // Shows the maximise button's pictures for the window's present state.
    void followWindowState();

    FrameButton *minimiseButton() const { return m_minimise; }
    FrameButton *maximiseButton() const { return m_maximise; }
    FrameButton *closeButton() const { return m_close; }

Q_SIGNALS:
    // The face has changed, and so has what the frame shows.
    void shownRegionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The face stretched to one size and the region of its visible pixels.
    struct ScaledFace {
        QSize size;
        QImage image;
        QRegion region;            // in the image's own coordinates
        bool regionTraced = false; // traced when first asked for
        std::optional<QRegion> shown; // with the buttons, in the frame's coordinates
    };

    ScaledFace &scaledFace();
    QRect buttonGeometry(int i) const;
    // The built-in face at the entry's size as the program was built with
    // it, read in place; false where there is none.
    bool takeReadyMade(ScaledFace &entry) const;
    void layoutButtons();
    void toggleMaximised();
    void dragTo(const QPoint &globalPos);

    QString m_resource;
    QByteArray m_faceBytes; // the built-in face, read in place
    QImage m_face;          // decoded: a test face, or after a resize
    // The two latest sizes: enough for maximise and restore without rescaling.
    std::array<ScaledFace, 2> m_scaled;

    FrameButton *m_minimise;
    FrameButton *m_maximise;
    FrameButton *m_close;

    // A move or resize we carry out ourselves where the window system won't.
    struct Drag {
        bool active = false;
        Qt::Edges edges;
        QPoint pressGlobal;
        QRect startGeometry;
    } m_drag;
};
