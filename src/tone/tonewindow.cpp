#include "tone/tonewindow.h"

#include "history/historyactions.h"
#include "report/reportactions.h"
#include "shell/controls.h"
#include "tone/tonechartwindow.h"
#include "tone/tonegrid.h"
#include "tone/tonesettingswindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tiskal {

namespace {

constexpr int opisChars = 45;
constexpr int dataChars = 20;

// "blad" without capital and accents is the program's established title, kept as users know it.
const QString loadFailureTitle = QStringLiteral("blad");
const QString loadFailurePrefix = QStringLiteral("Błąd lglow");

const QStringList builtInMachines = {
    QStringLiteral("maszyna A"), QStringLiteral("maszyna B"), QStringLiteral("maszyna C"),
    QStringLiteral("maszyna D"), QStringLiteral("maszyna E"), QStringLiteral("Heidelberg"),
    QStringLiteral("Roland"),    QStringLiteral("Dominant"),  QStringLiteral("Romayor"),
    QStringLiteral("KBA"),       QStringLiteral("Komori"),    QStringLiteral("Miller"),
    QStringLiteral("Planeta"),   QStringLiteral("Solna"),
};
const QStringList builtInInks = {QStringLiteral("Coates"), QStringLiteral("Siegwerk"),
                                 QStringLiteral("Huber"), QStringLiteral("Hartmann"),
                                 QStringLiteral("SunChemical")};

} // namespace

frmglowne::frmglowne(Workspace &workspace)
    : m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmglowne"));
    // The leading blank belongs to the program's own title of this window.
    setWindowTitle(QStringLiteral(" Tiskal - Wartości tonalne"));
    setFixedWindowFlags(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createTopRows());
    layout->addSpacing(twips(60));
    lblWzor = named(new QLabel, QStringLiteral("lblWzor"));
    lblWzor->hide();
    layout->addWidget(lblWzor);
    m_grid = new ToneGrid(createSmallButtons());
    layout->addWidget(m_grid);
    layout->addSpacing(twips(60));
    layout->addLayout(createButtons());
    // The history's buttons take a row of their own under the others, which keep their places.
    layout->addLayout(createHistoryButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connectControls();
    setTabOrder();
}

frmglowne::~frmglowne()
{
    delete m_chart.data();
}

QLayout *frmglowne::createTopRows()
{
    txtopis = entryField(QStringLiteral("txtopis"), opisChars);
    txtdata = named(new QLineEdit, QStringLiteral("txtdata"));
    limitTyping(txtdata, dataChars);
    txtdata->setFixedWidth(twips(1500));

    cbomaszyna = named(new QComboBox, QStringLiteral("cbomaszyna"));
    cbofarba = named(new QComboBox, QStringLiteral("cbofarba"));
    for (QComboBox *list : {cbomaszyna, cbofarba}) {
        list->setEditable(true);
        // Typing a name picks nothing and adds nothing: the lists change only in the settings.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->lineEdit()->installEventFilter(this);
    }
    cbomaszyna->addItems(builtInMachines);
    cbomaszyna->setCurrentIndex(-1);
    // The control's own name as its text is deliberate: it marks the built-in entries, which
    // show only while the settings have not been applied.
    cbomaszyna->setEditText(QStringLiteral("cbomaszyna"));
    cbofarba->addItems(builtInInks);
    cbofarba->setCurrentIndex(-1);
    cbofarba->setEditText(QString());
    cbofarba->setFixedWidth(twips(1500));

    auto *lblOpis = buddyLabel(QStringLiteral("&opis danych:"), QStringLiteral("lblOpis"), txtopis);
    auto *Label10 = buddyLabel(QStringLiteral("d&ata:"), QStringLiteral("Label10"), txtdata);
    auto *Label15 = buddyLabel(QStringLiteral("ma&szyna:"), QStringLiteral("Label15"), cbomaszyna);
    auto *Label16 = buddyLabel(QStringLiteral("&farba:"), QStringLiteral("Label16"), cbofarba);

    auto *grid = new QGridLayout;
    grid->addWidget(lblOpis, 0, 0);
    grid->addWidget(txtopis, 0, 1);
    grid->addWidget(Label10, 0, 2);
    grid->addWidget(txtdata, 0, 3);
    grid->addWidget(Label15, 1, 0);
    grid->addWidget(cbomaszyna, 1, 1);
    grid->addWidget(Label16, 1, 2);
    grid->addWidget(cbofarba, 1, 3);
    grid->setColumnStretch(1, 1);
    return grid;
}

QWidget *frmglowne::createSmallButtons()
{
    cmdtrf = button(QStringLiteral("=>"), QStringLiteral("cmdtrf"));
    Command1 = button(QStringLiteral("%"), QStringLiteral("Command1"));
    cmdcele = button(QStringLiteral("±"), QStringLiteral("cmdcele"));
    auto *corner = new QWidget;
    auto *row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(twips(45));
    for (QPushButton *small : {cmdtrf, Command1, cmdcele}) {
        small->setFixedSize(twips(375), twips(300));
        row->addWidget(small);
    }
    return corner;
}

QLayout *frmglowne::createButtons()
{
    cmdwyczyść = button(QStringLiteral("&wyczyść"), QStringLiteral("cmdwyczyść"));
    cmdzachowaj = button(QStringLiteral("&zachowaj"), QStringLiteral("cmdzachowaj"));
    cmdkopiuj = button(QStringLiteral("&kopiuj"), QStringLiteral("cmdkopiuj"));
    cmddruk = button(QStringLiteral("&drukuj"), QStringLiteral("cmddruk"));
    cmdwykres = button(QStringLiteral("k&rzywe"), QStringLiteral("cmdwykres"));
    chkdołącz = named(new QCheckBox(QStringLiteral("dołączaj parametry farb")), QStringLiteral("chkdołącz"));
    chkdołdopl = named(new QCheckBox(QStringLiteral("dodawaj do pliku")), QStringLiteral("chkdołdopl"));

    auto *checks = new QVBoxLayout;
    checks->setSpacing(0);
    checks->addWidget(chkdołącz);
    checks->addWidget(chkdołdopl);
    auto *row = new QHBoxLayout;
    for (QPushButton *action : {cmdwyczyść, cmdzachowaj, cmdkopiuj, cmddruk, cmdwykres})
        row->addWidget(action);
    row->addStretch();
    row->addLayout(checks);
    return row;
}

QLayout *frmglowne::createHistoryButtons()
{
    const HistoryButtons buttons = historyButtons(m_workspace, this, *this);
    cmdzapamietaj = buttons.cmdzapamietaj;
    cmdhistoria = buttons.cmdhistoria;
    return buttons.row();
}

void frmglowne::connectControls()
{
    connect(m_grid, &ToneGrid::densityChanged, this, &frmglowne::przeliczTony);
    connect(Command1, &QPushButton::clicked, this, &frmglowne::showSettingsAndRecompute);
    connect(cmdtrf, &QPushButton::clicked, this, &frmglowne::transferSolids);
    connect(cmdcele, &QPushButton::clicked, this, &frmglowne::showToneSettings);
    connect(cmdwykres, &QPushButton::clicked, this, &frmglowne::showChart);
    connect(cmdwyczyść, &QPushButton::clicked, this, &frmglowne::wyczysc);
    connect(cmdzachowaj, &QPushButton::clicked, this,
            [this] { saveReport(m_workspace, this, false, chkdołdopl->isChecked()); });
    connect(cmdkopiuj, &QPushButton::clicked, this, [this] { copyReport(m_workspace, false); });
    connect(cmddruk, &QPushButton::clicked, this, [this] { printReport(m_workspace, this, false); });
}

void frmglowne::setTabOrder()
{
    const QList<QWidget *> order =
        QList<QWidget *>{txtopis, txtdata, cbomaszyna, cbofarba, cmdtrf, Command1, cmdcele} +
        m_grid->densityFields() +
        QList<QWidget *>{cmdwyczyść, cmdzachowaj, cmdkopiuj,     cmddruk,    cmdwykres,
                         chkdołącz,  chkdołdopl,  cmdzapamietaj, cmdhistoria};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmglowne::load()
{
    // A failure in a creation step (memory running out while the settings are read and pushed
    // into the other windows, say) ends the remaining steps; the window still opens.
    m_workspace.runCreationSteps(this, loadFailureTitle, loadFailurePrefix, [this] {
        m_workspace.wczytajUstawienia();
        txtdata->setText(m_workspace.locale().toString(QDate::currentDate(), QLocale::ShortFormat));
        m_toneSettings = readToneSettings(toneSettingsPath());
        applyToneSettings();
        followIncreases();
    });
}

QString frmglowne::toneSettingsPath() const
{
    return m_workspace.settingsFolder() + toneSettingsFileName;
}

void frmglowne::applySettings(const Settings &settings)
{
    // A value the settings file did not give leaves its headings as they are.
    const auto caption = [this](std::optional<double> value, const QString &current) {
        return value ? plainNumber(*value, m_workspace.numbers()) + u'%' : current;
    };
    m_grid->setHeadings(caption(settings.pole1, m_grid->firstPatchHeading()),
                        caption(settings.pole2, m_grid->secondPatchHeading()));
    updateChart();
}

void frmglowne::fillLists(const ListTexts &lists)
{
    wypelnijListe(cbomaszyna, lists.machines);
    wypelnijListe(cbofarba, lists.inks);
}

void frmglowne::przeliczTony(ToneMask maska)
{
    ToneInput input = m_grid->densities();
    input.pole1 = m_workspace.settings().pole1;
    input.pole2 = m_workspace.settings().pole2;
    m_grid->showResult(tiskal::przeliczTony(input, maska, m_workspace.numbers(), m_toneSettings.options()));
    followIncreases();
}

void frmglowne::followIncreases()
{
    // The verdicts and the chart read the increases as shown, the ones this change did not touch
    // included. Without comparison the look stays as applyToneSettings() left it.
    if (!m_toneSettings.compare && !m_chart)
        return;
    const ShownIncreases increases = m_grid->shownIncreases();
    if (m_toneSettings.compare)
        m_grid->showAssessment(assessTones(increases, m_toneSettings.targets, m_workspace.numbers()));
    updateChart(increases);
}

void frmglowne::showToneSettings()
{
    frmcele dialog(m_toneSettings, {m_grid->firstPatchHeading(), m_grid->secondPatchHeading()},
                   m_workspace.numbers(), m_workspace.dialogs(), toneSettingsPath(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_toneSettings = dialog.settings();
    applyToneSettings();
    // Judges the new results with the new targets, once.
    przeliczTony(ToneMask::all());
}

void frmglowne::applyToneSettings()
{
    m_grid->setPaperWhite(m_toneSettings.paperWhite);
    const bool yuleNielsen = m_toneSettings.formula == ToneFormula::YuleNielsen;
    lblWzor->setText(yuleNielsen ? QStringLiteral("Yule-Nielsen, n = ") + yuleNielsenN() : QString());
    lblWzor->setVisible(yuleNielsen);
    // Without comparison the increases go back to navy and the spread row hides; with it the
    // caller judges the increases (followIncreases()).
    if (!m_toneSettings.compare)
        m_grid->showAssessment(std::nullopt);
}

QString frmglowne::yuleNielsenN() const
{
    return plainNumber(m_toneSettings.options().n, m_workspace.numbers());
}

void frmglowne::showChart()
{
    if (!m_chart) {
        // Owned like the calculator windows: by the palette when there is one.
        m_chart = new frmwykres(m_workspace, parentWidget());
        updateChart();
    }
    showInFront(m_chart);
}

void frmglowne::updateChart()
{
    if (m_chart)
        updateChart(m_grid->shownIncreases());
}

void frmglowne::updateChart(const ShownIncreases &increases)
{
    if (!m_chart)
        return;
    std::optional<ToneTargets> targets;
    if (m_toneSettings.compare)
        targets = m_toneSettings.targets;
    m_chart->setData(toneChartData(increases, m_workspace.settings().pole1, m_workspace.settings().pole2,
                                   targets, m_workspace.numbers()));
}

void frmglowne::closeEvent(QCloseEvent *event)
{
    if (m_chart)
        m_chart->close();
    QWidget::closeEvent(event);
}

bool frmglowne::eventFilter(QObject *watched, QEvent *event)
{
    const bool onAList = watched == cbomaszyna->lineEdit() || watched == cbofarba->lineEdit();
    if (onAList && event->type() == QEvent::MouseButtonDblClick) {
        // The settings window renews the headings and lists itself when confirmed; the results
        // follow the new patch values at the next density change. When it cannot be opened the
        // workspace has reported why.
        m_workspace.showSettingsWindow(this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmglowne::showSettingsAndRecompute()
{
    // When the settings window cannot be opened the workspace has shown why ("Błąd nr ");
    // nothing changed, and everything typed in the program stays.
    if (m_workspace.showSettingsWindow(this))
        przeliczTony(ToneMask::all());
}

void frmglowne::transferSolids()
{
    if (auto *ink = dynamic_cast<SolidDensityReceiver *>(m_workspace.ensure(Calculator::Ink)))
        ink->receiveSolids(m_grid->solids());
}

void frmglowne::receiveSolids(const SolidDensityTexts &solids)
{
    m_grid->setSolids(solids);
}

void frmglowne::wyczysc()
{
    m_grid->clearDensities();
    txtopis->clear();
    przeliczTony(ToneMask::all());
}

ToneReportData frmglowne::toneReportData() const
{
    ToneReportData data;
    data.opis = txtopis->text();
    data.data = txtdata->text();
    data.maszyna = cbomaszyna->currentText();
    data.farba = cbofarba->currentText();
    data.heading1 = m_grid->firstPatchHeading();
    data.heading2 = m_grid->secondPatchHeading();
    data.rows = m_grid->reportRows();
    data.includeInk = chkdołącz->isChecked();

    const NumberFormat &format = m_workspace.numbers();
    if (m_toneSettings.paperWhite)
        data.paper = m_grid->densities().paper;
    if (m_toneSettings.formula == ToneFormula::YuleNielsen)
        data.yuleN = yuleNielsenN();
    if (m_toneSettings.compare) {
        // Comparison is only ever on with all eight targets and limits, so each text is the
        // number as the dialog "±" shows it.
        const ToneDialogTexts targets = toneDialogTexts(m_toneSettings, format);
        const ToneAssessment assessment =
            assessTones(m_grid->shownIncreases(), m_toneSettings.targets, format);
        data.assessment = ToneAssessmentReport{
            targets.cmy,      targets.black, targets.tolerance, targets.spread, assessment.withinTolerance,
            assessment.spread};
    }
    return data;
}

Measurement frmglowne::currentMeasurement() const
{
    Measurement measurement;
    measurement.kind = MeasurementKind::Tone;
    measurement.opis = txtopis->text();
    measurement.data = txtdata->text();
    measurement.maszyna = cbomaszyna->currentText();
    measurement.farba = cbofarba->currentText();
    measurement.add(QStringLiteral("Label5"), m_grid->firstPatchHeading());
    measurement.add(QStringLiteral("Label6"), m_grid->secondPatchHeading());
    for (QWidget *field : m_grid->densityFields()) {
        const auto *density = static_cast<const QLineEdit *>(field);
        measurement.add(density->objectName(), density->text(), true);
    }
    for (const QLabel *result : m_grid->resultLabels(m_toneSettings.compare))
        measurement.add(result->objectName(), result->text());
    measurement.add(lblWzor->objectName(), lblWzor->text()); // empty with Murray-Davies
    for (const auto &[name, text] : toneSettingsInForce(m_toneSettings, m_workspace.numbers()))
        measurement.add(name, text);
    return measurement;
}

void frmglowne::restoreMeasurement(const Measurement &measurement)
{
    txtopis->setText(measurement.opis);
    txtdata->setText(measurement.data);
    cbomaszyna->setEditText(measurement.maszyna);
    cbofarba->setEditText(measurement.farba);
    for (QWidget *field : m_grid->densityFields()) {
        auto *density = static_cast<QLineEdit *>(field);
        density->setText(measurement.text(density->objectName()));
    }
}

} // namespace tiskal
