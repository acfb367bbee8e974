// The yardstick for start-up: the least a Qt 6 Widgets program does to show
// one 650 x 891 frameless translucent window and close on Esc.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

class Window : public QWidget {
public:
    Window()
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
        resize(650, 891);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 90, 200, 200));
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move((screen.width() - 650) / 2, (screen.height() - 891) / 2);
    window.show();
    return app.exec();
}
