#pragma once
// The rows of the history table, read from the store a page at a time as the view scrolls, so
// that a history of any size opens as fast as a small one. A new filter or sort reads the first
// page again.

#include "history/historystore.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>

namespace tiskal {

class HistoryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit HistoryTableModel(HistoryStore &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    void sort(int column, Qt::SortOrder order) override;

    const HistoryFilter &filter() const { return m_filter; }
    const HistorySort &sortOrder() const { return m_sort; }
    void setFilter(const HistoryFilter &filter);
    /// Reads the first page again (after recording or deleting).
    void reload();
    /// The measurement of a row.
    qint64 idOf(int row) const;

private:
    HistoryStore &m_store;
    HistoryFilter m_filter;
    HistorySort m_sort;
    QList<HistoryRow> m_rows;
    bool m_complete = false;
};

} // namespace tiskal
