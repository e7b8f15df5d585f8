// The Qt model over the rows of the table of project files.
#include "project_table_model.h"

#include "qt_ui.h"

namespace doza {

namespace {

// File, date, drawing number and material are texts; every other column is a number.
bool IsNumberColumn(int column) { return column > 2 && column != 18; }

// The cell's text without the blanks that align it in the core; plain ASCII, the common case,
// needs no code page conversion.
QString CellText(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    bool ascii = true;
    for (std::size_t i = begin; i < end && ascii; ++i) ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii) return QString::fromLatin1(text.data() + begin, static_cast<qsizetype>(end - begin));
    return FromDos(text.substr(begin, end - begin));
}

}  // namespace

ProjectTableModel::ProjectTableModel(ProjectTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    for (int c = 0; c < kProjectTableColumns; ++c) titles_[c] = FromDos(ProjectTableTitles()[c]);
    texts_.reserve(table_.Files.size());
    TakeNewRows();
}

int ProjectTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int ProjectTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kProjectTableColumns;
}

QVariant ProjectTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(texts_.size())) return {};
    if (role == Qt::DisplayRole) {
        const std::size_t row = table_.Order[index.row()];
        return row < texts_.size() ? texts_[row][index.column()] : QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (IsNumberColumn(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < kProjectTableColumns)
        return titles_[section];
    if (orientation == Qt::Vertical) return section + 1;
    return {};
}

void ProjectTableModel::TakeNewRows() {
    const std::size_t first = texts_.size();
    const std::size_t count = table_.Rows.size();
    if (count <= first) return;
    beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(count - 1));
    for (std::size_t r = first; r < count; ++r) {
        auto& texts = texts_.emplace_back();
        for (int c = 0; c < kProjectTableColumns; ++c) texts[c] = CellText(table_.Rows[r][c]);
    }
    endInsertRows();
}

void ProjectTableModel::SortBy(int column) {
    // A row read while a message of the scan was open is shown before the rows move.
    TakeNewRows();
    emit layoutAboutToBeChanged();
    SortProjectTable(table_, column);
    emit layoutChanged();
}

}  // namespace doza
