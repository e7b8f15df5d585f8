// The open dBase table as a Qt item model: one row per record in the table's order, one column
// per field. Cells are read from the table when the view asks for them, so a table of any size
// opens at once. Edits collect in a buffer for one record until it is posted.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;

class DbfTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `editing` false: selection only; deleted records are hidden and nothing can be edited.
    DbfTableModel(AppContext& ctx, bool editing, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A value that does not fit its field is refused with a message; nothing changes.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Takes the table's records and order anew; unposted edits are dropped.
    void Reload();

    // The record shown in `row` (the pending new record is one past the last); 0 when none.
    std::size_t RecNoAt(int row) const;
    // The row showing record `recNo`; -1 when it is hidden or does not exist.
    int RowOf(std::size_t recNo) const;
    bool IsDeletedRow(int row) const;

    // The edit buffer: the record being edited (or the new record) with its unposted values.
    bool HasPending() const { return pending_.has_value(); }
    int PendingRow() const;
    // Writes the buffer through the table layer; on failure it is kept (the file unchanged).
    bool Post();
    // Drops the buffer; a new record disappears again.
    void Cancel();
    // Adds a blank new record at the end (in the buffer until posted); returns its row.
    int InsertNew();
    // Marks the record of `row` deleted or valid again and writes the file.
    bool SetDeleted(int row, bool deleted);

    // Inputs refused so far (a caller sees whether its last input was taken).
    int RefusedInputs() const { return refused_; }

    // Characters of the DOS code page as Qt strings, through one table of all 256 bytes.
    static QString ShownText(const std::string& dosText);

private:
    struct Pending {
        std::size_t recNo = 0;
        std::string record;  // all bytes of the record, DOS code page
        bool isNew = false;
    };

    // The bytes shown in `row`: the buffer's when it holds that record; null for no record.
    const std::string* RecordBytes(int row) const;

    AppContext& ctx_;
    bool editing_;
    std::vector<std::size_t> rows_;  // record numbers in the shown order
    std::vector<int> rowOf_;         // per record number (index 0 unused): row or -1
    std::optional<Pending> pending_;
    int refused_ = 0;
};

}  // namespace doza
