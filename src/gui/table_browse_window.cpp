// The table browse window over the open dBase table: grid, navigator, search, menus.
#include "table_browse_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "base/app_context.h"
#include "dbf_table_model.h"
#include "help/help_text.h"
#include "qt_ui.h"
#include "report/text_functions.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"

namespace doza {

namespace {

// Caps the width a column gets from its field length, so a character field of length 254 is sized
// like one of 40.
constexpr int kWidestColumnCharacters = 40;

// Columns map one-to-one to the fields of the table image; operator[] does no range check, so
// column must be below the field count.
const DbfField& FieldOf(const AppContext& ctx, int column) {
    return ctx.table.Image.Fields[static_cast<std::size_t>(column)];
}

// A menu or button text in the DOS code page with its ampersands kept as characters.
QString Literal(const std::string& dosText) {
    // Qt takes a single '&' as a mnemonic mark; doubling it shows it as a character, so "A&B" is
    // drawn as "A&B" and not as "AB" with an underlined B.
    return FromDos(dosText).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Cell editors take no more characters than their field holds.
class FieldDelegate : public QStyledItemDelegate {
public:
    FieldDelegate(const AppContext& ctx, QObject* parent) : QStyledItemDelegate(parent), ctx_(ctx) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Only line edit editors are limited; any other editor the base delegate makes is returned
        // unchanged.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const DbfField& field = FieldOf(ctx_, index.column());
            line->setObjectName(QStringLiteral("Edit_field"));
            // Date fields take 10 characters whatever their stored length; every other field takes
            // as many as its length.
            line->setMaxLength(field.Type == 'D' ? 10 : field.Length);
        }
        return editor;
    }

private:
    // Held by reference, so the context must outlive the delegate and its grid.
    const AppContext& ctx_;
};

// The fields of the table with their type, width and decimals.
void ShowStructureDialog(const AppContext& ctx, const QString& caption, QWidget* parent) {
    // Built on the stack and run with exec, so the function returns only after the dialog closes,
    // and its child widgets go with it.
    ProgramDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TableStructureWindow"));
    // The caption is the menu item's text, so its mnemonic ampersands are removed for the title
    // bar.
    dialog.setWindowTitle(QString(caption).remove(QLatin1Char('&')));
    auto* layout = new QVBoxLayout(&dialog);
    const auto& fields = ctx.table.Image.Fields;
    auto* grid = new QTableWidget(static_cast<int>(fields.size()), 5, &dialog);
    grid->setObjectName(QStringLiteral("Grid_structure"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Feldname"), QStringLiteral("Typ"),
                                     QStringLiteral("L\u00e4nge"), QStringLiteral("Dezimalen")});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int row = static_cast<int>(i);
        const DbfField& field = fields[i];
        // One row per field, numbered from 1, with name, type letter, length and decimals.
        const QString cells[] = {QString::number(row + 1), DbfTableModel::ShownText(field.Name),
                                 QString(QLatin1Char(field.Type)), QString::number(field.Length),
                                 QString::number(field.Decimals)};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Only name and type are left aligned; the three numeric columns are right aligned.
            if (column != 1 && column != 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
    }
    grid->resizeColumnsToContents();
    // The name column takes the width left over after the others fit their contents.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(grid);
    auto* buttons = new QDialogButtonBox(&dialog);
    auto* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button_ok"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(420, 480);
    dialog.exec();
}

}  // namespace

// editing_ is false only for mode 1; closeOnClick_ compares the close option case-insensitively
// with "CLOSE"; abortAtStart_ keeps the abort flag as it stood on opening, for Run to restore.
TableBrowseWindow::TableBrowseWindow(AppContext& ctx, const std::string& caption,
                                     const std::string& closeOption, int mode, QWidget* parent)
    : ProgramDialog(parent),
      ctx_(ctx),
      editing_(mode != 1),
      closeOnClick_(UpperAscii(closeOption) == "CLOSE"),
      abortAtStart_(ctx.AbortFlag) {
    setObjectName(QStringLiteral("TableBrowseWindow"));
    setWindowTitle(FromDos(caption));
    setSizeGripEnabled(true);
    // F1 shows the table's help topic, as the Help menu does.
    SetHelpNumber(ctx.table.HelpTopic);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(bar);
    BuildMenus(bar);

    // The notice label is always in the layout but shown only when the notice text is not empty.
    const std::string notice = DbfBrowseNotice(ctx);
    auto* noticeLabel = new QLabel(FromDos(notice), this);
    noticeLabel->setObjectName(QStringLiteral("Label_notice"));
    noticeLabel->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    noticeLabel->setVisible(!notice.empty());
    layout->addWidget(noticeLabel);

    // The model gets the editing flag too, so grid and model agree on whether cells can change.
    model_ = new DbfTableModel(ctx, editing_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid"));
    grid_->setModel(model_);
    grid_->setItemDelegate(new FieldDelegate(ctx, grid_));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // When editing, any key press on a cell opens its editor; otherwise the grid can never be
    // edited.
    grid_->setEditTriggers(editing_ ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->setAlternatingRowColors(true);
    // Every row has the same height, so the view never measures the rows of a large table.
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Widths are counted in digit widths: 10 characters for dates, 6 for memos, else the field
    // length capped at 40. Each column takes the larger of that width plus 12 pixels and its title
    // plus 24. With a 7-pixel digit, a field of length 60 gets 7*40+12 = 292 unless its title is
    // wider.
    const int digit = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int tableWidth = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const DbfField& field = FieldOf(ctx, column);
        const int characters = field.Type == 'D' ? 10 : field.Type == 'M' ? 6 : field.Length;
        const int title = header->fontMetrics().horizontalAdvance(DbfTableModel::ShownText(field.Name)) + 24;
        const int width = std::max(digit * std::min(characters, kWidestColumnCharacters) + 12, title);
        grid_->setColumnWidth(column, width);
        // The summed width sizes the window at the end of the constructor.
        tableWidth += width;
    }
    layout->addWidget(grid_, 1);

    auto* navigatorRow = new QHBoxLayout;
    navigatorRow->addWidget(BuildNavigator());
    navigatorRow->addStretch(1);
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("Label_recno"));
    // Room for 14 digits, enough for counter texts such as "neu/12345".
    counter_->setMinimumWidth(digit * 14);
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    navigatorRow->addWidget(counter_);
    layout->addLayout(navigatorRow);

    // Search on the left, OK and Abbrechen on the right, whatever the platform's button order.
    auto* buttonRow = new QHBoxLayout;
    // The buttons are laid out by hand and not in a button box; autoDefault is off so a focused
    // button does not take Enter, and only OK is made the default.
    auto addButton = [&](const char* name, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };
    auto* search = addButton("Button_search", QStringLiteral("&Suchen"));
    auto* searchNext = addButton("Button_searchNext", QStringLiteral("&Weitersuchen"));
    auto* ok = addButton("Button_ok", QStringLiteral("&OK"));
    ok->setDefault(true);
    auto* cancel = addButton("Button_cancel", QStringLiteral("Abb&rechen"));
    buttonRow->addWidget(search);
    buttonRow->addWidget(searchNext);
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    connect(search, &QPushButton::clicked, this, [this] { Search(false); });
    connect(searchNext, &QPushButton::clicked, this, [this] { Search(true); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttonRow);

    // Each change of row may post the edited record and moves the table's record pointer; see
    // OnCurrentRowChanged.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnCurrentRowChanged(current.row()); });
    connect(grid_, &QTableView::clicked, this, [this] { OnCellClicked(); });
    // In view mode a double click chooses the record and closes with OK; in edit mode it opens the
    // cell's editor.
    if (!editing_) connect(grid_, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) { OnHeaderClicked(section); });

    // The grid starts on the table's current record and the header marks the index column.
    ShowCurrentRecord();
    ShowSortIndicator();
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    // Width is the table width plus 40, at least 640 and at most 90% of the screen; height is 520
    // capped at 80%. For a table 1200 wide on a screen 1024 wide: clamp(1240, 640, 921) gives 921.
    resize(std::clamp(tableWidth + 40, 640, screen.width() * 9 / 10),
           std::min(520, screen.height() * 8 / 10));
    grid_->setFocus();
}

void TableBrowseWindow::BuildMenus(QMenuBar* bar) {
    auto addMenu = [&](const char* name, const QString& title) {
        QMenu* menu = bar->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        menu->setToolTipsVisible(true);
        return menu;
    };
    // The slot is connected with this window as context, so the connection ends when the window is
    // destroyed.
    auto addItem = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Wraps a core command: pending edits are posted first and a refusal skips the command; for
    // commands that change the table a true result reloads the model through TableChanged. Run
    // then restores the abort flag.
    auto tableCommand = [this](bool (*command)(AppContext&), bool changesTable) {
        return [this, command, changesTable] {
            Run([&] {
                if (!PostPending()) return;
                const bool done = command(ctx_);
                if (changesTable) TableChanged(done);
            });
        };
    };

    QMenu* file = addMenu("mi_file", QStringLiteral("&Datei"));
    addItem(file, "mi_fileAppendTable", QStringLiteral("&Tabelle anh\u00e4ngen..."),
            tableCommand(DbfAppendTableCommand, true))
        ->setVisible(editing_);
    addItem(file, "mi_fileAppendText", QStringLiteral("Te&xtdatei anh\u00e4ngen..."),
            tableCommand(DbfAppendDelimitedCommand, true))
        ->setVisible(editing_);
    addItem(file, "mi_fileSaveText", QStringLiteral("Als Textdatei &speichern..."),
            tableCommand(DbfSaveDelimitedCommand, false));
    addItem(file, "mi_fileHtml", QStringLiteral("&HTML-Export..."),
            tableCommand(DbfExportHtmlCommand, false));
    // Printing posts pending edits but never reloads the grid, as the table is only read.
    addItem(file, "mi_filePrint", QStringLiteral("&Drucken..."), [this] {
        Run([&] {
            if (PostPending()) DbfPrintCommand(ctx_);
        });
    });
    file->addSeparator();
    // Reject goes through done, which discards any pending edit.
    addItem(file, "mi_fileExit", QStringLiteral("&Beenden"), [this] { reject(); });

    QMenu* edit = addMenu("mi_edit", QStringLiteral("&Bearbeiten"));
    addItem(edit, "mi_editAppend", QStringLiteral("&Anh\u00e4ngen"), [this] { Insert(); });
    QAction* pack = addItem(edit, "mi_editPack", QStringLiteral("&Packen"),
                            tableCommand([](AppContext& ctx) { return DbfPack(ctx); }, true));
    pack->setToolTip(QStringLiteral("Markierte Datens\u00e4tze l\u00f6schen"));
    pack->setStatusTip(pack->toolTip());
    // In view mode the whole edit menu is hidden; Insert also checks editing_ itself.
    edit->menuAction()->setVisible(editing_);

    QMenu* view = addMenu("mi_view", QStringLiteral("&Ansicht"));
    addItem(view, "mi_viewSearch", QStringLiteral("&Suchen..."), [this] {
        Search(false);
    })->setShortcut(QKeySequence::Find);
    addItem(view, "mi_viewSearchNext", QStringLiteral("&Weitersuchen"), [this] {
        Search(true);
    })->setShortcut(QKeySequence::FindNext);

    QMenu* help = addMenu("mi_help", QStringLiteral("&Hilfe"));
    // The table's second title keeps its ampersands as characters; trimmed drops the trailing
    // space when that title is empty.
    const QString structure =
        (QStringLiteral("&Struktur der Tabelle ") + Literal(ctx_.table.Title2)).trimmed();
    addItem(help, "mi_helpStructure", structure,
            [this, structure] { ShowStructureDialog(ctx_, structure, this); });
    help->addSeparator();
    addItem(help, "mi_helpText", QStringLiteral("&Hilfetext"), [this] { ShowHelp(false); });
    addItem(help, "mi_helpPicture", QStringLiteral("Hilfe&bild"), [this] { ShowHelp(true); });
}

QPushButton* TableBrowseWindow::AddNavigatorButton(QWidget* navigator, const char* name, const QString& text,
                                                   const QString& hint, QStyle::StandardPixmap icon) {
    // The navigator must already have its layout; BuildNavigator sets it before adding any button.
    auto* button = new QPushButton(style()->standardIcon(icon), text, navigator);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    navigator->layout()->addWidget(button);
    return button;
}

QWidget* TableBrowseWindow::BuildNavigator() {
    auto* navigator = new QWidget(this);
    navigator->setObjectName(QStringLiteral("DBNavigator"));
    auto* row = new QHBoxLayout(navigator);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Reads the grid's current row, -1 when there is none; MoveTo clamps whatever these buttons
    // ask for, so Vorheriger on the first row stays there.
    auto current = [this] { return grid_->currentIndex().row(); };
    connect(AddNavigatorButton(navigator, "Nav_first", QStringLiteral("&Erster"),
                               QStringLiteral("Erster Datensatz"), QStyle::SP_MediaSkipBackward),
            &QPushButton::clicked, this, [this] { MoveTo(0); });
    connect(AddNavigatorButton(navigator, "Nav_prior", QStringLiteral("&Vorheriger"),
                               QStringLiteral("Vorheriger Datensatz"), QStyle::SP_ArrowLeft),
            &QPushButton::clicked, this, [this, current] { MoveTo(current() - 1); });
    connect(AddNavigatorButton(navigator, "Nav_next", QStringLiteral("&N\u00e4chster"),
                               QStringLiteral("N\u00e4chster Datensatz"), QStyle::SP_ArrowRight),
            &QPushButton::clicked, this, [this, current] { MoveTo(current() + 1); });
    // On an empty model this asks for row -1, and MoveTo returns without moving.
    connect(AddNavigatorButton(navigator, "Nav_last", QStringLiteral("&Letzter"),
                               QStringLiteral("Letzter Datensatz"), QStyle::SP_MediaSkipForward),
            &QPushButton::clicked, this, [this] { MoveTo(model_->rowCount() - 1); });
    // In view mode the navigator ends after the four move buttons.
    if (!editing_) return navigator;
    connect(AddNavigatorButton(navigator, "Nav_insert", QStringLiteral("E&inf\u00fcgen"),
                               QStringLiteral("Datensatz einf\u00fcgen"), QStyle::SP_FileDialogNewFolder),
            &QPushButton::clicked, this, [this] { Insert(); });
    connect(AddNavigatorButton(navigator, "Nav_delete", QStringLiteral("L\u00f6s&chen"),
                               QStringLiteral("Datensatz l\u00f6schen"), QStyle::SP_TrashIcon),
            &QPushButton::clicked, this, [this] { DeleteOrRecall(); });
    connect(AddNavigatorButton(navigator, "Nav_edit", QStringLiteral("Bearbei&ten"),
                               QStringLiteral("Datensatz bearbeiten"), QStyle::SP_FileDialogDetailedView),
            &QPushButton::clicked, this, [this] {
                // Editing starts only when the grid has a current cell.
                if (grid_->currentIndex().isValid()) grid_->edit(grid_->currentIndex());
            });
    connect(AddNavigatorButton(navigator, "Nav_post", QStringLiteral("S&peichern"),
                               QStringLiteral("Bearbeitung speichern"), QStyle::SP_DialogApplyButton),
            &QPushButton::clicked, this, [this] {
                // The result of posting is not checked; the counter is refreshed either way, so a
                // new record once written shows its number instead of "neu".
                Run([&] {
                    PostPending();
                    UpdateCounter();
                });
            });
    connect(AddNavigatorButton(navigator, "Nav_cancel", QStringLiteral("Verwer&fen"),
                               QStringLiteral("Bearbeitung abbrechen"), QStyle::SP_DialogCancelButton),
            &QPushButton::clicked, this, [this] {
                // The open editor is reverted first so its text is not committed, then the model
                // drops its pending changes and the grid returns to the table's current record.
                CloseEditorReverting();
                model_->Cancel();
                ShowCurrentRecord();
            });
    connect(AddNavigatorButton(navigator, "Nav_refresh", QStringLiteral("A&ktualisieren"),
                               QStringLiteral("Daten aktualisieren"), QStyle::SP_BrowserReload),
            &QPushButton::clicked, this, [this] { Refresh(); });
    return navigator;
}

// Each action of the window runs through here, done included, so whatever a command does to the
// abort flag is undone before control goes back to the event loop.
template <typename Command>
void TableBrowseWindow::Run(Command command) {
    command();
    // A refused command ends there; the caller of the window learns only OK or Abbrechen.
    ctx_.AbortFlag = abortAtStart_;
}

// Pushes the open editor's text into the model and closes the editor. With no editor open there is
// nothing to commit and the result is true.
bool TableBrowseWindow::CommitEditor() {
    QWidget* editor = grid_->indexWidget(grid_->currentIndex());
    if (!editor) return true;
    const int refused = model_->RefusedInputs();
    emit grid_->itemDelegate()->commitData(editor);
    emit grid_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The model counts the inputs it refuses; a count of 3 before and 4 after means the typed
    // value was refused and the result is false.
    return model_->RefusedInputs() == refused;
}

void TableBrowseWindow::CloseEditorReverting() {
    if (QWidget* editor = grid_->indexWidget(grid_->currentIndex()))
        emit grid_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

// Short-circuit: the model posts only when the editor's text was taken.
bool TableBrowseWindow::PostPending() { return CommitEditor() && model_->Post(); }

// OK, Abbrechen, Escape, Beenden and a double click in view mode all end here. Accepting posts
// pending edits and keeps the window open if that fails; any other result reverts the editor and
// drops pending changes.
void TableBrowseWindow::done(int result) {
    bool stay = false;
    Run([&] {
        if (result == QDialog::Accepted) {
            stay = !PostPending();
        } else {
            CloseEditorReverting();
            model_->Cancel();
        }
    });
    // stay is set inside Run's lambda, which runs at once, so it is final here.
    if (!stay) QDialog::done(result);
}

void TableBrowseWindow::OnCurrentRowChanged(int row) {
    // syncing_ is set while the window moves the current index itself, so the signal that causes
    // neither posts nor moves the record pointer again.
    if (syncing_) return;
    Run([&] {
        // Posting happens only when the row left is the pending one; a failed post puts the grid
        // back on that row.
        if (model_->HasPending() && model_->PendingRow() != row && !model_->Post()) {
            // The edited record could not be written: it stays current with its values.
            syncing_ = true;
            grid_->setCurrentIndex(
                model_->index(model_->PendingRow(), std::max(0, grid_->currentIndex().column())));
            syncing_ = false;
            UpdateCounter();
            return;
        }
        // A grid row maps to a record number, and the pointer moves only for numbers from 1 to the
        // record count; a new, unwritten row lies beyond the count and leaves it where it is.
        const std::size_t recNo = model_->RecNoAt(grid_->currentIndex().row());
        if (recNo >= 1 && static_cast<long>(recNo) <= DbfRecordCount(ctx_))
            DbfGoto(ctx_, static_cast<long>(recNo));
        UpdateCounter();
    });
}

void TableBrowseWindow::OnCellClicked() {
    if (closeOnClick_) accept();
}

void TableBrowseWindow::OnHeaderClicked(int section) {
    Run([&] {
        // The column title click is refused while an edit cannot be posted.
        if (!PostPending()) return;
        const std::string indexName = std::filesystem::path(ctx_.table.Path).stem().string();
        // Sections count from 0 and field numbers from 1, so section 2 indexes on field 3; the
        // index is named after the table file without folder and extension, e.g. "data/table.dbf"
        // gives "table".
        DbfIndex(ctx_, DbfFieldName(ctx_, section + 1), indexName);
        model_->Reload();
        ShowCurrentRecord();
    });
    // Runs even when posting was refused, since it reads only the table's current index key.
    ShowSortIndicator();
}

void TableBrowseWindow::ShowCurrentRecord() {
    int row = model_->RowOf(ctx_.table.RecNo);
    // A negative row means the current record is not in the model; then the first row is taken and
    // the record pointer follows it.
    if (row < 0 && model_->rowCount() > 0) row = 0;
    if (row >= 0) {
        syncing_ = true;
        const QModelIndex index = model_->index(row, std::max(0, grid_->currentIndex().column()));
        grid_->setCurrentIndex(index);
        grid_->scrollTo(index);
        syncing_ = false;
        const std::size_t recNo = model_->RecNoAt(row);
        // The pointer moves only when the row's record differs and exists in the table.
        if (recNo != ctx_.table.RecNo && static_cast<long>(recNo) <= DbfRecordCount(ctx_))
            DbfGoto(ctx_, static_cast<long>(recNo));
    }
    UpdateCounter();
}

void TableBrowseWindow::ShowSortIndicator() {
    QHeaderView* header = grid_->horizontalHeader();
    // An empty index key hides the indicator; the 1-based field number becomes a column, and a
    // number below 1 also hides it.
    const int column = ctx_.table.IndexKey.empty() ? -1 : DbfFieldNumber(ctx_, ctx_.table.IndexKey) - 1;
    header->setSortIndicatorShown(column >= 0);
    if (column >= 0) header->setSortIndicator(column, Qt::AscendingOrder);
}

void TableBrowseWindow::UpdateCounter() {
    const int row = grid_->currentIndex().row();
    const long count = DbfRecordCount(ctx_);
    // A current row whose record number is beyond the count is a new, unwritten record: with 5
    // records the counter reads "neu/5", else e.g. "3/5".
    if (row >= 0 && static_cast<long>(model_->RecNoAt(row)) > count) {
        counter_->setText(QStringLiteral("neu/%1").arg(count));
        return;
    }
    counter_->setText(QStringLiteral("%1/%2").arg(DbfRecNo(ctx_)).arg(count));
}

void TableBrowseWindow::MoveTo(int row) {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    // Any requested row is clamped into the model and the current column is kept; setting the
    // index fires the row change that posts and moves the pointer.
    row = std::clamp(row, 0, rows - 1);
    const QModelIndex index = model_->index(row, std::max(0, grid_->currentIndex().column()));
    grid_->setCurrentIndex(index);
    grid_->scrollTo(index);
}

void TableBrowseWindow::Insert() {
    Run([&] {
        // Pending edits are posted before a row is added; a refusal or view mode adds nothing.
        if (!editing_ || !PostPending()) return;
        const int row = model_->InsertNew();
        // A negative row means the model added none.
        if (row < 0) return;
        MoveTo(row);
        // The editor opens on the first editable column of the new row.
        for (int column = 0; column < model_->columnCount(); ++column) {
            const QModelIndex index = model_->index(row, column);
            if (model_->flags(index) & Qt::ItemIsEditable) {
                grid_->setCurrentIndex(index);
                grid_->edit(index);
                break;
            }
        }
    });
}

void TableBrowseWindow::DeleteOrRecall() {
    Run([&] {
        const int row = grid_->currentIndex().row();
        if (row < 0) return;
        // A row beyond the record count has never been written, so it is simply dropped without
        // asking.
        if (static_cast<long>(model_->RecNoAt(row)) > DbfRecordCount(ctx_)) {
            // A new record not yet written just goes again.
            CloseEditorReverting();
            model_->Cancel();
            ShowCurrentRecord();
            return;
        }
        const bool deleted = model_->IsDeletedRow(row);
        const std::string question = deleted ? "L\x94schmarkierung aufheben ?" : "Datensatz l\x94schen ?";
        // No and Cancel both leave the mark unchanged.
        if (ctx_.ui().AskYesNoCancel(question) != Answer::Yes) return;
        // The open editor is reverted before the mark changes, so its unposted text is not written
        // with it.
        CloseEditorReverting();
        model_->SetDeleted(row, !deleted);
        UpdateCounter();
    });
}

void TableBrowseWindow::Refresh() {
    Run([&] {
        if (!PostPending()) return;
        // The model reloads only when rereading reports a change.
        TableChanged(DbfReread(ctx_));
    });
}

void TableBrowseWindow::TableChanged(bool changed) {
    // A command that reports no change leaves the model and the current row as they are.
    if (!changed) return;
    model_->Reload();
    ShowCurrentRecord();
    ShowSortIndicator();
}

void TableBrowseWindow::Search(bool next) {
    bool found = false;
    Run([&] {
        if (!PostPending()) return;
        // A repeated search continues from the last one; a new search asks for its terms.
        found = next ? DbfSearchNext(ctx_) : DbfSearchAsk(ctx_);
        if (found) ShowCurrentRecord();
    });
    // In close-on-click mode a found record is chosen at once; accept runs after Run, since done
    // starts its own Run.
    if (found && closeOnClick_) accept();
}

void TableBrowseWindow::ShowHelp(bool picture) {
    // The table's help topic; a table opened without one shows the current help.
    doza::ShowHelp(ctx_, ctx_.table.HelpTopic, picture ? 2 : 1);
}

}  // namespace doza
