#pragma once
// The history in the user interface: one history per workspace, recording a measurement from
// its window with the messages it may need, the history window, and a stored measurement taken
// back into its window through the workspace.
//
// The measurement windows call recordMeasurement() ("za&pamiętaj") with what they show and
// showHistory() ("&historia…"). The history window reopens a measurement with
// reopenMeasurement(): the workspace opens the calculator registered for its kind, and that
// window, a MeasurementWindow, takes the stored values. So the windows know the history, and
// the history knows no window.

#include "history/historystore.h"
#include "history/measurement.h"
#include "shell/workspace.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QLayout;
class QPushButton;
class QWidget;

namespace tiskal {

class frmhistoria;

/// The workspace's history: the store of pomiary.sqlite in the settings folder, and the history
/// window while it is open.
class HistoryService : public QObject
{
    Q_OBJECT

public:
    explicit HistoryService(Workspace &workspace);
    /// The history window goes with the history it shows.
    ~HistoryService() override;

    Workspace &workspace() { return m_workspace; }
    HistoryStore &store() { return m_store; }
    /// The history window while it is open.
    frmhistoria *window() const;
    void setWindow(frmhistoria *window);

    /// Shows a message of the store. For a corrupt file asks whether to move it aside and does
    /// so on Yes; true when it was moved.
    bool tell(QWidget *parent, const HistoryMessage &message);

Q_SIGNALS:
    /// Measurements were recorded or deleted.
    void changed();

private:
    Workspace &m_workspace;
    HistoryStore m_store;
    QPointer<frmhistoria> m_window;
};

/// The workspace's history service, made on first use and owned by the workspace.
HistoryService &historyService(Workspace &workspace);

/// "za&pamiętaj": records `measurement`. When it is not recorded the user is told why; a
/// corrupt history may be moved aside first, on the user's Yes, and the measurement is then
/// recorded in a new one.
void recordMeasurement(Workspace &workspace, QWidget *window, const Measurement &measurement);

/// The two buttons of a measurement window, "za&pamiętaj" (`cmdzapamietaj`), which records the
/// window's current measurement, and "&historia…" (`cmdhistoria`), which opens the history at the
/// window's kind. Made and connected here; the window lays them out.
struct HistoryButtons
{
    QPushButton *cmdzapamietaj = nullptr;
    QPushButton *cmdhistoria = nullptr;

    /// The two side by side at the left of a row of their own.
    QLayout *row() const;
};
HistoryButtons historyButtons(Workspace &workspace, QWidget *widget, const MeasurementWindow &window);

/// An empty measurement of `kind` with the tone values window's job fields, which head the
/// measurements of the other windows as they head their reports.
Measurement measurementWithJobFields(Workspace &workspace, MeasurementKind kind);

/// "&historia…": brings up the history window (one at a time, owned by the palette) with its
/// kind filter set to `kind` ("wszystkie" without one).
void showHistory(Workspace &workspace, std::optional<MeasurementKind> kind);

/// The calculator whose window records measurements of `kind`.
Calculator calculatorFor(MeasurementKind kind);

/// Opens the window of the measurement's kind through the workspace and fills it with the
/// measurement. False when no such window is registered.
bool reopenMeasurement(Workspace &workspace, const Measurement &measurement);

/// The save-as dialog of the CSV export. The workspace holds one; tests install their own.
class HistoryFileDialog : public QObject
{
    Q_OBJECT

public:
    /// The CSV file to write; empty when cancelled.
    virtual QString saveCsvName(QWidget *parent) = 0;
};

/// The Qt file dialog proposing "pomiary.csv".
class QtHistoryFileDialog : public HistoryFileDialog
{
    Q_OBJECT

public:
    QString saveCsvName(QWidget *parent) override;
};

HistoryFileDialog &historyFileDialog(Workspace &workspace);
/// Replaces the workspace's CSV dialog; the workspace owns it from now on.
void setHistoryFileDialog(Workspace &workspace, std::unique_ptr<HistoryFileDialog> dialog);

} // namespace tiskal
