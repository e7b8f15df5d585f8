// A read-only table model over rows of texts.
#include "string_table_model.h"

#include <algorithm>

namespace doza {

StringTableModel::StringTableModel(QStringList titles, std::vector<QStringList> rows, std::vector<int> rightAligned,
                                   QObject* parent)
    : QAbstractTableModel(parent),
      titles_(std::move(titles)),
      rows_(std::move(rows)),
      rightAligned_(std::move(rightAligned)) {}

int StringTableModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has children, so any valid parent gets 0 rows and the model stays a
    // flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int StringTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant StringTableModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes outside the model, whose size comes from rows_ and titles_ alone.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role == Qt::DisplayRole) {
        const QStringList& row = rows_[static_cast<std::size_t>(index.row())];
        // A row shorter than the titles shows empty cells: a row of two texts under three titles
        // shows an empty string in column 2.
        return index.column() < row.size() ? row[index.column()] : QString();
    }
    // Only columns listed in rightAligned_ get an alignment; all other columns and roles get an
    // empty variant and the view's default.
    if (role == Qt::TextAlignmentRole &&
        std::find(rightAligned_.begin(), rightAligned_.end(), index.column()) != rightAligned_.end())
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display titles are given; rows have no header text.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= titles_.size())
        return {};
    return titles_[section];
}

}  // namespace doza
