// doza13-screenshot: starts the desktop with a project file, opens one menu and saves the
// screen as PNG. Run it under a virtual X server (scripts/screenshot.sh) for the README.
// Usage: doza13-screenshot <project.z13> <menu name, e.g. mi_view> <image.png>
//        doza13-screenshot <project.z13> item:<menu item>[:n] <image.png>
// The second form runs the menu item and saves its n-th window (default 1); earlier ones are
// confirmed with OK.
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
    if (menuName.rfind("item:", 0) == 0) {
        std::string item = menuName.substr(5);
        int wanted = 1;
        if (const auto colon = item.find(':'); colon != std::string::npos) {
            wanted = std::stoi(item.substr(colon + 1));
            item.resize(colon);
        }
        QAction* action = window.Item(item);
        if (!action) {
            std::cerr << "no menu item " << item << '\n';
            return 1;
        }
        // Each modal window that comes up is either confirmed or, the wanted one, saved and closed.
        int seen = 0;
        QTimer poll;
        QObject* shown = nullptr;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == shown) return;
            shown = dialog;
            ++seen;
            if (seen < wanted) {
                dialog->accept();
                return;
            }
            QTimer::singleShot(600, dialog, [&, dialog] {
                if (dialog->grab().save(image)) result = 0;
                poll.stop();
                dialog->reject();
                QTimer::singleShot(0, &application, &QCoreApplication::quit);
            });
        });
        poll.start(200);
        QTimer::singleShot(800, action, &QAction::trigger);
        application.exec();
        return result;
    }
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
