// doza13-screenshot: starts the desktop with a project file, opens one menu and saves the
// screen as PNG; given a menu item instead, runs it and saves the dialog it opens. Run it under
// a virtual X server (scripts/screenshot.sh) for the README.
// Usage: doza13-screenshot <project.z13> <menu or item name, e.g. mi_view> <image.png>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/app_context.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: doza13-screenshot <project.z13> <menu name> <image.png>\n";
        return 2;
    }
    // The window's remembered place must not decide the picture.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    doza::QtUi ui;
    doza::AppContext ctx(ui);
    ui.SetContext(&ctx);
    std::error_code error;
    ctx.ProgramDirectory = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        ctx.settings.ScreenWidth = screen->size().width();
        ctx.settings.ScreenHeight = screen->size().height();
        ctx.settings.ScreenDpi = static_cast<int>(screen->logicalDotsPerInchY());
    }
    if (auto exitCode = doza::StartDesktop(ctx, {argv[1]})) return *exitCode;
    doza::MainWindow window(ctx);
    ui.SetParent(&window);
    window.show();
    const std::string menuName = argv[2];
    const QString image = QString::fromLocal8Bit(argv[3]);
    int result = 1;
    QTimer::singleShot(800, [&] {
        QMenu* menu = window.Menu(menuName);
        QAction* item = window.Item(menuName);
        if (!menu && item) {
            // The item opens a modal dialog; its picture is taken from inside the dialog's loop.
            QTimer::singleShot(800, [&] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    if (dialog->grab().save(image)) result = 0;
                    dialog->reject();
                }
                application.quit();
            });
            item->trigger();
            return;
        }
        if (!menu) {
            std::cerr << "no menu " << menuName << '\n';
            application.quit();
            return;
        }
        window.menuBar()->setActiveAction(menu->menuAction());
        QTimer::singleShot(800, [&] {
            // The grab is in device pixels; the window's frame in the toolkit's scaled units.
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            const qreal ratio = screen.devicePixelRatio();
            const QRect frame = window.frameGeometry();
            const QRect pixels(qRound(frame.x() * ratio), qRound(frame.y() * ratio), qRound(frame.width() * ratio),
                               qRound(frame.height() * ratio));
            if (screen.copy(pixels).save(image)) result = 0;
            application.quit();
        });
    });
    application.exec();
    return result;
}
