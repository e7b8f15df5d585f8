// The main window: created with the start-up sequence, closed through the close request.
#pragma once

#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up; when it ends the program, StartupExitCode() holds the exit code.
    MainWindow(AppContext& ctx, const std::vector<std::string>& parameters);
    ~MainWindow() override;

    std::optional<int> StartupExitCode() const { return startupExitCode_; }
    // Sets the caption from the current project name.
    void UpdateCaption();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& ctx_;
    std::optional<int> startupExitCode_;
};

// Creates the application, the Qt UI and the window, and runs the event loop.
int RunGui(int argc, char** argv, const std::string& programDirectory);

}  // namespace doza
