// The rows of the table of project files for a Qt view: the texts are converted once when a row
// arrives and handed out shared, so painting copies no strings.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "shell/project_table.h"

namespace doza {

class ProjectTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ProjectTableModel(ProjectTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows the rows the table gained since the last call.
    void TakeNewRows();
    // Orders the rows by `column` (SortProjectTable).
    void SortBy(int column);

    ProjectTable& Table() { return table_; }

private:
    ProjectTable& table_;
    // Display texts by the table's own row index (not the shown order).
    std::vector<std::array<QString, kProjectTableColumns>> texts_;
    std::array<QString, kProjectTableColumns> titles_;
};

}  // namespace doza
