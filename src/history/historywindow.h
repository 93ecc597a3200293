#pragma once
// The history window frmhistoria, "Tiskal - Historia pomiarów": the recorded measurements in a
// table and one value of them as a trend over time.
//
// The filters (kind, machine, ink, the days from and to) choose the rows; the table reads them
// page by page, newest first or as a column header sorts them. The series list offers the
// values of the chosen kind; the chart shows the newest points of the chosen series among the
// filtered rows, with the target band the tone or colour settings give. "&otwórz" takes the
// selected measurement back into its window through the workspace, "&eksport CSV…" writes the
// filtered rows through the program's file writer, "&usuń" deletes the selected rows after a
// question. One window at a time, owned by the palette, modeless and resizable.

#include "history/historyactions.h"
#include "history/historytrend.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QDateEdit;
class QPushButton;
class QTableView;

namespace tiskal {

class HistoryTableModel;
class TrendChartView;

class frmhistoria : public QWidget
{
    Q_OBJECT

public:
    frmhistoria(HistoryService &history, QWidget *owner);

    /// Sets the kind filter ("wszystkie" without one).
    void setKind(std::optional<MeasurementKind> kind);
    /// Tells the user when the history file cannot be read (and offers to move a corrupt one
    /// aside); the window then shows nothing.
    void checkFile();
    /// Reads the rows, the lists and the chart again.
    void reload();

    HistoryTableModel *model() const { return m_model; }

private:
    QLayout *createFilters();
    QLayout *createButtons();
    void connectControls();

    HistoryFilter filter() const;
    std::optional<MeasurementKind> chosenKind() const;
    void fillLists();
    void fillSeries();
    void applyFilter();
    void updateChart();
    TrendTargets targets() const;
    QList<qint64> selectedIds() const;

    void openSelected();
    void exportCsv();
    void removeSelected();

    HistoryService &m_history;
    Workspace &m_workspace;
    HistoryTableModel *m_model = nullptr;
    bool m_filling = false;

    QComboBox *cborodzaj = nullptr;
    QComboBox *cbomaszynah = nullptr;
    QComboBox *cbofarbah = nullptr;
    QDateEdit *dtod = nullptr;
    QDateEdit *dtdo = nullptr;
    QTableView *tblhistoria = nullptr;
    QComboBox *cboseria = nullptr;
    TrendChartView *wykreshist = nullptr;
    QPushButton *cmdotworz = nullptr;
    QPushButton *cmdeksport = nullptr;
    QPushButton *cmdusun = nullptr;
};

} // namespace tiskal
