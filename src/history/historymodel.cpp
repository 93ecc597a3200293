/*
 * Presents stored history rows as a flat Qt table that fills itself a page at a time. The view
 * calls canFetchMore and fetchMore, and each fetch asks the store for up to historyPageSize rows
 * after the last row held, which serves as the paging cursor. A page shorter than the page size
 * marks the list complete. Changing the sort or filter stores the new setting and calls reload,
 * which empties the model in a reset and fetches the first page again, so the rows held always
 * follow a single filter and sort.
 */
#include "history/historymodel.h"

#include <array>

namespace tiskal {

namespace {

const std::array<QString, historyColumnCount> headings = {
    QStringLiteral("zapisano"), QStringLiteral("rodzaj"), QStringLiteral("maszyna"),
    QStringLiteral("farba"),    QStringLiteral("opis"),   QStringLiteral("wyniki")};

} // namespace

HistoryTableModel::HistoryTableModel(HistoryStore &store, QObject *parent)
    : QAbstractTableModel(parent)
    , m_store(store)
{
}

int HistoryTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows, so a view never asks for nested
    // children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HistoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : historyColumnCount;
}

QVariant HistoryTableModel::data(const QModelIndex &index, int role) const
{
    // Only display text is served; any other role gets an empty QVariant and the view falls back
    // to its defaults.
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return QVariant();
    const HistoryRow &row = m_rows[index.row()];
    switch (static_cast<HistoryColumn>(index.column())) {
    case HistoryColumn::Saved:
        return savedText(row.saved);
    case HistoryColumn::Kind:
        return kindCaption(row.kind);
    case HistoryColumn::Machine:
        return row.maszyna;
    case HistoryColumn::Ink:
        return row.farba;
    case HistoryColumn::Description:
        return row.opis;
    case HistoryColumn::Summary:
        return row.summary;
    }
    return QVariant();
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections go to the base class, which for
    // example numbers the rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= historyColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headings[std::size_t(section)];
}

bool HistoryTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_complete;
}

void HistoryTableModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_complete)
        return;
    // The last held row carries the sort key and id the store continues after; on an empty model
    // nullopt asks for the first page.
    const std::optional<HistoryRow> last = m_rows.isEmpty() ? std::nullopt : std::optional(m_rows.last());
    const QList<HistoryRow> page = m_store.rows(m_filter, m_sort, last, historyPageSize);
    // A full page leaves the list open, so when the total is a multiple of the page size the final
    // fetch returns nothing and only sets this flag.
    m_complete = page.size() < historyPageSize;
    // An empty page sends no insert signals, since its last row would come before its first.
    if (page.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows << page;
    endInsertRows();
}

void HistoryTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= historyColumnCount)
        return;
    m_sort = HistorySort{static_cast<HistoryColumn>(column), order};
    reload();
}

void HistoryTableModel::setFilter(const HistoryFilter &filter)
{
    m_filter = filter;
    reload();
}

void HistoryTableModel::reload()
{
    beginResetModel();
    m_rows.clear();
    m_complete = false;
    endResetModel();
    // Fetching after endResetModel reports the first page as an insertion into the already emptied
    // model.
    fetchMore(QModelIndex());
}

qint64 HistoryTableModel::idOf(int row) const
{
    // Out-of-range rows give 0, which no AUTOINCREMENT id in the store takes.
    return row >= 0 && row < m_rows.size() ? m_rows[row].id : 0;
}

} // namespace tiskal
