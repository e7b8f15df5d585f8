// The analysis page: two read-only tables, the Goodman diagram and the sources.
#include "analysis_page.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "base/program_identity.h"
#include "goodman_diagram.h"
#include "qt_ui.h"
#include "string_table_model.h"

namespace doza {

namespace {

// Gives the model to the table as parent, so deleting the table deletes the model too. The table
// is read-only, selects whole rows and shows no row numbers. Its columns are sized to their
// contents once, here, so the model's data must be complete before this call.
QTableView* MakeTable(QWidget* parent, const char* name, StringTableModel* model) {
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    model->setParent(table);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

}  // namespace

// Every text of the page is converted with FromDos before it is shown. The grid has two columns:
// the value table on the left and the diagram on the right, with their labels above them in row 0;
// the findings, the sources and the buttons span both columns below.
AnalysisPageDialog::AnalysisPageDialog(const Ui::AnalysisPage& page, QWidget* parent) : ProgramDialog(parent) {
    setObjectName(QStringLiteral("AnalysisPage"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" - Analyse"));
    auto* grid = new QGridLayout(this);

    std::vector<QStringList> rows;
    for (const auto& row : page.rows)
        rows.push_back({FromDos(row[0]), FromDos(row[1]), FromDos(row[2]), FromDos(row[3])});
    auto* values = MakeTable(this, "Table_analysis",
                             new StringTableModel({QStringLiteral("Bezeichnung"), QStringLiteral("Symbol"),
                                                   QStringLiteral("Einheit"), QStringLiteral("Wert")},
                                                  std::move(rows), {3}));
    // Every row in sight: the table is short and read as a whole.
    values->setMinimumWidth(values->horizontalHeader()->length() + 24);
    // Height is the header plus the sum of all row heights plus the frame above and below, so
    // every row fits without a vertical scroll bar; the width adds 24 pixels of room to the total
    // column width.
    values->setMinimumHeight(values->horizontalHeader()->height() + values->verticalHeader()->length() +
                             2 * values->frameWidth());
    auto* valuesLabel = new QLabel(QStringLiteral("&Werte"), this);
    valuesLabel->setBuddy(values);
    grid->addWidget(valuesLabel, 0, 0);
    grid->addWidget(values, 1, 0);

    auto* diagram = new GoodmanDiagram(page.Rm, page.sigmaW, page.sigmaMean, page.sigmaAlternating,
                                       FromDos(page.stressUnit), this);
    auto* diagramLabel = new QLabel(QStringLiteral("Goodman-Diagramm"), this);
    grid->addWidget(diagramLabel, 0, 1);
    grid->addWidget(diagram, 1, 1);

    std::vector<QStringList> findings;
    for (const auto& finding : page.findings)
        findings.push_back({FromDos(finding[0]), FromDos(finding[1]), FromDos(finding[2])});
    // With no findings a single placeholder row is shown, so the table never appears empty.
    if (findings.empty()) findings.push_back({QStringLiteral("Keine Bemerkungen"), QString(), QString()});
    auto* findingTable = MakeTable(this, "Table_findings",
                                   new StringTableModel({QStringLiteral("Meldung"), QStringLiteral("Ursache"),
                                                         QStringLiteral("Abhilfe")},
                                                        std::move(findings)));
    // Caps the table at six default row heights; longer finding lists scroll.
    findingTable->setMaximumHeight(findingTable->verticalHeader()->defaultSectionSize() * 6);
    auto* findingsLabel = new QLabel(QStringLiteral("&Bemerkungen nach den Auslegungsregeln"), this);
    findingsLabel->setBuddy(findingTable);
    grid->addWidget(findingsLabel, 2, 0, 1, 2);
    grid->addWidget(findingTable, 3, 0, 1, 2);

    QString sourceText = QStringLiteral("Quellen:");
    // Each source is put on its own line below the heading.
    for (const auto& source : page.sources) sourceText += QStringLiteral("\n") + FromDos(source);
    auto* sources = new QLabel(sourceText, this);
    sources->setObjectName(QStringLiteral("Label_sources"));
    sources->setWordWrap(true);
    grid->addWidget(sources, 4, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(this);
    // Close has the reject role, so clicking it and pressing Escape both end in reject.
    auto* close = buttons->addButton(QString::fromUtf8("&Schließen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Button_close"));
    close->setDefault(true);
    auto* help = buttons->addButton(QStringLiteral("&Hilfetext"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Button_helptext"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The number is copied out, so the slot keeps no reference to the page, which is only borrowed
    // by the constructor.
    const int helpNumber = page.helpNumber;
    connect(help, &QPushButton::clicked, this, [this, helpNumber] { emit HelpTextRequested(helpNumber); });
    grid->addWidget(buttons, 5, 0, 1, 2);
    // Extra space on resizing goes to the diagram's column and to the row holding the table and
    // the diagram.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
}

}  // namespace doza
