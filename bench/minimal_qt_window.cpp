// The yardstick of the window start: a QMainWindow with one label, ended after its first paint.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

// Ends the event loop once the watched widget has painted.
class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("ZEL13 - Wellfedern"), &window);
    window.setCentralWidget(label);
    QuitAfterPaint quit;
    label->installEventFilter(&quit);
    window.resize(1016, 700);
    window.show();
    return application.exec();
}
