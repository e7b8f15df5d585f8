// The table of project files: one row per project file of the current directory, read while the
// window shows their progress; a click on a column title sorts, choosing a row opens its file.
#pragma once

#include <functional>

#include "dialog_placement.h"

class QLabel;
class QProgressBar;
class QTableView;

namespace doza {

struct AppContext;
struct ProjectTable;
class ProjectTableModel;

class ProjectTableWindow : public ProgramDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> afterOpen;    // the main window follows the opened spring
        std::function<void(int)> showHelp;  // help text by number
    };
    ProjectTableWindow(AppContext& ctx, ProjectTable& table, Hooks hooks, QWidget* parent = nullptr);

    bool Scanning() const { return scanning_; }
    ProjectTableModel* Model() const { return model_; }

    // Escape stops a running scan; otherwise it closes the window.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReadSlice();
    void FinishScan();
    void OpenRow(int row);
    void Export();

    AppContext& ctx_;
    ProjectTable& table_;
    Hooks hooks_;
    ProjectTableModel* model_;
    QTableView* grid_;
    QProgressBar* progress_;
    QLabel* progressText_;
    bool scanning_ = false;
    bool started_ = false;
    int lastOpenedRow_ = -1;
};

}  // namespace doza
