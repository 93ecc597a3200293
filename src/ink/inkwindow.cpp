/*
 * Builds and runs the ink parameters window. A top line holds the print order and the
 * colour-parameters box; a solids grid and an overprint grid of density fields have their result
 * labels beside them; history buttons and report buttons complete it. Every field edit, order
 * change or box toggle reruns przeliczFarby(), which gathers the 18 texts in m_fields order, hands
 * them to the computation and writes the result texts into the labels. Order and box changes first
 * rerun ustawWidocznosc(), which shows only the fields in use and relabels the pair rows. The
 * window also recomputes on activation, passes its own-filter solids to the tone window through
 * the workspace, and gives its state as texts to reports and the history.
 */
#include "ink/inkwindow.h"

#include "history/historyactions.h"
#include "report/reportactions.h"
#include "shell/controls.h"
#include "tone/measurementcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tiskal {

namespace {

// Indexed by ink or filter number, 0 cyan to 2 yellow, the same order as the grids' rows and
// filter columns.
const std::array<QColor, 3> inkColours = {cyanInk, magentaInk, yellowInk};
// Cyan with magenta, cyan with yellow, magenta with yellow.
const std::array<QColor, 3> pairColours = {blueOverprint, greenOverprint, redOverprint};
const QColor darkRed(128, 0, 0);

// The invalid default colour leaves the heading's colour as columnHeading() set it.
QLabel *columnHead(const QString &caption, const QColor &colour = QColor())
{
    QLabel *head = columnHeading(caption);
    if (colour.isValid())
        setTextColour(head, colour);
    return head;
}

QLineEdit *inkDensityField(const QString &name)
{
    QLineEdit *field = densityField(name);
    // A hidden field keeps its place, so the grid's columns stay under their filter heads.
    QSizePolicy policy = field->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    field->setSizePolicy(policy);
    return field;
}

QLabel *outputLabel(const QString &name)
{
    // Shows "0%" until the first computation replaces it. The minimum width keeps the result
    // column from narrowing to fit a short text.
    QLabel *output = label(QStringLiteral("0%"), name);
    output->setAlignment(Qt::AlignCenter);
    output->setMinimumWidth(twips(900));
    return output;
}

// A borderless panel in the window's grey behind a column pair of results.
QFrame *panel()
{
    auto *panel = new QFrame;
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

// The create calls build every widget that connectControls() and setTabOrder() then use, so those
// two must come last.
frmfarby::frmfarby(Workspace &workspace)
    : m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmfarby"));
    setWindowTitle(QStringLiteral("Tiskal - Parametry farb"));
    setFixedWindowFlags(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createTopLine());
    layout->addLayout(createGrids());
    layout->addSpacing(twips(60));
    layout->addLayout(createButtons());
    // The window takes its layout's size hint as a fixed size. Because hidden fields keep their
    // room, changing the order does not change the size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The panels stand behind the labels that share their cells.
    for (QFrame *background : findChildren<QFrame *>(QStringLiteral("panel"), Qt::FindDirectChildrenOnly))
        background->lower();

    connectControls();
    setTabOrder();
}

QLayout *frmfarby::createTopLine()
{
    cmbkoldr = named(new QComboBox, QStringLiteral("cmbkoldr"));
    for (PrintOrder each : printOrders)
        cmbkoldr->addItem(printOrderText(each));
    // Index 0 is CMY, the first of printOrders.
    cmbkoldr->setCurrentIndex(0);
    auto *heading = label(QStringLiteral("ko&lejność drukowania:"));
    heading->setBuddy(cmbkoldr);

    chkoblpar =
        named(new QCheckBox(QStringLiteral("&obliczaj parametry kolorów")), QStringLiteral("chkoblpar"));
    // The caption stands left of the box.
    chkoblpar->setLayoutDirection(Qt::RightToLeft);

    auto *line = new QHBoxLayout;
    line->addWidget(heading);
    line->addWidget(cmbkoldr);
    line->addStretch();
    line->addWidget(chkoblpar);
    return line;
}

void frmfarby::createFields()
{
    lblCC = inkDensityField(QStringLiteral("lblCC"));
    lblCM = inkDensityField(QStringLiteral("lblCM"));
    lblCY = inkDensityField(QStringLiteral("lblCY"));
    lblMC = inkDensityField(QStringLiteral("lblMC"));
    lblMM = inkDensityField(QStringLiteral("lblMM"));
    lblMY = inkDensityField(QStringLiteral("lblMY"));
    lblYC = inkDensityField(QStringLiteral("lblYC"));
    lblYM = inkDensityField(QStringLiteral("lblYM"));
    lblYY = inkDensityField(QStringLiteral("lblYY"));
    lbl1C = inkDensityField(QStringLiteral("lbl1C"));
    lbl1M = inkDensityField(QStringLiteral("lbl1M"));
    lbl1Y = inkDensityField(QStringLiteral("lbl1Y"));
    lbl2C = inkDensityField(QStringLiteral("lbl2C"));
    lbl2M = inkDensityField(QStringLiteral("lbl2M"));
    lbl2Y = inkDensityField(QStringLiteral("lbl2Y"));
    lbl3C = inkDensityField(QStringLiteral("lbl3C"));
    lbl3M = inkDensityField(QStringLiteral("lbl3M"));
    lbl3Y = inkDensityField(QStringLiteral("lbl3Y"));
    // The order must match solidField() and overprintField(): lblCM is 3·0 + 1 = 1 and lbl2Y is 9
    // + 3·1 + 2 = 14. Visibility, computation, reports and the history all index this array by
    // those numbers.
    m_fields = {lblCC, lblCM, lblCY, lblMC, lblMM, lblMY, lblYC, lblYM, lblYY,
                lbl1C, lbl1M, lbl1Y, lbl2C, lbl2M, lbl2Y, lbl3C, lbl3M, lbl3Y};

    lblCu = outputLabel(QStringLiteral("lblCu"));
    lblMu = outputLabel(QStringLiteral("lblMu"));
    lblYu = outputLabel(QStringLiteral("lblYu"));
    lblCz = outputLabel(QStringLiteral("lblCz"));
    lblMz = outputLabel(QStringLiteral("lblMz"));
    lblYz = outputLabel(QStringLiteral("lblYz"));
    lblprzCM = outputLabel(QStringLiteral("lblprzCM"));
    lblprzCY = outputLabel(QStringLiteral("lblprzCY"));
    lblprzMY = outputLabel(QStringLiteral("lblprzMY"));
    lblperCM = outputLabel(QStringLiteral("lblperCM"));
    lblperCY = outputLabel(QStringLiteral("lblperCY"));
    lblperMY = outputLabel(QStringLiteral("lblperMY"));
}

QGridLayout *frmfarby::createGrids()
{
    createFields();

    // Columns: Head 0, filters 1 to 3, ResultA 4, ResultB 5. Rows: heading 0, filter heads 1,
    // solids 2 to 4, gap 5, overprint heading 6, filter heads 7, overprints 8 to 10.
    enum Column { Head, Filter, ResultA = Filter + 3, ResultB };
    enum GridRow {
        SolidHeading,
        SolidFilters,
        SolidRows,
        Gap = SolidRows + 3,
        OverprintHeading,
        OverprintFilters,
        OverprintRows
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(twips(60));
    grid->setVerticalSpacing(twips(45));
    // ResultA − 1 is the Yellow filter column (3).
    grid->setColumnMinimumWidth(ResultA - 1, twips(600));
    grid->setRowMinimumHeight(Gap, twips(120));

    const std::array<QString, 3> filterNames = {QStringLiteral("Cyan"), QStringLiteral("Magenta"),
                                                QStringLiteral("Yellow")};
    const auto section = [&](int headingRow, const QString &resultA, const QString &resultB) {
        // The panel spans five rows (heading, filter heads and the three data rows) over both
        // result columns. The constructor lowers it behind the labels.
        grid->addWidget(named(panel(), QStringLiteral("panel")), headingRow, ResultA, 5, 2);
        grid->addWidget(label(QStringLiteral("pomiary przez filtr dla:"), QString(), darkRed), headingRow,
                        Filter, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
        for (int f = 0; f < 3; ++f)
            grid->addWidget(columnHead(filterNames[std::size_t(f)], inkColours[std::size_t(f)]),
                            headingRow + 1, Filter + f);
        grid->addWidget(columnHead(resultA), headingRow + 1, ResultA);
        grid->addWidget(columnHead(resultB), headingRow + 1, ResultB);
    };

    section(SolidHeading, QStringLiteral("uchyb"), QStringLiteral("zszarzenie"));
    cmdtrf = button(QStringLiteral("=>"), QStringLiteral("cmdtrf"));
    cmdtrf->setFixedSize(twips(375), twips(300));
    grid->addWidget(cmdtrf, SolidHeading, Head, Qt::AlignLeft);
    // The history's buttons stand in the free room of the heading row over the colour
    // parameters, as low as "=>", so no row or column grows.
    grid->addWidget(createHistoryButtons(), SolidHeading, ResultA, 1, 2, Qt::AlignRight | Qt::AlignTop);
    const std::array<QString, 3> inkHeads = {QStringLiteral("&Cyan:"), QStringLiteral("&Magenta:"),
                                             QStringLiteral("&Yellow:")};
    const std::array<QLabel *, 3> hueErrors = {lblCu, lblMu, lblYu};
    const std::array<QLabel *, 3> greyness = {lblCz, lblMz, lblYz};
    for (int ink = 0; ink < 3; ++ink) {
        const auto i = std::size_t(ink);
        m_inkRowHeads[i] = label(inkHeads[i], QString(), inkColours[i]);
        grid->addWidget(m_inkRowHeads[i], SolidRows + ink, Head);
        for (int filter = 0; filter < 3; ++filter)
            grid->addWidget(m_fields[std::size_t(solidField(ink, filter))], SolidRows + ink, Filter + filter);
        grid->addWidget(hueErrors[i], SolidRows + ink, ResultA);
        grid->addWidget(greyness[i], SolidRows + ink, ResultB);
    }

    section(OverprintHeading, QStringLiteral("przyjmow."), QStringLiteral("perlenie"));
    const std::array<QLabel *, 3> trapping = {lblprzCM, lblprzCY, lblprzMY};
    const std::array<QLabel *, 3> perlenie = {lblperCM, lblperCY, lblperMY};
    // The rows start with the CMY captions; ustawWidocznosc() replaces them with the chosen
    // order's captions.
    const std::array<QString, 3> designCaptions = pairCaptions(PrintOrder::CMY);
    for (int pair = 0; pair < 3; ++pair) {
        const auto p = std::size_t(pair);
        lblpara[p] = label(designCaptions[p], QStringLiteral("lblpara_%1").arg(pair), pairColours[p]);
        grid->addWidget(lblpara[p], OverprintRows + pair, Head);
        for (int filter = 0; filter < 3; ++filter)
            grid->addWidget(m_fields[std::size_t(overprintField(pair, filter))], OverprintRows + pair,
                            Filter + filter);
        grid->addWidget(trapping[p], OverprintRows + pair, ResultA);
        grid->addWidget(perlenie[p], OverprintRows + pair, ResultB);
    }
    return grid;
}

QWidget *frmfarby::createHistoryButtons()
{
    const HistoryButtons historyActions = historyButtons(m_workspace, this, *this);
    // The two history buttons are kept in members so that setTabOrder() can put them last.
    cmdzapamietaj = historyActions.cmdzapamietaj;
    cmdhistoria = historyActions.cmdhistoria;
    auto *buttons = new QWidget;
    // The row takes the room the columns below leave it and never widens them.
    buttons->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(twips(45));
    for (QPushButton *action : {cmdzapamietaj, cmdhistoria}) {
        // 300 twips is also the height of "=>", so the heading row grows no taller than that
        // button already makes it.
        action->setFixedHeight(twips(300));
        row->addWidget(action);
    }
    return buttons;
}

QLayout *frmfarby::createButtons()
{
    cmdwyczyść = button(QStringLiteral("&wyczyść"), QStringLiteral("cmdwyczyść"));
    cmdzachowaj = button(QStringLiteral("&zachowaj"), QStringLiteral("cmdzachowaj"));
    cmdkopiuj = button(QStringLiteral("&kopiuj"), QStringLiteral("cmdkopiuj"));
    cmddruk = button(QStringLiteral("&drukuj"), QStringLiteral("cmddruk"));
    chkdołdopl = named(new QCheckBox(QStringLiteral("dodawaj do pliku")), QStringLiteral("chkdołdopl"));
    chkdołącz = named(new QCheckBox(QStringLiteral("dołączaj odwzorowanie")), QStringLiteral("chkdołącz"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *action : {cmdwyczyść, cmdzachowaj, cmdkopiuj, cmddruk})
        buttons->addWidget(action);
    auto *checks = new QHBoxLayout;
    checks->addWidget(chkdołdopl);
    checks->addWidget(chkdołącz);
    checks->addStretch();
    auto *rows = new QVBoxLayout;
    rows->addLayout(buttons);
    rows->addLayout(checks);
    return rows;
}

void frmfarby::connectControls()
{
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &frmfarby::przeliczFarby);
    // The order and the box decide which fields each pair reads and which are shown, so both
    // changes relabel and reshow before recomputing.
    const auto reshow = [this] {
        ustawWidocznosc();
        przeliczFarby();
    };
    connect(cmbkoldr, &QComboBox::currentIndexChanged, this, reshow);
    connect(chkoblpar, &QCheckBox::toggled, this, reshow);
    connect(cmdtrf, &QPushButton::clicked, this, &frmfarby::transferSolids);
    connect(cmdwyczyść, &QPushButton::clicked, this, &frmfarby::wyczysc);
    // The append box is read at the moment of the click, not at connection time.
    connect(cmdzachowaj, &QPushButton::clicked, this,
            [this] { saveReport(m_workspace, this, true, chkdołdopl->isChecked()); });
    connect(cmdkopiuj, &QPushButton::clicked, this, [this] { copyReport(m_workspace, true); });
    connect(cmddruk, &QPushButton::clicked, this, [this] { printReport(m_workspace, this, true); });
}

void frmfarby::setTabOrder()
{
    QList<QWidget *> order = {cmbkoldr, chkoblpar, cmdtrf};
    for (QLineEdit *field : m_fields)
        order << field;
    order << cmdwyczyść << cmdzachowaj << cmdkopiuj << cmddruk << chkdołdopl << chkdołącz << cmdzapamietaj
          << cmdhistoria;
    // Chains each widget to the next: the order, the box, "=>", the 18 fields in
    // solid-then-overprint order, the report controls, then the history buttons.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmfarby::load()
{
    // Brings visibility, pair captions and results in line with the initial order and box, as a
    // change of either would.
    ustawWidocznosc();
    przeliczFarby();
}

bool frmfarby::event(QEvent *event)
{
    // The number format comes from m_workspace.numbers() on each computation, so activation
    // redisplays the results with the workspace's current format.
    if (event->type() == QEvent::WindowActivate)
        przeliczFarby();
    return QWidget::event(event);
}

PrintOrder frmfarby::order() const
{
    // With no current item the index is −1; the clamp to 0 makes it CMY.
    return printOrders[std::size_t(std::max(cmbkoldr->currentIndex(), 0))];
}

void frmfarby::ustawWidocznosc()
{
    const InkFieldFlags shown = shownFields(order(), chkoblpar->isChecked());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setVisible(shown[i]);
    for (QLabel *colour : {lblCu, lblMu, lblYu, lblCz, lblMz, lblYz})
        colour->setVisible(chkoblpar->isChecked());
    const std::array<QString, 3> captions = pairCaptions(order());
    for (std::size_t p = 0; p < lblpara.size(); ++p)
        lblpara[p]->setText(captions[p]);
    // An ink's access key leads to the first field of its row that is shown.
    for (int ink = 0; ink < 3; ++ink) {
        for (int filter = 0; filter < 3; ++filter) {
            const std::size_t field = std::size_t(solidField(ink, filter));
            if (shown[field]) {
                m_inkRowHeads[std::size_t(ink)]->setBuddy(m_fields[field]);
                break;
            }
        }
    }
}

void frmfarby::przeliczFarby()
{
    InkInput input;
    input.order = order();
    input.colourParameters = chkoblpar->isChecked();
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        input.texts[i] = m_fields[i]->text();

    // All six pair figures are always rewritten.
    const InkResult result = tiskal::przeliczFarby(input, m_workspace.numbers());
    const std::array<QLabel *, 3> trapping = {lblprzCM, lblprzCY, lblprzMY};
    const std::array<QLabel *, 3> perlenie = {lblperCM, lblperCY, lblperMY};
    for (std::size_t p = 0; p < 3; ++p) {
        trapping[p]->setText(result.trapping[p]);
        perlenie[p]->setText(result.perlenie[p]);
    }
    // Without the box the colour labels keep their last texts, but ustawWidocznosc() hides them.
    if (result.colour) {
        const std::array<QLabel *, 3> hueErrors = {lblCu, lblMu, lblYu};
        const std::array<QLabel *, 3> greyness = {lblCz, lblMz, lblYz};
        for (std::size_t ink = 0; ink < 3; ++ink) {
            hueErrors[ink]->setText(result.colour->hueError[ink]);
            greyness[ink]->setText(result.colour->greyness[ink]);
        }
    }
}

void frmfarby::transferSolids()
{
    // Only each ink's solid through its own filter goes across. When the workspace gives no window
    // that takes solids, nothing is sent.
    if (auto *tone = dynamic_cast<SolidDensityReceiver *>(m_workspace.ensure(Calculator::Tone)))
        tone->receiveSolids({lblCC->text(), lblMM->text(), lblYY->text()});
}

void frmfarby::receiveSolids(const SolidDensityTexts &solids)
{
    // Each setText() that changes a field fires textChanged, so the results recompute after each
    // of the three.
    lblCC->setText(solids.cyan);
    lblMM->setText(solids.magenta);
    lblYY->setText(solids.yellow);
}

void frmfarby::wyczysc()
{
    // Hidden fields too, so that another order shows no stale text.
    for (QLineEdit *field : m_fields)
        field->clear();
    // clear() emits no change on a field that is already empty, so this call still recomputes when
    // every field was empty.
    przeliczFarby();
}

InkReportData frmfarby::inkReportData() const
{
    // A field counts as shown when this window shows it, also while the window itself is
    // hidden (created by another window's report or "=>").
    const auto cell = [this](int field) {
        const QLineEdit *edit = m_fields[std::size_t(field)];
        return InkCell{edit->text(), !edit->isHidden()};
    };
    InkReportData data;
    // The order's text as the list shows it, for example "MCY".
    data.printOrder = cmbkoldr->currentText();
    for (int row = 0; row < 3; ++row) {
        for (int filter = 0; filter < 3; ++filter) {
            data.solids[std::size_t(row)][std::size_t(filter)] = cell(solidField(row, filter));
            data.overprints[std::size_t(row)][std::size_t(filter)] = cell(overprintField(row, filter));
        }
    }
    // These captions already follow the current order, since ustawWidocznosc() sets them.
    data.pairCaptions = {lblpara[0]->text(), lblpara[1]->text(), lblpara[2]->text()};
    data.trapping = {lblprzCM->text(), lblprzCY->text(), lblprzMY->text()};
    data.perlenie = {lblperCM->text(), lblperCY->text(), lblperMY->text()};
    data.hueError = {lblCu->text(), lblMu->text(), lblYu->text()};
    data.greyness = {lblCz->text(), lblMz->text(), lblYz->text()};
    data.colourParameters = chkoblpar->isChecked();
    data.includeTone = chkdołącz->isChecked();
    return data;
}

Measurement frmfarby::currentMeasurement() const
{
    Measurement measurement = measurementWithJobFields(m_workspace, MeasurementKind::Ink);
    // The order and the box are recorded under their object names. The box always gives "1" or
    // "0", so add() never drops it; entry fields with an empty text are dropped.
    measurement.add(cmbkoldr->objectName(), cmbkoldr->currentText());
    measurement.add(chkoblpar->objectName(),
                    chkoblpar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Hidden fields too: they come back as they were.
    for (const QLineEdit *field : m_fields)
        measurement.add(field->objectName(), field->text(), true);
    QList<const QLabel *> results = {lblprzCM, lblprzCY, lblprzMY, lblperCM, lblperCY, lblperMY};
    // Colour results are recorded only with the box set, the only case in which przeliczFarby()
    // rewrites them.
    if (chkoblpar->isChecked())
        results << lblCu << lblMu << lblYu << lblCz << lblMz << lblYz;
    for (const QLabel *result : results)
        measurement.add(result->objectName(), result->text());
    return measurement;
}

void frmfarby::restoreMeasurement(const Measurement &measurement)
{
    // An order text the list lacks gives −1 and leaves the current order.
    const int order = cmbkoldr->findText(measurement.text(cmbkoldr->objectName()));
    if (order >= 0)
        cmbkoldr->setCurrentIndex(order);
    // A measurement with no box value gives an empty text here, which clears the box.
    chkoblpar->setChecked(measurement.text(chkoblpar->objectName()) == u"1");
    // The order and the box are restored first, so the recomputations these field changes fire
    // already use the restored order. A field the measurement has no value for is emptied.
    for (QLineEdit *field : m_fields)
        field->setText(measurement.text(field->objectName()));
}

} // namespace tiskal
