// A read-only table of texts with column titles, for tables the core hands over whole.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace doza {

class StringTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `rightAligned` columns hold numbers.
    StringTableModel(QStringList titles, std::vector<QStringList> rows, std::vector<int> rightAligned = {},
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList titles_;
    std::vector<QStringList> rows_;
    std::vector<int> rightAligned_;
};

}  // namespace doza
