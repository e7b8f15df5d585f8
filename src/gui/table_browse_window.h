// The table browse window: the open dBase table in a grid with a navigator, a record counter,
// search, the File, Edit, View and Help menus, and OK/Abbrechen. Mode 1 selects a record,
// any other mode edits the table.
#pragma once

#include "dialog_placement.h"
#include <QStyle>
#include <string>

class QLabel;
class QMenuBar;
class QPushButton;
class QTableView;

namespace doza {

struct AppContext;
class DbfTableModel;

class TableBrowseWindow : public ProgramDialog {
    Q_OBJECT
public:
    // `caption` in the DOS code page; `closeOption` "CLOSE" ends the window with OK after the
    // first cell click or the first record found.
    TableBrowseWindow(AppContext& ctx, const std::string& caption, const std::string& closeOption, int mode,
                      QWidget* parent = nullptr);

    // OK posts an edited record first and stays open when that fails; Abbrechen drops it.
    void done(int result) override;

private:
    void BuildMenus(QMenuBar* bar);
    QWidget* BuildNavigator();
    QPushButton* AddNavigatorButton(QWidget* navigator, const char* name, const QString& text,
                                    const QString& hint, QStyle::StandardPixmap icon);

    // Runs a command of the window; its failures were shown and end only that command.
    template <typename Command>
    void Run(Command command);
    // Commits the open cell editor and posts the edited record; false when either is refused.
    bool PostPending();
    // The open cell editor's text goes to the model; false when the model refused it.
    bool CommitEditor();
    void CloseEditorReverting();

    void OnCurrentRowChanged(int row);
    void OnCellClicked();
    void OnHeaderClicked(int section);
    // Makes the table's current record the grid's current row (the first row when hidden).
    void ShowCurrentRecord();
    void ShowSortIndicator();
    void UpdateCounter();
    void MoveTo(int row);

    void Insert();
    void DeleteOrRecall();
    void Refresh();
    void TableChanged(bool changed);
    void Search(bool next);
    void ShowHelp(bool picture);

    AppContext& ctx_;
    bool editing_;
    bool closeOnClick_;
    bool abortAtStart_;
    bool syncing_ = false;
    DbfTableModel* model_;
    QTableView* grid_;
    QLabel* counter_;
};

}  // namespace doza
