/*
 * The measurement history window: filter lists above a paged table, and a trend chart of one
 * series below. Every filter control feeds filter(), which goes both to the table model and to the
 * chart through applyFilter(). Choosing a kind first refills the series list, so the chart reads
 * the new kind's series. The store is read again whenever HistoryService::changed is emitted.
 * Refills of the filter lists set m_filling so that their own index changes do not reapply the
 * filter halfway through. The buttons open the current measurement in its calculator, export the
 * filtered measurements to CSV, or delete the selected ones.
 */
#include "history/historywindow.h"

#include "colour/coloursettings.h"
#include "history/historychart.h"
#include "history/historycsv.h"
#include "history/historymodel.h"
#include "shell/controls.h"
#include "shell/filewriter.h"
#include "shell/inifile.h"
#include "tone/tonesettings.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace tiskal {

namespace {

// The first entry of every filter list. Index 0 means no bound.
const QString everything = QStringLiteral("wszystkie");
// The default date range: the last 90 days, today included.
constexpr int shownDays = 90;

// Fills a list with "wszystkie" and `values`, keeping the value chosen before when it is still
// there.
void fillChoices(QComboBox *list, const QStringList &values)
{
    // A null text stands for "wszystkie" or an empty list.
    const QString chosen = list->currentIndex() > 0 ? list->currentText() : QString();
    list->clear();
    list->addItem(everything);
    list->addItems(values);
    // A value still present lands at its index + 1, after "wszystkie". A value now gone (-1 + 1)
    // and nothing chosen before (at most -2) both fall back to 0, "wszystkie".
    list->setCurrentIndex(std::max(0, int(values.indexOf(chosen)) + (chosen.isNull() ? -1 : 1)));
}

} // namespace

// Qt::Window makes this a separate top-level window that still belongs to `owner`. It deletes
// itself when closed.
frmhistoria::frmhistoria(HistoryService &history, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_history(history)
    , m_workspace(history.workspace())
{
    setObjectName(QStringLiteral("frmhistoria"));
    setWindowTitle(QStringLiteral("Tiskal - Historia pomiarów"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_model = new HistoryTableModel(history.store(), this);
    tblhistoria = named(new QTableView, QStringLiteral("tblhistoria"));
    tblhistoria->setModel(m_model);
    tblhistoria->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblhistoria->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblhistoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblhistoria->verticalHeader()->hide();
    // One line per measurement, as high as the text.
    tblhistoria->setWordWrap(false);
    tblhistoria->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblhistoria->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tblhistoria->horizontalHeader()->setStretchLastSection(true);
    // Widths for every column but the last. The summary column takes the rest of the width.
    const std::array<int, historyColumnCount - 1> widths = {115, 112, 120, 80, 120};
    for (std::size_t column = 0; column < widths.size(); ++column)
        tblhistoria->setColumnWidth(int(column), widths[column]);
    // The indicator is set before sorting is enabled, so the first sort is by saved time, newest
    // first.
    tblhistoria->horizontalHeader()->setSortIndicator(int(HistoryColumn::Saved), Qt::DescendingOrder);

    cboseria = named(new QComboBox, QStringLiteral("cboseria"));
    wykreshist = new TrendChartView(m_workspace.numbers());
    auto *chart = new QWidget;
    auto *chartLayout = new QVBoxLayout(chart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    auto *seriesRow = new QHBoxLayout;
    seriesRow->addWidget(buddyLabel(QStringLiteral("&seria:"), QString(), cboseria));
    seriesRow->addWidget(cboseria, 1);
    chartLayout->addLayout(seriesRow);
    chartLayout->addWidget(wykreshist, 1);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(tblhistoria);
    splitter->addWidget(chart);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createFilters());
    layout->addWidget(splitter, 1);
    layout->addLayout(createButtons());
    resize(820, 600);

    // Lists are filled before the controls are connected, so filling them does not trigger
    // filtering.
    fillLists();
    fillSeries();
    connectControls();
    tblhistoria->setSortingEnabled(true); // reads the first page, newest first
    applyFilter();
}

QLayout *frmhistoria::createFilters()
{
    cborodzaj = named(new QComboBox, QStringLiteral("cborodzaj"));
    cborodzaj->addItem(everything);
    for (MeasurementKind kind : measurementKinds)
        cborodzaj->addItem(kindCaption(kind));
    cbomaszynah = named(new QComboBox, QStringLiteral("cbomaszynah"));
    cbofarbah = named(new QComboBox, QStringLiteral("cbofarbah"));
    for (QComboBox *list : {cbomaszynah, cbofarbah})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    const QDate today = QDate::currentDate();
    // 1 - 90 days back makes the range hold exactly 90 days, today included.
    dtod = named(new QDateEdit(today.addDays(1 - shownDays)), QStringLiteral("dtod"));
    dtdo = named(new QDateEdit(today), QStringLiteral("dtdo"));
    for (QDateEdit *date : {dtod, dtdo}) {
        date->setLocale(m_workspace.locale());
        date->setDisplayFormat(m_workspace.locale().dateFormat(QLocale::ShortFormat));
        date->setCalendarPopup(true);
    }

    auto *row = new QHBoxLayout;
    row->addWidget(buddyLabel(QStringLiteral("&rodzaj:"), QString(), cborodzaj));
    row->addWidget(cborodzaj);
    row->addSpacing(8);
    row->addWidget(buddyLabel(QStringLiteral("&maszyna:"), QString(), cbomaszynah));
    row->addWidget(cbomaszynah);
    row->addSpacing(8);
    row->addWidget(buddyLabel(QStringLiteral("&farba:"), QString(), cbofarbah));
    row->addWidget(cbofarbah);
    row->addSpacing(8);
    row->addWidget(buddyLabel(QStringLiteral("o&d:"), QString(), dtod));
    row->addWidget(dtod);
    row->addWidget(buddyLabel(QStringLiteral("do:"), QString(), dtdo));
    row->addWidget(dtdo);
    row->addStretch();
    return row;
}

QLayout *frmhistoria::createButtons()
{
    cmdotworz = button(QStringLiteral("&otwórz"), QStringLiteral("cmdotworz"));
    cmdeksport = button(QStringLiteral("&eksport CSV…"), QStringLiteral("cmdeksport"));
    cmdusun = button(QStringLiteral("&usuń"), QStringLiteral("cmdusun"));
    auto *row = new QHBoxLayout;
    for (QPushButton *action : {cmdotworz, cmdeksport, cmdusun})
        row->addWidget(action);
    row->addStretch();
    return row;
}

void frmhistoria::connectControls()
{
    // The series list must match the new kind before applyFilter() redraws the chart from it.
    connect(cborodzaj, &QComboBox::currentIndexChanged, this, [this] {
        fillSeries();
        applyFilter();
    });
    for (QComboBox *list : {cbomaszynah, cbofarbah})
        connect(list, &QComboBox::currentIndexChanged, this, &frmhistoria::applyFilter);
    for (QDateEdit *date : {dtod, dtdo})
        connect(date, &QDateEdit::dateChanged, this, &frmhistoria::applyFilter);
    connect(cboseria, &QComboBox::currentIndexChanged, this, &frmhistoria::updateChart);
    connect(tblhistoria, &QTableView::doubleClicked, this, &frmhistoria::openSelected);
    connect(cmdotworz, &QPushButton::clicked, this, &frmhistoria::openSelected);
    connect(cmdeksport, &QPushButton::clicked, this, &frmhistoria::exportCsv);
    connect(cmdusun, &QPushButton::clicked, this, &frmhistoria::removeSelected);
    // Any change to the history, including this window's own deletions, refills the lists and
    // rereads the rows and the chart.
    connect(&m_history, &HistoryService::changed, this, &frmhistoria::reload);
}

void frmhistoria::setKind(std::optional<MeasurementKind> kind)
{
    // Index i + 1 holds measurementKinds[i]. This mapping and chosenKind() both assume that list
    // is in the enum's order.
    cborodzaj->setCurrentIndex(kind ? int(*kind) + 1 : 0);
}

std::optional<MeasurementKind> frmhistoria::chosenKind() const
{
    const int index = cborodzaj->currentIndex();
    if (index < 1)
        return std::nullopt;
    return measurementKinds[std::size_t(index - 1)];
}

HistoryFilter frmhistoria::filter() const
{
    HistoryFilter filter;
    filter.kind = chosenKind();
    if (cbomaszynah->currentIndex() > 0)
        filter.maszyna = cbomaszynah->currentText();
    if (cbofarbah->currentIndex() > 0)
        filter.farba = cbofarbah->currentText();
    // The chosen days become UTC bounds from the first day's local midnight to just before the
    // next midnight after the last day.
    setLocalDays(filter, dtod->date(), dtdo->date());
    return filter;
}

void frmhistoria::checkFile()
{
    // Shows the store's reason, if any, why the history cannot be read.
    if (const std::optional<HistoryMessage> problem = m_history.store().readProblem())
        m_history.tell(this, *problem);
}

void frmhistoria::fillLists()
{
    // Clearing and refilling the lists changes their current index. The flag stops each change
    // from reapplying the filter with a half-filled list. Callers apply the filter once
    // afterwards.
    m_filling = true;
    fillChoices(cbomaszynah, m_history.store().recordedMachines());
    fillChoices(cbofarbah, m_history.store().recordedInks());
    m_filling = false;
}

void frmhistoria::fillSeries()
{
    const QString chosen = cboseria->currentText();
    // Blocked so the chart is not drawn for a passing index. The caller redraws it through
    // applyFilter().
    const QSignalBlocker blocker(cboseria);
    cboseria->clear();
    for (const TrendSeries &series : trendSeries(chosenKind()))
        cboseria->addItem(series.caption);
    // Keeps the same series when the new kind still offers it, for example "Cyan: kontrast" when
    // switching from every kind to tone. Otherwise the first series is chosen.
    cboseria->setCurrentIndex(std::max(0, cboseria->findText(chosen)));
}

void frmhistoria::applyFilter()
{
    if (m_filling)
        return;
    m_model->setFilter(filter());
    updateChart();
}

void frmhistoria::reload()
{
    fillLists();
    applyFilter();
}

TrendTargets frmhistoria::targets() const
{
    TrendTargets targets;
    // Settings are read on every chart update, so changed targets show on the next redraw. Tone
    // bands appear only while the tone comparison is switched on.
    const ToneSettings tone = readToneSettings(m_workspace.settingsFolder() + toneSettingsFileName);
    if (tone.compare)
        targets.tone = tone.targets;
    const ColourTolerances colour = readColourSettings(m_workspace.settingsFolder() + iniFileName).tolerances;
    for (const PatchKind kind :
         {PatchKind::Paper, PatchKind::Chromatic, PatchKind::Black, PatchKind::Overprint})
        targets.colour[std::size_t(kind)] = colour.of(kind);
    return targets;
}

void frmhistoria::updateChart()
{
    const QList<TrendSeries> series = trendSeries(chosenKind());
    const int index = cboseria->currentIndex();
    // The combo is filled from the same trendSeries() list, so its index picks the same series. An
    // empty or out-of-range choice clears the chart.
    if (index < 0 || index >= series.size()) {
        wykreshist->setData(TrendChartData{}, QString());
        return;
    }
    const TrendSeries &chosen = series[index];
    const HistoryFilter shown = filter();
    const QList<TrendPoint> points =
        m_history.store().trend(shown, chosen.kind, chosen.valueName, trendPointLimit);
    wykreshist->setData(trendChartData(points, trendBand(chosen, targets()), shown.from, shown.until),
                        chosen.caption);
}

QList<qint64> frmhistoria::selectedIds() const
{
    QList<qint64> ids;
    // With row selection, each selected row appears once, whichever cells were clicked.
    for (const QModelIndex &row : tblhistoria->selectionModel()->selectedRows())
        ids << m_model->idOf(row.row());
    return ids;
}

void frmhistoria::openSelected()
{
    // Opens the current row, not the whole selection. An id no longer stored opens nothing.
    const QModelIndex current = tblhistoria->currentIndex();
    if (!current.isValid())
        return;
    if (const std::optional<Measurement> measurement =
            m_history.store().measurement(m_model->idOf(current.row())))
        reopenMeasurement(m_workspace, *measurement);
}

void frmhistoria::exportCsv()
{
    // An empty path means the dialog was cancelled.
    const QString path = historyFileDialog(m_workspace).saveCsvName(this);
    if (path.isEmpty())
        return;
    // Every measurement the model's filter and sort hold is exported, not only the pages loaded or
    // the rows selected.
    const QByteArray bytes =
        historyCsv(m_history.store().measurements(m_model->filter(), m_model->sortOrder()));
    if (const std::optional<QString> failure = writeFile(path, bytes))
        m_workspace.dialogs().message(this, QStringLiteral("Uwaga"),
                                      QStringLiteral("Przy zapisywaniu wystąpił błąd\n") + *failure);
}

void frmhistoria::removeSelected()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    if (!m_workspace.dialogs().question(this, QStringLiteral("Uwaga"),
                                        QStringLiteral("Usunąć zaznaczone pomiary (%1)?").arg(ids.size())))
        return;
    if (const std::optional<HistoryMessage> failure = m_history.store().remove(ids))
        m_history.tell(this, *failure);
    // Emitted even when deletion failed, so this window reloads from whatever the file now holds.
    Q_EMIT m_history.changed();
}

} // namespace tiskal
