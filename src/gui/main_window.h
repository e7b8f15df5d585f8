// The main window: the menu bar built from the core's menu table, each item mapped to its
// command, and the drawing area. Built only after the start-up has decided to go on.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace doza {

struct AppContext;
class GraphicsArea;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& ctx);
    ~MainWindow() override;

    // Runs the command of menu item `itemName` as a click on it would, then refreshes.
    void RunItem(const std::string& itemName);
    // Menu captions in the current language, caption, recent files, message count, repaint.
    void Refresh();
    void UpdateCaption();

    QAction* Item(const std::string& itemName) const;
    QMenu* Menu(const std::string& menuName) const;
    GraphicsArea* Graphics() const { return graphics_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void ApplyCaptions();
    void UpdateRecentItems();
    void UpdateMessagesItem();
    void SaveGeometry();
    void RestoreGeometry();

    AppContext& ctx_;
    GraphicsArea* graphics_ = nullptr;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    QAction* recentSeparator_ = nullptr;
};

// Creates the application and the Qt UI, runs the start-up, then builds and shows the window
// and runs the event loop. Returns the program's exit code.
int RunGui(int argc, char** argv, const std::string& programDirectory);

}  // namespace doza
