// The main window: menus from the core's table, commands through RunMenuCommand, refresh after
// every command; the start-up runs before it is built.
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include "base/app_context.h"
#include "about_box.h"
#include "base/program_identity.h"
#include "graphics_area.h"
#include "qt_ui.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/main_menu.h"
#include "shell/menu_captions.h"
#include "shell/startup.h"
#include "shell/window_caption.h"

namespace doza {

// The drawing area must exist before Refresh, which repaints it; the menus are built with empty
// texts and get their captions from Refresh. Calling statusBar() creates the status bar first so
// RestoreGeometry can count its height, and focus goes to the drawing area for its keys.
MainWindow::MainWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Thh"));
    statusBar();
    graphics_ = new GraphicsArea(ctx_, this);
    setCentralWidget(graphics_);
    BuildMenus();
    RestoreGeometry();
    Refresh();
    graphics_->setFocus();
}

// FinishProgram runs when the window is destroyed, which for the window made in RunGui is after
// the event loop has ended.
MainWindow::~MainWindow() { FinishProgram(ctx_); }

// Each entry becomes an action registered by name in items_; an entry with sub-items becomes a
// submenu registered in both menus_ and items_ (as its menu action), and only its sub-items run
// commands.
void MainWindow::BuildMenus() {
    for (const MenuEntry& menuEntry : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromStdString(menuEntry.name));
        menus_[menuEntry.name] = menu;
        for (const MenuItemEntry& entry : menuEntry.items) {
            QAction* separator = entry.separatorBefore ? menu->addSeparator() : nullptr;
            // The separator before the first recent-file item is kept so UpdateRecentItems can
            // hide it; it stays null when that entry has no separator.
            if (entry.name == "mi_file1") recentSeparator_ = separator;
            if (!entry.subItems.empty()) {
                QMenu* subMenu = menu->addMenu(QString());
                subMenu->setObjectName(QString::fromStdString(entry.name));
                menus_[entry.name] = subMenu;
                items_[entry.name] = subMenu->menuAction();
                for (const MenuItemEntry& subEntry : entry.subItems) {
                    QAction* action = subMenu->addAction(QString());
                    action->setObjectName(QString::fromStdString(subEntry.name));
                    items_[subEntry.name] = action;
                    connect(action, &QAction::triggered, this, [this, name = subEntry.name] { RunItem(name); });
                }
                continue;
            }
            QAction* action = menu->addAction(QString());
            action->setObjectName(QString::fromStdString(entry.name));
            if (!entry.shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(entry.shortcut)));
            // Items whose windows come with later work stay visible but disabled.
            action->setEnabled(MenuItemEnabled(ctx_, entry.name));
            items_[entry.name] = action;
            connect(action, &QAction::triggered, this, [this, name = entry.name] { RunItem(name); });
        }
    }
}

// An unknown name gives nullptr, as it does in Menu.
QAction* MainWindow::Item(const std::string& itemName) const {
    auto it = items_.find(itemName);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MainWindow::Menu(const std::string& menuName) const {
    auto it = menus_.find(menuName);
    return it == menus_.end() ? nullptr : it->second;
}

// Menu titles and item texts are looked up by name in the current language; submenu actions are
// skipped among the items because the menu title already names them. The language items are made
// checkable, with only the current language checked.
void MainWindow::ApplyCaptions() {
    const int language = ctx_.shell.Language;
    for (auto& [name, menu] : menus_) menu->setTitle(QString::fromStdString(MenuCaption(language, name)));
    for (auto& [name, action] : items_) {
        if (menus_.count(name)) continue;
        action->setText(QString::fromStdString(MenuCaption(language, name)));
    }
    for (int language = 1; language <= kLanguageCount; ++language)
        if (QAction* action = Item(LanguageItemName(language))) {
            action->setCheckable(true);
            action->setChecked(language == ctx_.shell.Language);
        }
}

// The four items mi_file1 to mi_file4 are expected in the menu table; an item whose caption is
// empty is hidden, and the separator shows only when the first recent file is set.
void MainWindow::UpdateRecentItems() {
    for (int i = 0; i < 4; ++i) {
        QAction* action = Item("mi_file" + std::to_string(i + 1));
        const std::string caption = RecentItemCaption(ctx_, i);
        action->setVisible(!caption.empty());
        action->setText(FromDos(caption));
    }
    if (recentSeparator_) recentSeparator_->setVisible(!ctx_.shell.RecentFiles[0].empty());
}

void MainWindow::UpdateMessagesItem() {
    QAction* action = Item("mi_viewErrorMessages");
    action->setText(QString::fromStdString(MessagesItemCaption(ctx_)));
    action->setEnabled(MessagesItemEnabled(ctx_));
}

void MainWindow::UpdateCaption() {
    const QString caption = FromDos(WindowCaption(ctx_));
    setWindowTitle(caption);
    // The display name is cleared so the toolkit adds nothing to the caption in the title bar.
    QApplication::setApplicationDisplayName(QString());
}

// Runs after every command; among the enabled states, only the two Excel items are re-evaluated
// here, and the others keep what BuildMenus set.
void MainWindow::Refresh() {
    ApplyCaptions();
    for (const char* name : {"mi_OleExportExcel", "mi_OleImportExcel"})
        if (QAction* action = Item(name)) action->setEnabled(MenuItemEnabled(ctx_, name));
    UpdateRecentItems();
    UpdateMessagesItem();
    UpdateCaption();
    graphics_->ClearViewPort();
}

void MainWindow::RunItem(const std::string& itemName) {
    // Exit goes through close() so that closeEvent can ask CloseRequest, and the close can be
    // refused.
    if (itemName == "mi_fileexit") {
        close();
        return;
    }
    RunMenuCommand(ctx_, itemName);
    Refresh();
    // The About box stands over the start picture the command has just drawn.
    if (itemName == "mi_HelpAbout") ShowAboutBox(this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (CloseRequest(ctx_)) {
        SaveGeometry();
        event->accept();
    } else {
        event->ignore();
    }
}

// The window's place and size are kept between runs in the user's settings of the toolkit; the
// first start takes the drawing area of the configuration at the top left corner.
void MainWindow::SaveGeometry() {
    // The settings are stored under doza13 as both organization and application name, and
    // RestoreGeometry reads the same key.
    QSettings store(QStringLiteral("doza13"), QStringLiteral("doza13"));
    const QString key = QStringLiteral("mainWindow/geometry");
    const QByteArray geometry = saveGeometry();
    // An unchanged place is not written again: the settings file waits for the disk.
    if (store.value(key).toByteArray() != geometry) store.setValue(key, geometry);
}

void MainWindow::RestoreGeometry() {
    QSettings store(QStringLiteral("doza13"), QStringLiteral("doza13"));
    const QByteArray saved = store.value(QStringLiteral("mainWindow/geometry")).toByteArray();
    // A missing or unreadable entry falls back to the default size and place.
    if (!saved.isEmpty() && restoreGeometry(saved)) return;
    // The client area plus one pixel, at the top left corner of the screen.
    resize(ctx_.display.AreaWidth + 1, ctx_.display.AreaHeight + 1 + menuBar()->sizeHint().height() +
                                           statusBar()->sizeHint().height());
    move(0, 0);
}

namespace {

// For the start benchmark: ends the event loop once the drawing area has painted.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The quit is posted with a zero timer so the current paint finishes first; the base
        // filter lets the event through.
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The application object comes first; the context holds the Qt UI, and the UI is pointed back at
// the context. Screen size and DPI are stored before the start-up so that it sees them.
int RunGui(int argc, char** argv, const std::string& programDirectory) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QtUi ui;
    AppContext ctx(ui);
    ui.SetContext(&ctx);
    ctx.ProgramDirectory = programDirectory;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        ctx.settings.ScreenWidth = screen->size().width();
        ctx.settings.ScreenHeight = screen->size().height();
        ctx.settings.ScreenDpi = static_cast<int>(screen->logicalDotsPerInchY());
        if (screen->logicalDotsPerInchY() > 0)
            ctx.settings.ScreenPixelAspect = screen->logicalDotsPerInchX() / screen->logicalDotsPerInchY();
    }
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    // A start-up that returns an exit code ends the program before any window is built.
    if (auto exitCode = StartDesktop(ctx, parameters)) return *exitCode;
    MainWindow window(ctx);
    ui.SetParent(&window);
    // The UI gets the window as parent and a way to refresh it; both refer to the window on this
    // stack frame.
    ui.SetMainRefresh([&window] { window.Refresh(); });
    QuitAfterFirstPaint quitAfterFirstPaint;
    // Setting DOZA13_QUIT_AFTER_FIRST_PAINT ends the event loop after the drawing area's first
    // paint.
    if (qEnvironmentVariableIsSet("DOZA13_QUIT_AFTER_FIRST_PAINT"))
        window.Graphics()->installEventFilter(&quitAfterFirstPaint);
    window.show();
    return application.exec();
}

}  // namespace doza
