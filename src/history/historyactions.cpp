/*
 * Connects the measurement windows to the workspace's history. HistoryService is found or created
 * as a direct child of the workspace, and every entry point goes through historyService(), so all
 * share one store and one history window. Messages from the store go through tell(), which can
 * move a corrupt file aside. After a move, recordMeasurement() tries once more. Reopening maps a
 * measurement's kind to its calculator and hands the stored values to that window. The CSV save
 * dialog is a workspace service that can be replaced.
 */
#include "history/historyactions.h"

#include "history/historywindow.h"
#include "report/reportactions.h"
#include "shell/controls.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace tiskal {

HistoryService::HistoryService(Workspace &workspace)
    : m_workspace(workspace)
    , m_store(workspace.settingsFolder(), workspace.numbers())
{
    // Parenting to the workspace makes findChild() in historyService() find this service, and
    // makes the workspace delete it.
    setParent(&workspace);
}

HistoryService::~HistoryService()
{
    // The window's parent is the workspace's window owner, not this service, so it is deleted
    // here. If it is already gone, the QPointer yields null and the delete does nothing.
    delete m_window.data();
}

frmhistoria *HistoryService::window() const
{
    return m_window;
}

void HistoryService::setWindow(frmhistoria *window)
{
    m_window = window;
}

bool HistoryService::tell(QWidget *parent, const HistoryMessage &message)
{
    Dialogs &dialogs = m_workspace.dialogs();
    // A message that offers no move is only shown; false tells the caller nothing was moved.
    if (!message.offersMoveAside) {
        dialogs.message(parent, message.title, message.text);
        return false;
    }
    if (!dialogs.question(parent, message.title, message.text))
        return false;
    // moveAside() returns a message only when the move fails; nullopt means the file was moved.
    if (const std::optional<HistoryMessage> failure = m_store.moveAside()) {
        dialogs.message(parent, failure->title, failure->text);
        return false;
    }
    // The history now starts empty, so views of it must refresh.
    Q_EMIT changed();
    return true;
}

HistoryService &historyService(Workspace &workspace)
{
    auto *service = workspace.findChild<HistoryService *>(QString(), Qt::FindDirectChildrenOnly);
    return service ? *service : *new HistoryService(workspace);
}

void recordMeasurement(Workspace &workspace, QWidget *window, const Measurement &measurement)
{
    HistoryService &history = historyService(workspace);
    std::optional<HistoryMessage> problem = history.store().record(measurement);
    if (problem && problem->offersMoveAside) {
        // Yes moves the corrupt file aside; the measurement then starts the new history.
        if (!history.tell(window, *problem))
            return;
        // One retry only. Any problem of this second attempt is passed to tell() below and not
        // retried again.
        problem = history.store().record(measurement);
    }
    if (problem) {
        history.tell(window, *problem);
        return;
    }
    // Emitted only when the record succeeded.
    Q_EMIT history.changed();
}

QLayout *HistoryButtons::row() const
{
    // The layout has no parent; the caller must insert it into its own layout, which then owns it.
    auto *row = new QHBoxLayout;
    row->addWidget(cmdzapamietaj);
    row->addWidget(cmdhistoria);
    row->addStretch();
    return row;
}

Measurement measurementWithJobFields(Workspace &workspace, MeasurementKind kind)
{
    // Only the job fields are copied; values stays empty for the caller to fill.
    const ToneReportData job = toneJobFields(workspace);
    Measurement measurement;
    measurement.kind = kind;
    measurement.opis = job.opis;
    measurement.data = job.data;
    measurement.maszyna = job.maszyna;
    measurement.farba = job.farba;
    return measurement;
}

HistoryButtons historyButtons(Workspace &workspace, QWidget *widget, const MeasurementWindow &window)
{
    HistoryButtons buttons{button(QStringLiteral("za&pamiętaj"), QStringLiteral("cmdzapamietaj")),
                           button(QStringLiteral("&historia…"), QStringLiteral("cmdhistoria"))};
    // The lambdas hold the workspace and the MeasurementWindow by reference. Both must outlive
    // `widget`, whose destruction ends the connections.
    QObject::connect(buttons.cmdzapamietaj, &QPushButton::clicked, widget, [&workspace, widget, &window] {
        recordMeasurement(workspace, widget, window.currentMeasurement());
    });
    QObject::connect(buttons.cmdhistoria, &QPushButton::clicked, widget,
                     [&workspace, &window] { showHistory(workspace, window.measurementKind()); });
    return buttons;
}

void showHistory(Workspace &workspace, std::optional<MeasurementKind> kind)
{
    HistoryService &history = historyService(workspace);
    frmhistoria *window = history.window();
    if (!window) {
        // Created once and remembered by the service, so later calls only change the kind filter
        // and raise it.
        window = new frmhistoria(history, workspace.windowOwner());
        history.setWindow(window);
    }
    window->setKind(kind);
    showInFront(window);
    window->checkFile();
}

Calculator calculatorFor(MeasurementKind kind)
{
    switch (kind) {
    case MeasurementKind::Tone:
        return Calculator::Tone;
    case MeasurementKind::Ink:
        return Calculator::Ink;
    case MeasurementKind::Colour:
        return Calculator::Colour;
    }
    // Reached only for a value outside the three enumerators.
    return Calculator::Tone;
}

bool reopenMeasurement(Workspace &workspace, const Measurement &measurement)
{
    const Calculator calculator = calculatorFor(measurement.kind);
    if (!workspace.hasCalculator(calculator))
        return false;
    workspace.open(calculator);
    // Null when the registered window is not a MeasurementWindow; the result is then false even
    // though the window was opened.
    auto *window = dynamic_cast<MeasurementWindow *>(workspace.window(calculator));
    if (!window)
        return false;
    window->restoreMeasurement(measurement);
    return true;
}

QString QtHistoryFileDialog::saveCsvName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("pliki CSV (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("pomiary.csv"));
    // Cancelling, or accepting with no file selected, gives an empty name, which the caller treats
    // as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

HistoryFileDialog &historyFileDialog(Workspace &workspace)
{
    return workspaceService<HistoryFileDialog, QtHistoryFileDialog>(workspace);
}

void setHistoryFileDialog(Workspace &workspace, std::unique_ptr<HistoryFileDialog> dialog)
{
    setWorkspaceService(workspace, std::move(dialog));
}

} // namespace tiskal
