/*
 * Runs the colour measurement window. The constructor builds the top line, the grid, the SCTV
 * group, the action buttons and the history row, then connects the signals and sets the tab order,
 * which needs every widget to exist. load() reads the settings and makes the first computation.
 * After that, any change to a grid or SCTV text calls przeliczBarwe, which combines the entered
 * texts with m_settings, runs the shared computation, writes the labels and refreshes the chart if
 * it is open. The reports and recorded measurements read back whatever texts and labels the last
 * computation left.
 */
#include "colour/colourwindow.h"

#include "colour/colourchartwindow.h"
#include "colour/colourgrid.h"
#include "colour/colourmeasurement.h"
#include "colour/colourreport.h"
#include "colour/coloursettingswindow.h"
#include "colour/measurementfiledialog.h"
#include "history/historyactions.h"
#include "report/reportactions.h"
#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/inifile.h"
#include "tone/measurementcontrols.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tiskal {

namespace {

const QString warningTitle = QStringLiteral("Uwaga");
const QString saveErrorTitle = QStringLiteral("Problem");

// The entries of cbowzorzec, in the order of ColourReference.
const std::array<QString, 2> referenceNames = {QStringLiteral("ISO 12647-2 PC1 (FOGRA51)"),
                                               QStringLiteral("arkusz wzorcowy")};

} // namespace

frmbarwa::frmbarwa(Workspace &workspace)
    : m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmbarwa"));
    setWindowTitle(QStringLiteral("Tiskal - Pomiar barwy"));
    setFixedWindowFlags(this);

    m_grid = new ColourGrid;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createTopLine());
    layout->addSpacing(twips(60));
    layout->addWidget(m_grid);
    layout->addWidget(createSctvGroup());
    layout->addLayout(createButtons());
    // The history's buttons take a row of their own under the others, which keep their places.
    layout->addLayout(createHistoryButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connectControls();
    setTabOrder();
}

frmbarwa::~frmbarwa()
{
    // The chart is parented to this window's parent rather than to this window, so it is deleted
    // here; the QPointer is null if the chart is already gone, and deleting null does nothing.
    delete m_chart.data();
}

QLayout *frmbarwa::createTopLine()
{
    cbowzorzec = named(new QComboBox, QStringLiteral("cbowzorzec"));
    // The item index equals the ColourReference value (Fogra51 is 0, Sheet is 1); both load and
    // chooseReference rely on this.
    for (const QString &name : referenceNames)
        cbowzorzec->addItem(name);
    cmdtolerancje = button(QStringLiteral("±"), QStringLiteral("cmdtolerancje"));
    cmdtolerancje->setFixedSize(twips(375), twips(300));
    cmdjakowzorzec = button(QStringLiteral("=> wzorzec"), QStringLiteral("cmdjakowzorzec"));

    auto *line = new QHBoxLayout;
    line->addWidget(buddyLabel(QStringLiteral("wzo&rzec:"), QStringLiteral("lblwzorzec"), cbowzorzec));
    line->addWidget(cbowzorzec);
    line->addWidget(cmdtolerancje);
    line->addStretch();
    line->addWidget(cmdjakowzorzec);
    return line;
}

QWidget *frmbarwa::createSctvGroup()
{
    txtLs = labField(QStringLiteral("txtLs"));
    txtas = labField(QStringLiteral("txtas"));
    txtbs = labField(QStringLiteral("txtbs"));
    txtLt = labField(QStringLiteral("txtLt"));
    txtat = labField(QStringLiteral("txtat"));
    txtbt = labField(QStringLiteral("txtbt"));
    txtnominal = labField(QStringLiteral("txtnominal"));
    lblSCTV = label(QString(), QStringLiteral("lblSCTV"));
    lblSCTVodch = label(QString(), QStringLiteral("lblSCTVodch"));
    QFont bold = lblSCTV->font();
    bold.setBold(true);
    lblSCTV->setFont(bold);

    auto *group = named(new QGroupBox(QStringLiteral("Wartość tonalna koloru dodatkowego (SCTV)")),
                        QStringLiteral("fraSCTV"));
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(twips(60));
    // Named columns keep the two L*a*b* rows and the result cells aligned. Gap separates the
    // inputs from the results, and Unit takes any spare width.
    enum Column { Caption, L, A, B, Gap, ResultCaption, Result, Unit };
    grid->setColumnMinimumWidth(Gap, twips(240));
    grid->setColumnStretch(Unit, 1);
    grid->addWidget(columnHeading(QStringLiteral("L*")), 0, L);
    grid->addWidget(columnHeading(QStringLiteral("a*")), 0, A);
    grid->addWidget(columnHeading(QStringLiteral("b*")), 0, B);
    grid->addWidget(buddyLabel(QStringLiteral("apl&a:"), QStringLiteral("lblapla"), txtLs), 1, Caption);
    grid->addWidget(buddyLabel(QStringLiteral("ra&ster:"), QStringLiteral("lblraster"), txtLt), 2, Caption);
    // Row 1 holds the solid's entries and row 2 the tint's, under the L*, a* and b* headings.
    for (const auto &[row, fields] :
         {std::pair{1, std::array{txtLs, txtas, txtbs}}, std::pair{2, std::array{txtLt, txtat, txtbt}}}) {
        grid->addWidget(fields[0], row, L);
        grid->addWidget(fields[1], row, A);
        grid->addWidget(fields[2], row, B);
    }
    grid->addWidget(buddyLabel(QStringLiteral("&nominalnie:"), QStringLiteral("lblnominal"), txtnominal), 1,
                    ResultCaption);
    grid->addWidget(txtnominal, 1, Result);
    grid->addWidget(label(QStringLiteral("%"), QStringLiteral("lblprocent")), 1, Unit);
    grid->addWidget(label(QStringLiteral("SCTV:"), QStringLiteral("lblSCTVnazwa")), 2, ResultCaption);
    grid->addWidget(lblSCTV, 2, Result);
    grid->addWidget(lblSCTVodch, 2, Unit);
    return group;
}

QLayout *frmbarwa::createButtons()
{
    cmdwczytaj = button(QStringLiteral("w&czytaj…"), QStringLiteral("cmdwczytaj"));
    cmdwyczyść = button(QStringLiteral("&wyczyść"), QStringLiteral("cmdwyczyść"));
    cmdwykresbarwy = button(QStringLiteral("wykr&es"), QStringLiteral("cmdwykresbarwy"));
    cmdzachowaj = button(QStringLiteral("&zachowaj"), QStringLiteral("cmdzachowaj"));
    cmdkopiuj = button(QStringLiteral("&kopiuj"), QStringLiteral("cmdkopiuj"));
    cmddruk = button(QStringLiteral("&drukuj"), QStringLiteral("cmddruk"));
    chkdołdopl = named(new QCheckBox(QStringLiteral("dodawaj do pliku")), QStringLiteral("chkdołdopl"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *action : {cmdwczytaj, cmdwyczyść, cmdwykresbarwy, cmdzachowaj, cmdkopiuj, cmddruk})
        buttons->addWidget(action);
    auto *rows = new QVBoxLayout;
    rows->addLayout(buttons);
    rows->addWidget(chkdołdopl);
    return rows;
}

QLayout *frmbarwa::createHistoryButtons()
{
    // The history buttons are built here so that setTabOrder can chain cmdzapamietaj and
    // cmdhistoria last.
    const HistoryButtons buttons = historyButtons(m_workspace, this, *this);
    cmdzapamietaj = buttons.cmdzapamietaj;
    cmdhistoria = buttons.cmdhistoria;
    return buttons.row();
}

void frmbarwa::connectControls()
{
    connect(m_grid, &ColourGrid::textsChanged, this, &frmbarwa::przeliczBarwe);
    for (QLineEdit *field : sctvFields())
        connect(field, &QLineEdit::textChanged, this, &frmbarwa::przeliczBarwe);
    // Only a real change of index reaches chooseReference, and load blocks this signal while it
    // shows the stored choice.
    connect(cbowzorzec, &QComboBox::currentIndexChanged, this, &frmbarwa::chooseReference);
    connect(cmdtolerancje, &QPushButton::clicked, this, &frmbarwa::showTolerances);
    connect(cmdjakowzorzec, &QPushButton::clicked, this, &frmbarwa::takeAsSheet);
    connect(cmdwczytaj, &QPushButton::clicked, this, &frmbarwa::importMeasurements);
    connect(cmdwyczyść, &QPushButton::clicked, this, &frmbarwa::wyczysc);
    connect(cmdwykresbarwy, &QPushButton::clicked, this, &frmbarwa::showChart);
    connect(cmdzachowaj, &QPushButton::clicked, this, &frmbarwa::saveReport);
    connect(cmdkopiuj, &QPushButton::clicked, this, &frmbarwa::copyReport);
    connect(cmddruk, &QPushButton::clicked, this, &frmbarwa::printReport);
}

void frmbarwa::setTabOrder()
{
    const QList<QWidget *> order =
        QList<QWidget *>{cbowzorzec, cmdtolerancje, cmdjakowzorzec} + m_grid->entryFields() +
        QList<QWidget *>{txtLs,      txtas,      txtbs,         txtLt,          txtat,       txtbt,
                         txtnominal, cmdwczytaj, cmdwyczyść,    cmdwykresbarwy, cmdzachowaj, cmdkopiuj,
                         cmddruk,    chkdołdopl, cmdzapamietaj, cmdhistoria};
    // Each widget is linked to the next one in the list, so Tab moves through the top line, the
    // grid, the SCTV entries and then the buttons.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmbarwa::load()
{
    // A missing or unreadable file yields the defaults without any message.
    m_settings = readColourSettings(settingsPath());
    {
        // The stored choice is shown, not stored again.
        const QSignalBlocker quiet(cbowzorzec);
        // Without the blocker, chooseReference would write back the value just read.
        cbowzorzec->setCurrentIndex(int(m_settings.reference));
    }
    przeliczBarwe();
}

QString frmbarwa::settingsPath() const
{
    return m_workspace.settingsFolder() + iniFileName;
}

SctvTexts frmbarwa::sctvTexts() const
{
    return {{txtLs->text(), txtas->text(), txtbs->text()},
            {txtLt->text(), txtat->text(), txtbt->text()},
            txtnominal->text()};
}

QList<QLineEdit *> frmbarwa::sctvFields() const
{
    return {txtLs, txtas, txtbs, txtLt, txtat, txtbt, txtnominal};
}

void frmbarwa::przeliczBarwe()
{
    ColourInput input;
    input.measured = m_grid->texts();
    input.aims = m_settings.aims();
    input.formula = m_settings.formula;
    input.tolerances = m_settings.tolerances;
    input.sctv = sctvTexts();
    // The namespace prefix is required because this member function has the same name as the free
    // function.
    const ColourResult result = tiskal::przeliczBarwe(input, m_workspace.numbers());
    m_grid->showResult(result);
    lblSCTV->setText(result.lblSCTV);
    lblSCTVodch->setText(result.lblSCTVodch);
    updateChart();
}

// Returns true once the file is written; an engaged result from writeColourSettings means failure,
// which is reported before returning false.
bool frmbarwa::storeSettings(const ColourSettings &settings)
{
    // A file that could not be written keeps what it held; the window says so.
    if (writeColourSettings(settingsPath(), settings)) {
        m_workspace.dialogs().message(this, warningTitle, settingsNotWritten);
        return false;
    }
    return true;
}

void frmbarwa::chooseReference(int index)
{
    // The choice holds for this session even when it cannot be kept for the next one.
    m_settings.reference =
        index == int(ColourReference::Sheet) ? ColourReference::Sheet : ColourReference::Fogra51;
    // The result is ignored: m_settings already holds the new reference and the computation goes
    // ahead even when the file keeps the old one.
    storeSettings(m_settings);
    przeliczBarwe();
}

void frmbarwa::showTolerances()
{
    // The dialog writes the file itself, so a cancelled or failed OK leaves m_settings as it was.
    frmtolbarwy dialog(m_settings, m_workspace.numbers(), m_workspace.dialogs(), settingsPath(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings = dialog.settings();
    przeliczBarwe();
}

void frmbarwa::takeAsSheet()
{
    if (!m_workspace.dialogs().question(this, warningTitle,
                                        QStringLiteral("Zastąpić arkusz wzorcowy bieżącymi pomiarami?")))
        return;
    // The new sheet is built on a copy, so a failed write leaves both m_settings and the results
    // unchanged.
    ColourSettings settings = m_settings;
    settings.sheet = tiskal::takeAsSheet(m_grid->texts(), settings.sheet, m_workspace.numbers());
    if (!storeSettings(settings))
        return;
    m_settings = settings;
    przeliczBarwe();
}

void frmbarwa::importMeasurements()
{
    const QString path = measurementFileDialog(m_workspace).openMeasurementsName(this);
    // An empty path means the file choice was cancelled.
    if (path.isEmpty())
        return;
    const MeasurementReading reading = readMeasurementFile(path);
    // A fault is reported and leaves the grid as it was; otherwise the file's values are merged
    // into the grid's current texts.
    if (const MeasurementFault *fault = std::get_if<MeasurementFault>(&reading)) {
        m_workspace.dialogs().message(this, warningTitle, measurementFaultText(*fault));
        return;
    }
    m_grid->setTexts(
        withMeasurements(m_grid->texts(), std::get<Measurements>(reading), m_workspace.numbers()));
}

void frmbarwa::wyczysc()
{
    m_grid->setTexts({});
    // Each field that held text emits textChanged on clearing, which triggers the computation
    // again.
    for (QLineEdit *field : sctvFields())
        field->clear();
}

void frmbarwa::showChart()
{
    // The chart is created on first use and gets its data at once, since updateChart only sends
    // data to a chart that exists.
    if (!m_chart) {
        // Owned like the calculator windows: by the palette when there is one.
        m_chart = new frmwykresbarwy(m_workspace, parentWidget());
        updateChart();
    }
    showInFront(m_chart);
}

void frmbarwa::updateChart()
{
    // With no chart open, computing does nothing more here.
    if (m_chart)
        m_chart->setData(colourChartData(m_grid->texts(), m_settings.aims(), m_workspace.numbers()));
}

ColourReportData frmbarwa::reportData() const
{
    ColourReportData data;
    // The report names the reference by its list text, not by the stored key.
    data.reference = cbowzorzec->currentText();
    data.formula = m_settings.formula;
    data.rows = m_grid->reportRows();
    data.lblzgodnosc = m_grid->compliance();
    data.nominal = txtnominal->text();
    data.lblSCTV = lblSCTV->text();
    data.lblSCTVodch = lblSCTVodch->text();
    return data;
}

void frmbarwa::saveReport()
{
    const QString raport = colourReport(toneJobFields(m_workspace), reportData());
    saveReportText(m_workspace, this, raport, chkdołdopl->isChecked(), saveErrorTitle);
}

void frmbarwa::copyReport()
{
    copyReportText(colourReport(toneJobFields(m_workspace), reportData()));
}

void frmbarwa::printReport()
{
    printReportLines(m_workspace, this, printedColourReport(toneJobFields(m_workspace), reportData()));
}

Measurement frmbarwa::currentMeasurement() const
{
    // Entry fields are added with the extra flag set and result labels without it. The cast
    // assumes every grid entry field is a QLineEdit.
    Measurement measurement = measurementWithJobFields(m_workspace, MeasurementKind::Colour);
    measurement.add(cbowzorzec->objectName(), cbowzorzec->currentText());
    for (const QWidget *field : m_grid->entryFields())
        measurement.add(field->objectName(), static_cast<const QLineEdit *>(field)->text(), true);
    for (const QLineEdit *field : sctvFields())
        measurement.add(field->objectName(), field->text(), true);
    for (const QLabel *result : m_grid->resultLabels())
        measurement.add(result->objectName(), result->text());
    for (const QLabel *result : {lblSCTV, lblSCTVodch})
        measurement.add(result->objectName(), result->text());
    // The settings in force are recorded next to the texts, using the same formatting as the
    // dialog.
    for (const auto &[name, text] : colourSettingsInForce(m_settings, m_workspace.numbers()))
        measurement.add(name, text);
    return measurement;
}

void frmbarwa::restoreMeasurement(const Measurement &measurement)
{
    // Only entry texts are restored; each setText that changes a field's text recomputes through
    // its textChanged connection.
    QList<QLineEdit *> fields = sctvFields();
    for (QWidget *field : m_grid->entryFields())
        fields << static_cast<QLineEdit *>(field);
    for (QLineEdit *field : fields)
        field->setText(measurement.text(field->objectName()));
}

void frmbarwa::closeEvent(QCloseEvent *event)
{
    // The chart is not a child of this window, so it has to be closed here along with the window.
    if (m_chart)
        m_chart->close();
    QWidget::closeEvent(event);
}

} // namespace tiskal
