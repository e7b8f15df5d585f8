// The item model of the table browse window over the open dBase table.
#include "dbf_table_model.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <array>

#include "base/app_context.h"
#include "qt_ui.h"
#include "tables/dbf_table.h"
#include "tables/dbf_text.h"

namespace doza {

namespace {

const DbfTable& Table(const AppContext& ctx) { return ctx.table; }

// Fields of type N and F are right-aligned, and only they show decimals in the header tooltip.
bool HoldsNumbers(const DbfField& field) { return field.Type == 'N' || field.Type == 'F'; }

}  // namespace

// Builds a 256-entry table once by converting each byte on its own through FromDos. A byte that
// converts to nothing shows as '?'. Each input byte then maps to exactly one character, so 12
// bytes always give a 12-character string.
QString DbfTableModel::ShownText(const std::string& dosText) {
    static const std::array<QChar, 256> kCharacters = [] {
        std::array<QChar, 256> characters{};
        for (int byte = 0; byte < 256; ++byte) {
            const QString one = FromDos(std::string(1, static_cast<char>(byte)));
            characters[static_cast<std::size_t>(byte)] = one.isEmpty() ? QLatin1Char('?') : one.front();
        }
        return characters;
    }();
    QString text(static_cast<qsizetype>(dosText.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < dosText.size(); ++i)
        text[static_cast<qsizetype>(i)] = kCharacters[static_cast<unsigned char>(dosText[i])];
    return text;
}

DbfTableModel::DbfTableModel(AppContext& ctx, bool editing, QObject* parent)
    : QAbstractTableModel(parent), ctx_(ctx), editing_(editing) {
    Reload();
}

// Drops any pending edit and rebuilds the rows from the table's order. rowOf_ is indexed by record
// number starting at 1 and holds the row, or -1 when hidden. For example, with order {3,1,2} and
// record 1 marked '*', view mode gives rows {3,2}, rowOf_[3]=0, rowOf_[2]=1 and rowOf_[1]=-1.
void DbfTableModel::Reload() {
    beginResetModel();
    pending_.reset();
    const DbfTable& table = Table(ctx_);
    rows_.clear();
    rows_.reserve(table.Order.size());
    rowOf_.assign(table.Image.Records.size() + 1, -1);
    for (std::size_t recNo : table.Order) {
        if (recNo < 1 || recNo > table.Image.Records.size()) continue;
        if (!editing_ && table.Image.Records[recNo - 1][0] == '*') continue;
        rowOf_[recNo] = static_cast<int>(rows_.size());
        rows_.push_back(recNo);
    }
    endResetModel();
}

int DbfTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // A pending new record appears as one extra row after all the table's rows.
    return static_cast<int>(rows_.size()) + (pending_ && pending_->isNew ? 1 : 0);
}

int DbfTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(Table(ctx_).Image.Fields.size());
}

// Returns 0 for no record. The row just past the table rows belongs to the pending new record.
std::size_t DbfTableModel::RecNoAt(int row) const {
    if (row < 0) return 0;
    if (static_cast<std::size_t>(row) < rows_.size()) return rows_[static_cast<std::size_t>(row)];
    if (pending_ && pending_->isNew && static_cast<std::size_t>(row) == rows_.size()) return pending_->recNo;
    return 0;
}

// A new record's number is one past the table, which is beyond rowOf_, so the second check finds
// its row.
int DbfTableModel::RowOf(std::size_t recNo) const {
    if (recNo < rowOf_.size()) return rowOf_[recNo];
    if (pending_ && pending_->isNew && recNo == pending_->recNo) return static_cast<int>(rows_.size());
    return -1;
}

int DbfTableModel::PendingRow() const { return pending_ ? RowOf(pending_->recNo) : -1; }

// A pending edit shadows the table's bytes, so the view shows uncommitted values before Post.
const std::string* DbfTableModel::RecordBytes(int row) const {
    const std::size_t recNo = RecNoAt(row);
    if (pending_ && pending_->recNo == recNo) return &pending_->record;
    const auto& records = Table(ctx_).Image.Records;
    if (recNo < 1 || recNo > records.size()) return nullptr;
    return &records[recNo - 1];
}

bool DbfTableModel::IsDeletedRow(int row) const {
    const std::string* record = RecordBytes(row);
    return record && !record->empty() && (*record)[0] == '*';
}

QVariant DbfTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= columnCount()) return {};
    const DbfField& field = Table(ctx_).Image.Fields[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            // Logical fields show only their check box, but the edit role still returns their
            // text.
            if (field.Type == 'L' && role == Qt::DisplayRole) return {};
            const std::string* record = RecordBytes(index.row());
            // Gives nothing when the record is shorter than the field's end, instead of reading
            // past it.
            if (!record || record->size() < field.Offset + static_cast<std::size_t>(field.Length)) return {};
            return ShownText(
                DbfShownText(field, record->substr(field.Offset, static_cast<std::size_t>(field.Length))));
        }
        case Qt::CheckStateRole: {
            if (field.Type != 'L') return {};
            const std::string* record = RecordBytes(index.row());
            if (!record || record->size() <= field.Offset) return {};
            return DbfLogicalValue(record->substr(field.Offset, 1)) ? Qt::Checked : Qt::Unchecked;
        }
        case Qt::TextAlignmentRole:
            if (HoldsNumbers(field)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            if (field.Type == 'L') return QVariant::fromValue(Qt::AlignCenter);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            // Records marked '*' are drawn in the disabled text colour.
            if (IsDeletedRow(index.row()))
                return QBrush(QPalette().color(QPalette::Disabled, QPalette::Text));
            return {};
        case Qt::FontRole:
            if (IsDeletedRow(index.row())) {
                QFont font;
                font.setStrikeOut(true);
                return font;
            }
            return {};
        default:
            return {};
    }
}

QVariant DbfTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The vertical header shows the record number, not the position in the view.
        if (role == Qt::DisplayRole) return QVariant::fromValue(static_cast<qulonglong>(RecNoAt(section)));
        return {};
    }
    if (section < 0 || section >= columnCount()) return {};
    const DbfField& field = Table(ctx_).Image.Fields[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return ShownText(field.Name);
    if (role == Qt::ToolTipRole) {
        // For example, a field PRICE of type N with length 10 and 2 decimals gets "PRICE (N
        // 10.2)".
        QString type = QStringLiteral("%1 %2").arg(QLatin1Char(field.Type)).arg(field.Length);
        if (HoldsNumbers(field) && field.Decimals > 0) type += QStringLiteral(".%1").arg(field.Decimals);
        return ShownText(field.Name) + QStringLiteral(" (") + type + QLatin1Char(')');
    }
    return {};
}

// View mode never allows edits. Logical fields are checkable, memo fields ('M') are neither
// checkable nor editable, and all other types are editable.
Qt::ItemFlags DbfTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!editing_) return flags;
    const DbfField& field = Table(ctx_).Image.Fields[static_cast<std::size_t>(index.column())];
    if (field.Type == 'L') return flags | Qt::ItemIsUserCheckable;
    if (field.Type != 'M') return flags | Qt::ItemIsEditable;
    return flags;
}

// The new value becomes a typed string: "T" or "F" from a check box, or DOS text from an editor.
// DbfFieldInput checks it, and each refusal is counted and shown. Accepted bytes go into a pending
// copy of the record; the table itself changes only in Post.
bool DbfTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!editing_ || !index.isValid() || index.column() >= columnCount()) return false;
    const DbfField& field = Table(ctx_).Image.Fields[static_cast<std::size_t>(index.column())];
    std::string typed;
    if (role == Qt::CheckStateRole && field.Type == 'L')
        typed = value.toInt() == Qt::Checked ? "T" : "F";
    else if (role == Qt::EditRole)
        typed = ToDos(value.toString());
    else
        return false;
    // Editing a different row first commits the pending one, so at most one record is pending. If
    // that commit fails, the new edit is refused.
    if (pending_ && PendingRow() != index.row() && !Post()) return false;

    const DbfInput input = DbfFieldInput(field, typed);
    if (!input.Stored) {
        ++refused_;
        ctx_.ui().ShowError(input.Problem);
        return false;
    }
    const std::string* current = RecordBytes(index.row());
    if (!current) return false;
    std::string record = *current;
    // Bytes equal to the stored field report success without creating a pending edit.
    if (record.compare(field.Offset, static_cast<std::size_t>(field.Length), *input.Stored) == 0) return true;
    record.replace(field.Offset, static_cast<std::size_t>(field.Length), *input.Stored);
    if (!pending_) pending_ = Pending{RecNoAt(index.row()), record, false};
    pending_->record = std::move(record);
    emit dataChanged(index, index);
    return true;
}

// Writes the pending record through DbfStoreRecord. On failure the edit stays pending. A new
// record is appended to rows_, and rowOf_ grows to reach its number.
bool DbfTableModel::Post() {
    if (!pending_) return true;
    // The row is taken before the reset, because PendingRow returns -1 once nothing is pending.
    const int row = PendingRow();
    if (!DbfStoreRecord(ctx_, pending_->recNo, pending_->record)) return false;
    if (pending_->isNew) {
        rowOf_.resize(pending_->recNo + 1, -1);
        rowOf_[pending_->recNo] = static_cast<int>(rows_.size());
        rows_.push_back(pending_->recNo);
    }
    pending_.reset();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

// Discards the pending edit. A new row is removed from the view; an existing row is repainted from
// the table's bytes.
void DbfTableModel::Cancel() {
    if (!pending_) return;
    const int row = PendingRow();
    if (pending_->isNew) {
        beginRemoveRows(QModelIndex(), row, row);
        pending_.reset();
        endRemoveRows();
        return;
    }
    pending_.reset();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Refused while another edit is pending. With 20 records, the new record gets number 21, a blank
// record of RecordLength spaces, and the row after the last table row. It is not stored until
// Post.
int DbfTableModel::InsertNew() {
    if (!editing_ || pending_) return -1;
    const int row = static_cast<int>(rows_.size());
    const DbfTable& table = Table(ctx_);
    beginInsertRows(QModelIndex(), row, row);
    pending_ = Pending{table.Image.Records.size() + 1, std::string(table.Image.RecordLength, ' '), true};
    endInsertRows();
    return row;
}

// Writes '*' or ' ' into the record's first byte and stores it at once, discarding any pending
// edit on that row. A pending new row is cancelled instead. The row is repainted even when storing
// fails, and the store's result is returned.
bool DbfTableModel::SetDeleted(int row, bool deleted) {
    if (!editing_) return false;
    if (pending_ && PendingRow() == row) {
        if (pending_->isNew) {
            Cancel();
            return true;
        }
        pending_.reset();
    }
    const std::size_t recNo = RecNoAt(row);
    const auto& records = Table(ctx_).Image.Records;
    if (recNo < 1 || recNo > records.size()) return false;
    std::string record = records[recNo - 1];
    record[0] = deleted ? '*' : ' ';
    const bool stored = DbfStoreRecord(ctx_, recNo, record);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return stored;
}

}  // namespace doza
