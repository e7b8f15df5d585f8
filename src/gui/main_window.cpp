// The main window: built around the start-up sequence, closed through the close request.
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStatusBar>

#include "graphics_area.h"
#include "qt_ui.h"
#include "base/app_context.h"
#include "shell/command_line.h"
#include "base/program_identity.h"
#include "shell/startup.h"
#include "shell/window_caption.h"

namespace doza {

MainWindow::MainWindow(AppContext& ctx, const std::vector<std::string>& parameters) : ctx_(ctx) {
    setObjectName(QStringLiteral("Thh"));
    statusBar();
    PrepareStart(ctx_, parameters);
    startupExitCode_ = RunStartupSequence(ctx_, ParseCommandLine(parameters));
    if (startupExitCode_) return;
    ctx_.AbortFlag = false;
    setCentralWidget(new GraphicsArea(ctx_, this));
    // The client area plus one pixel, at the top left corner of the screen.
    resize(ctx_.display.AreaWidth + 1, ctx_.display.AreaHeight + 1);
    move(0, 0);
    UpdateCaption();
}

MainWindow::~MainWindow() {
    if (!startupExitCode_) FinishProgram(ctx_);
}

void MainWindow::UpdateCaption() {
    const QString caption = FromDos(WindowCaption(ctx_));
    setWindowTitle(caption);
    QApplication::setApplicationDisplayName(QString());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (CloseRequest(ctx_))
        event->accept();
    else
        event->ignore();
}

int RunGui(int argc, char** argv, const std::string& programDirectory) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QtUi ui;
    AppContext ctx(ui);
    ctx.ProgramDirectory = programDirectory;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        ctx.settings.ScreenWidth = screen->size().width();
        ctx.settings.ScreenHeight = screen->size().height();
        ctx.settings.ScreenDpi = static_cast<int>(screen->logicalDotsPerInchY());
    }
    std::vector<std::string> parameters(argv + 1, argv + argc);
    MainWindow window(ctx, parameters);
    if (auto exitCode = window.StartupExitCode()) return *exitCode;
    ui.SetParent(&window);
    window.show();
    return application.exec();
}

}  // namespace doza
