/*
 * Builds the job calculator window: three tabs (paper, ink and binding) of entry fields and bold
 * result labels, with report buttons under them. Any text change of a field, a change of the price
 * unit, of the full-reams box or of the cover, and each activation of the window all run
 * przelicz(). That method hands the field texts to obliczPapier(), obliczFarbe() and
 * obliczOprawe() in that order and writes their labels; the ink step reads the gross label the
 * paper step has just written. While the tabs are built, each caption and value is also recorded
 * in m_reported as callbacks, so reportSnapshot() later reads what the active tab shows and leaves
 * out hidden rows. The "<=" buttons copy values from the formats and paper windows only while
 * those are visible.
 */
#include "job/jobwindow.h"

#include "formats/impositionsource.h"
#include "job/binding.h"
#include "job/inkorder.h"
#include "job/oversrule.h"
#include "job/paperorder.h"
#include "paper/papersource.h"
#include "report/reportactions.h"
#include "shell/controls.h"
#include "shell/inifile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tiskal {

namespace {

// Tab indices in the order addTab() adds the pages; they index m_reported and are compared with
// tabzlecenie->currentIndex().
enum Tab { PaperTab, InkTab, BindingTab };

// The values the report gives for the full-reams box.
const QString yes = QStringLiteral("tak");
const QString no = QStringLiteral("nie");
const QString times = QStringLiteral("×");
// A price of nearly a billion złoty, wider than any count, mass or size a job shows.
const QString widestResult = QStringLiteral("999 999 999,99 zł");
// The title of a failed save, as in the ink parameters window.
const QString saveErrorTitle = QStringLiteral("Uwaga");

// A number field, right-aligned like the results.
QLineEdit *numberField(const QString &name, const QString &text = QString())
{
    QLineEdit *field = entryField(name, 0, text);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedWidth(twips(1000));
    return field;
}

QLabel *captionLabel(const QString &text, QWidget *buddy = nullptr)
{
    QLabel *caption = buddyLabel(text, QString(), buddy);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return caption;
}

// "<=": takes a value from another window.
QPushButton *takeButton(const QString &name)
{
    QPushButton *take = button(QStringLiteral("<="), name);
    take->setFixedWidth(twips(450));
    return take;
}

// A tab page with its entries on the left and its results on the right, in the window's grey
// rather than the lighter pane of the tab control.
QWidget *tabPage(QLayout *entries, QLayout *results)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(entries);
    layout->addSpacing(twips(300));
    layout->addLayout(results);
    layout->addStretch();
    return page;
}

// Two fields with "×" between them, for a width and a height.
QLayout *sizePair(QLineEdit *first, QLineEdit *second)
{
    auto *pair = new QHBoxLayout;
    pair->addWidget(first);
    pair->addWidget(label(times));
    pair->addWidget(second);
    pair->addStretch();
    return pair;
}

QString sizeText(const QLineEdit *first, const QLineEdit *second)
{
    // The reported value of a size: both texts as typed, with "×" between them. Nothing is checked
    // here, so an empty side appears as nothing beside the sign.
    return first->text() + u' ' + times + u' ' + second->text();
}

// A widget of a row that the window hides now and then keeps its place, so the fixed window
// does not change its size.
void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

frmzlecenie::frmzlecenie(Workspace &workspace, QWidget *parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmzlecenie"));
    setWindowTitle(QStringLiteral("Tiskal - Zlecenie"));
    setFixedWindowFlags(this);
    setWindowBackground(this, windowGrey);

    // The tabs are added in the order of Tab, which reportSnapshot() relies on.
    tabzlecenie = named(new QTabWidget, QStringLiteral("tabzlecenie"));
    tabzlecenie->addTab(createPaperTab(), QStringLiteral("&Papier"));
    tabzlecenie->addTab(createInkTab(), QStringLiteral("&Farba"));
    tabzlecenie->addTab(createBindingTab(), QStringLiteral("&Oprawa"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabzlecenie);
    layout->addLayout(createReportButtons());
    // SetFixedSize holds the window at its layout's size hint, so it cannot be resized and follows
    // the layout when that changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // connectControls() needs every tab built first, since it connects each QLineEdit child it
    // finds. It also runs chooseCover(), so this przelicz() computes a second time.
    connectControls();
    przelicz();
}

// Puts a caption in column 0 of the row and records an entry for the report: its caption, its
// value and whether the field is visible in this window. The field itself is not placed; the
// caller adds it. Without a value function the value is the field's text, so `field` must then be
// a QLineEdit.
QLabel *frmzlecenie::addEntry(ReportedTab &tab, QGridLayout *grid, int row, const QString &captionText,
                              QWidget *field, std::function<QString()> value)
{
    QLabel *caption = captionLabel(captionText, field);
    grid->addWidget(caption, row, 0);
    if (!value) {
        auto *edit = qobject_cast<QLineEdit *>(field);
        value = [edit] { return edit->text(); };
    }
    // The callbacks read the widgets when a report is made, not now, so later edits, a rewritten
    // caption and hidden cover rows all show in the report.
    tab.entries.append({[caption] { return caption->text(); }, std::move(value),
                        [this, field] { return field->isVisibleTo(this); }});
    return caption;
}

// Returns the next row so that calls can be chained down the grid.
int frmzlecenie::addField(ReportedTab &tab, QGridLayout *grid, int row, const QString &captionText,
                          QLineEdit *field, QPushButton *take)
{
    addEntry(tab, grid, row, captionText, field);
    grid->addWidget(field, row, 1);
    if (take)
        grid->addWidget(take, row, 2, Qt::AlignLeft);
    return row + 1;
}

// Adds a caption, a bold right-aligned result label and, when given, a unit in columns 0 to 2. It
// records the row for the report and returns the label for przelicz() to fill.
QLabel *frmzlecenie::addResult(ReportedTab &tab, QGridLayout *grid, int row, const QString &captionText,
                               const QString &name, const QString &unit)
{
    QLabel *caption = captionLabel(captionText);
    QLabel *result = label(QString(), name);
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);
    // Room for the largest figures of a real job, so that typing does not widen the window.
    result->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(widestResult));
    grid->addWidget(caption, row, 0);
    grid->addWidget(result, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(label(unit), row, 2);
    tab.results.append({[caption] { return caption->text(); }, [result] { return result->text(); },
                        [this, result] { return result->isVisibleTo(this); }});
    return result;
}

QWidget *frmzlecenie::createPaperTab()
{
    // Rows reach m_reported in the order they are created here, which is the order the report
    // lists them in.
    ReportedTab &tab = m_reported[PaperTab];
    const NumberFormat &numbers = m_workspace.numbers();
    txtnaklad = numberField(QStringLiteral("txtnaklad"));
    txtarkegz = numberField(QStringLiteral("txtarkegz"), QStringLiteral("1"));
    txtuzytki = numberField(QStringLiteral("txtuzytki"), QStringLiteral("1"));
    cmdzformatow = takeButton(QStringLiteral("cmdzformatow"));
    txtszerark = numberField(QStringLiteral("txtszerark"));
    txtwysark = numberField(QStringLiteral("txtwysark"));
    txtciecia = numberField(QStringLiteral("txtciecia"), QStringLiteral("1"));
    txtkolprzod = numberField(QStringLiteral("txtkolprzod"), QStringLiteral("4"));
    txtkoltyl = numberField(QStringLiteral("txtkoltyl"), QStringLiteral("0"));
    txtnarzad = numberField(QStringLiteral("txtnarzad"), QStringLiteral("0"));
    txtprzebieg = numberField(QStringLiteral("txtprzebieg"), QStringLiteral("0"));
    txtwykonczenie = numberField(QStringLiteral("txtwykonczenie"), QStringLiteral("0"));
    cmdzaproponuj = button(QStringLiteral("zap&roponuj"), QStringLiteral("cmdzaproponuj"));
    txtgramatura = numberField(QStringLiteral("txtgramatura"));
    cmdzpapieru = takeButton(QStringLiteral("cmdzpapieru"));
    txtcena = numberField(QStringLiteral("txtcena"));
    cbojednostka = named(new QComboBox, QStringLiteral("cbojednostka"));
    cbojednostka->addItems(jobPriceUnitCaptions());
    // The ream size starts at 500 sheets, written in the workspace's number format.
    txtryza = numberField(QStringLiteral("txtryza"), plainNumber(500, numbers));
    chkpelneryzy =
        named(new QCheckBox(QStringLiteral("zamawiaj pełne ryzy")), QStringLiteral("chkpelneryzy"));

    auto *entries = new QGridLayout;
    int row = 0;
    row = addField(tab, entries, row, QStringLiteral("&nakład (egz.):"), txtnaklad);
    row = addField(tab, entries, row, QStringLiteral("arkuszy drukowych na egz.:"), txtarkegz);
    row = addField(tab, entries, row, QStringLiteral("&użytków na arkuszu:"), txtuzytki, cmdzformatow);
    // The printing sheet is recorded under txtszerark's visibility but reported as "width ×
    // height" from both fields, which share one grid cell through sizePair().
    addEntry(tab, entries, row, QStringLiteral("arkusz drukowy (mm):"), txtszerark,
             [this] { return sizeText(txtszerark, txtwysark); });
    entries->addLayout(sizePair(txtszerark, txtwysark), row++, 1, 1, 3);
    row = addField(tab, entries, row, QStringLiteral("arkuszy drukowych z arkusza papieru:"), txtciecia);
    // Front and back colours share one row: the front is recorded with the row's caption, the back
    // with its own caption "tył" and is always reported.
    addEntry(tab, entries, row, QStringLiteral("kolory: przód"), txtkolprzod);
    auto *colours = new QHBoxLayout;
    colours->addWidget(txtkolprzod);
    QLabel *back = captionLabel(QStringLiteral("tył"), txtkoltyl);
    colours->addWidget(back);
    colours->addWidget(txtkoltyl);
    colours->addStretch();
    tab.entries.append(
        {[back] { return back->text(); }, [this] { return txtkoltyl->text(); }, [] { return true; }});
    entries->addLayout(colours, row++, 1, 1, 3);
    addEntry(tab, entries, row, QStringLiteral("narząd na formę (ark.):"), txtnarzad);
    entries->addWidget(txtnarzad, row, 1);
    entries->addWidget(cmdzaproponuj, row++, 2, 1, 2, Qt::AlignLeft);
    row = addField(tab, entries, row, QStringLiteral("naddatek na druk (%):"), txtprzebieg);
    row = addField(tab, entries, row, QStringLiteral("naddatek na wykończenie (%):"), txtwykonczenie);
    row = addField(tab, entries, row, QStringLiteral("gr&amatura (g/m²):"), txtgramatura, cmdzpapieru);
    // The price is reported with the unit combo's text after it.
    addEntry(tab, entries, row, QStringLiteral("cena:"), txtcena,
             [this] { return txtcena->text() + u' ' + cbojednostka->currentText(); });
    entries->addWidget(txtcena, row, 1);
    entries->addWidget(cbojednostka, row++, 2, 1, 2, Qt::AlignLeft);
    row = addField(tab, entries, row, QStringLiteral("arkuszy w ryzie:"), txtryza);
    entries->addWidget(chkpelneryzy, row++, 1, 1, 3);
    // The full-reams box has no caption of its own: its text serves as the caption and "tak" or
    // "nie" as the value.
    tab.entries.append({[this] { return chkpelneryzy->text(); },
                        [this] { return chkpelneryzy->isChecked() ? yes : no; }, [] { return true; }});
    entries->setRowStretch(row, 1);

    auto *results = new QGridLayout;
    row = 0;
    lblnetto = addResult(tab, results, row++, QStringLiteral("netto:"), QStringLiteral("lblnetto"));
    lblnaddatek = addResult(tab, results, row++, QStringLiteral("naddatek:"), QStringLiteral("lblnaddatek"));
    lblbrutto = addResult(tab, results, row++, QStringLiteral("brutto (ark. drukowych):"),
                          QStringLiteral("lblbrutto"));
    lblarkpapieru =
        addResult(tab, results, row++, QStringLiteral("arkuszy papieru:"), QStringLiteral("lblarkpapieru"));
    lblryz = addResult(tab, results, row++, QStringLiteral("ryz:"), QStringLiteral("lblryz"));
    lblmasa = addResult(tab, results, row++, QStringLiteral("masa:"), QStringLiteral("lblmasa"),
                        QStringLiteral("kg"));
    lblcenanetto =
        addResult(tab, results, row++, QStringLiteral("cena netto:"), QStringLiteral("lblcenanetto"));
    // The gross price row starts with an empty caption. Its caption label is fetched back from the
    // grid so that przelicz() can write the VAT rate into it.
    lblcenabrutto = addResult(tab, results, row, QString(), QStringLiteral("lblcenabrutto"));
    lblcenabruttoCaption = qobject_cast<QLabel *>(results->itemAtPosition(row++, 0)->widget());
    lblwyliczenie = label(QString(), QStringLiteral("lblwyliczenie"));
    lblwyliczenie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long explanation wraps under the results instead of widening the window.
    lblwyliczenie->setWordWrap(true);
    // With the Ignored horizontal policy the label's own size hint does not widen the results
    // grid.
    lblwyliczenie->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    results->addWidget(lblwyliczenie, row++, 0, 1, 3);
    results->setRowStretch(row, 1);

    return tabPage(entries, results);
}

QWidget *frmzlecenie::createInkTab()
{
    ReportedTab &tab = m_reported[InkTab];
    txtpokrprzod = numberField(QStringLiteral("txtpokrprzod"));
    txtpokrtyl = numberField(QStringLiteral("txtpokrtyl"));
    cbopodloze = named(new QComboBox, QStringLiteral("cbopodloze"));
    // The combo lists the stocks in inkStocks() order, so a combo index is an index of that list;
    // chooseStock() relies on this.
    for (const InkStock &stock : inkStocks())
        cbopodloze->addItem(stock.text);
    // The film field starts with the first stock's value, matching the combo's first entry.
    txtwydajnosc = numberField(QStringLiteral("txtwydajnosc"),
                               plainNumber(inkStocks().at(0).gramsPerSquareMetre, m_workspace.numbers()));
    txtnarzadfarby = numberField(QStringLiteral("txtnarzadfarby"));

    auto *entries = new QGridLayout;
    int row = 0;
    row = addField(tab, entries, row, QStringLiteral("pokrycie przód (%):"), txtpokrprzod);
    row = addField(tab, entries, row, QStringLiteral("tył (%):"), txtpokrtyl);
    addEntry(tab, entries, row, QStringLiteral("podłoże:"), cbopodloze,
             [this] { return cbopodloze->currentText(); });
    entries->addWidget(cbopodloze, row++, 1, 1, 2);
    row = addField(tab, entries, row, QStringLiteral("farby przy 100 % (g/m²):"), txtwydajnosc);
    row = addField(tab, entries, row, QStringLiteral("na narząd i mycie (g na kolor):"), txtnarzadfarby);
    entries->setRowStretch(row, 1);

    auto *results = new QGridLayout;
    row = 0;
    const QString kg = QStringLiteral("kg");
    lblfarbaprzod =
        addResult(tab, results, row++, QStringLiteral("przód:"), QStringLiteral("lblfarbaprzod"), kg);
    lblfarbatyl = addResult(tab, results, row++, QStringLiteral("tył:"), QStringLiteral("lblfarbatyl"), kg);
    lblfarba = addResult(tab, results, row++, QStringLiteral("razem:"), QStringLiteral("lblfarba"), kg);
    results->setRowStretch(row, 1);

    return tabPage(entries, results);
}

QWidget *frmzlecenie::createBindingTab()
{
    ReportedTab &tab = m_reported[BindingTab];
    const NumberFormat &numbers = m_workspace.numbers();
    // decimal() writes one decimal place, so the whole defaults 1 and 2 mm still show a decimal
    // digit.
    const auto decimal = [&](double value) { return formatPattern(value, u"0.0", numbers); };
    txtstron = numberField(QStringLiteral("txtstron"));
    txtgrubpap = numberField(QStringLiteral("txtgrubpap"));
    cmdzgrubosci = takeButton(QStringLiteral("cmdzgrubosci"));
    txtszerbl = numberField(QStringLiteral("txtszerbl"));
    txtwysbl = numberField(QStringLiteral("txtwysbl"));
    optmiekka = named(new QRadioButton(QStringLiteral("&miękka")), QStringLiteral("optmiekka"));
    opttwarda = named(new QRadioButton(QStringLiteral("&twarda")), QStringLiteral("opttwarda"));
    // Soft is the starting cover; chooseCover(), run from connectControls(), hides the hard rows
    // to match.
    optmiekka->setChecked(true);
    // The group, owned by the window, keeps exactly one of the two covers checked.
    auto *covers = new QButtonGroup(this);
    covers->addButton(optmiekka);
    covers->addButton(opttwarda);
    txtdodatek = numberField(QStringLiteral("txtdodatek"), decimal(1));
    txtspadokl = numberField(QStringLiteral("txtspadokl"), plainNumber(3, numbers));
    txttektura = numberField(QStringLiteral("txttektura"), decimal(2));
    txtrowek = numberField(QStringLiteral("txtrowek"), plainNumber(8, numbers));
    txtzawiniecie = numberField(QStringLiteral("txtzawiniecie"), plainNumber(15, numbers));
    txtkrawedz = numberField(QStringLiteral("txtkrawedz"), plainNumber(2.5, numbers));

    auto *entries = new QGridLayout;
    int row = 0;
    row = addField(tab, entries, row, QStringLiteral("liczba stron:"), txtstron);
    row = addField(tab, entries, row, QStringLiteral("grubość papieru (mm):"), txtgrubpap, cmdzgrubosci);
    addEntry(tab, entries, row, QStringLiteral("format bloku (mm):"), txtszerbl,
             [this] { return sizeText(txtszerbl, txtwysbl); });
    entries->addLayout(sizePair(txtszerbl, txtwysbl), row++, 1, 1, 3);
    auto *options = new QHBoxLayout;
    options->addWidget(optmiekka);
    options->addWidget(opttwarda);
    options->addStretch();
    entries->addLayout(options, row++, 1, 1, 3);
    // The cover is reported as the checked button's text without its access key.
    tab.entries.append(
        {[] { return QStringLiteral("oprawa:"); },
         [this] { return withoutAccessKey((optmiekka->isChecked() ? optmiekka : opttwarda)->text()); },
         [] { return true; }});

    // The fields of the two covers take turns in the same rows; those of the other cover are
    // hidden, and keep their room so that nothing else moves.
    const auto coverRows = [&](const QList<std::pair<QString, QLineEdit *>> &fields,
                               QList<QWidget *> &shown) {
        // Both lists start at the same row, so each soft row shares its grid row with a hard one.
        int line = row;
        for (const auto &[caption, field] : fields) {
            // `shown` receives the caption and then the field, so the item second from the end is
            // the caption just added.
            shown << addEntry(tab, entries, line, caption, field) << field;
            keepPlaceWhenHidden(shown.at(shown.size() - 2));
            keepPlaceWhenHidden(field);
            entries->addWidget(field, line++, 1);
        }
        return line;
    };
    const int softEnd = coverRows({{QStringLiteral("dodatek na grzbiet (mm):"), txtdodatek},
                                   {QStringLiteral("spad (mm):"), txtspadokl}},
                                  m_softFields);
    const int hardEnd = coverRows({{QStringLiteral("tektura (mm):"), txttektura},
                                   {QStringLiteral("rowek (mm):"), txtrowek},
                                   {QStringLiteral("zawinięcie (mm):"), txtzawiniecie},
                                   {QStringLiteral("kant (mm):"), txtkrawedz}},
                                  m_hardFields);
    // The stretch goes under the longer list: the soft list ends two rows down, the hard one four.
    row = std::max(softEnd, hardEnd);
    entries->setRowStretch(row, 1);

    auto *results = new QGridLayout;
    row = 0;
    const QString mm = QStringLiteral("mm");
    lblblok = addResult(tab, results, row++, QStringLiteral("grubość bloku:"), QStringLiteral("lblblok"), mm);
    lblgrzbiet = addResult(tab, results, row++, QStringLiteral("grzbiet:"), QStringLiteral("lblgrzbiet"), mm);
    lblokladka = addResult(tab, results, row++, QStringLiteral("okładka (rozkładówka):"),
                           QStringLiteral("lblokladka"), mm);
    lbltektura =
        addResult(tab, results, row, QStringLiteral("tektura okładki:"), QStringLiteral("lbltektura"), mm);
    for (int column = 0; column < 3; ++column) {
        // The board row's caption, label and unit are kept so that chooseCover() can hide the row
        // for a soft cover. addResult() is given a unit here, so all three cells hold a widget.
        m_boardRow[column] = results->itemAtPosition(row, column)->widget();
        keepPlaceWhenHidden(m_boardRow[column]);
    }
    ++row;
    results->setRowStretch(row, 1);

    return tabPage(entries, results);
}

QLayout *frmzlecenie::createReportButtons()
{
    cmdkopiujzl = button(QStringLiteral("&kopiuj"), QStringLiteral("cmdkopiujzl"));
    cmdzachowajzl = button(QStringLiteral("&zachowaj"), QStringLiteral("cmdzachowajzl"));
    // Its state is passed to saveReportText() with each save.
    chkdołdopl = named(new QCheckBox(QStringLiteral("dodawaj do pliku")), QStringLiteral("chkdołdopl"));
    cmddrukzl = button(QStringLiteral("&drukuj"), QStringLiteral("cmddrukzl"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdkopiujzl);
    buttons->addWidget(cmdzachowajzl);
    buttons->addWidget(chkdołdopl);
    buttons->addStretch();
    buttons->addWidget(cmddrukzl);
    return buttons;
}

void frmzlecenie::connectControls()
{
    // textChanged also fires on setText(), so values filled in by the buttons, by chooseStock() or
    // by zaproponuj() recompute as well.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textChanged, this, &frmzlecenie::przelicz);
    connect(cbojednostka, &QComboBox::currentIndexChanged, this, &frmzlecenie::przelicz);
    connect(chkpelneryzy, &QCheckBox::toggled, this, &frmzlecenie::przelicz);
    // activated fires only on a choice in the combo, so choosing a stock fills the film field,
    // which can still be typed over later.
    connect(cbopodloze, &QComboBox::activated, this, &frmzlecenie::chooseStock);
    // In the exclusive pair, optmiekka toggles whenever the cover changes in either direction, so
    // one connection is enough.
    connect(optmiekka, &QRadioButton::toggled, this, &frmzlecenie::chooseCover);

    connect(cmdzaproponuj, &QPushButton::clicked, this, &frmzlecenie::zaproponuj);
    connect(cmdzformatow, &QPushButton::clicked, this, &frmzlecenie::zFormatow);
    // Both paper buttons use zPapieru() and differ only in the target field and the ShownPaper
    // member they read.
    connect(cmdzpapieru, &QPushButton::clicked, this,
            [this] { zPapieru(txtgramatura, &ShownPaper::txtgram); });
    connect(cmdzgrubosci, &QPushButton::clicked, this,
            [this] { zPapieru(txtgrubpap, &ShownPaper::txtgrub); });

    connect(cmdkopiujzl, &QPushButton::clicked, this, &frmzlecenie::kopiuj);
    connect(cmdzachowajzl, &QPushButton::clicked, this, &frmzlecenie::zachowaj);
    connect(cmddrukzl, &QPushButton::clicked, this, &frmzlecenie::drukuj);
    chooseCover();
}

void frmzlecenie::load()
{
    // The settings are loaded only while no paper VAT rate is known.
    if (!m_workspace.settings().vatPapier)
        m_workspace.wczytajUstawienia();
    przelicz();
}

void frmzlecenie::changeEvent(QEvent *event)
{
    // The paper VAT rate may have changed in the settings window, opened from another window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        przelicz();
    QWidget::changeEvent(event);
}

void frmzlecenie::przelicz()
{
    const NumberFormat &numbers = m_workspace.numbers();
    const std::optional<double> vatPapier = m_workspace.settings().vatPapier;

    // The texts go in the order of PaperOrderInput's members. A currentIndex of -1 (no item) is
    // clamped to the first unit.
    const PaperOrderInput paper{
        txtnaklad->text(),
        txtarkegz->text(),
        txtuzytki->text(),
        txtszerark->text(),
        txtwysark->text(),
        txtciecia->text(),
        txtnarzad->text(),
        txtprzebieg->text(),
        txtwykonczenie->text(),
        txtgramatura->text(),
        txtcena->text(),
        static_cast<JobPriceUnit>(std::max(0, cbojednostka->currentIndex())),
        txtryza->text(),
        chkpelneryzy->isChecked(),
        vatPapier,
    };
    const PaperOrderResult ordered = obliczPapier(paper, numbers);
    lblnetto->setText(ordered.lblnetto);
    lblnaddatek->setText(ordered.lblnaddatek);
    lblbrutto->setText(ordered.lblbrutto);
    lblarkpapieru->setText(ordered.lblarkpapieru);
    lblryz->setText(ordered.lblryz);
    lblmasa->setText(ordered.lblmasa);
    lblcenanetto->setText(ordered.lblcenanetto);
    lblcenabrutto->setText(ordered.lblcenabrutto);
    // The caption is rewritten on each pass, since the rate can change between passes.
    lblcenabruttoCaption->setText(grossPriceCaption(vatPapier, numbers));
    lblwyliczenie->setText(ordered.lblwyliczenie);

    // lblbrutto is read as just set above, so the paper results must be written first. The sheet
    // size and the colours also come from the paper tab.
    const InkOrderInput ink{
        txtpokrprzod->text(),   txtpokrtyl->text(),  txtwydajnosc->text(),
        txtnarzadfarby->text(), lblbrutto->text(),   txtszerark->text(),
        txtwysark->text(),      txtkolprzod->text(), txtkoltyl->text(),
    };
    const InkOrderResult inked = obliczFarbe(ink, numbers);
    lblfarbaprzod->setText(inked.lblfarbaprzod);
    lblfarbatyl->setText(inked.lblfarbatyl);
    lblfarba->setText(inked.lblfarba);

    const BindingInput binding{
        txtstron->text(),
        txtgrubpap->text(),
        txtszerbl->text(),
        txtwysbl->text(),
        optmiekka->isChecked() ? Cover::Soft : Cover::Hard,
        txtdodatek->text(),
        txtspadokl->text(),
        txttektura->text(),
        txtrowek->text(),
        txtzawiniecie->text(),
        txtkrawedz->text(),
    };
    const BindingResult bound = obliczOprawe(binding, numbers);
    lblblok->setText(bound.lblblok);
    lblgrzbiet->setText(bound.lblgrzbiet);
    lblokladka->setText(bound.lblokladka);
    lbltektura->setText(bound.lbltektura);
}

void frmzlecenie::zaproponuj()
{
    // The rule is read at each click, so an edited "tiskal.ini" counts at once.
    const OversRule rule = readOversRule(m_workspace.settingsFolder() + iniFileName);
    // Without a proposal both fields keep their text; otherwise their setText() calls recompute
    // through textChanged.
    if (const std::optional<OversProposal> proposal =
            tiskal::zaproponuj(txtkolprzod->text(), txtkoltyl->text(), rule, m_workspace.numbers())) {
        txtnarzad->setText(proposal->txtnarzad);
        txtprzebieg->setText(proposal->txtprzebieg);
    }
}

void frmzlecenie::zFormatow()
{
    QWidget *formats = m_workspace.window(Calculator::Formats);
    const auto *source = dynamic_cast<const ImpositionSource *>(formats);
    // A missing or hidden formats window leaves the fields as they are.
    if (!source || !formats->isVisible())
        return;
    const std::optional<ShownImposition> shown = source->shownImposition();
    if (!shown)
        return;
    const NumberFormat &numbers = m_workspace.numbers();
    // The sheet's short side goes into the width field and its long side into the height field.
    txtuzytki->setText(plainNumber(shown->pieces, numbers));
    txtszerark->setText(plainNumber(shown->sheetShort, numbers));
    txtwysark->setText(plainNumber(shown->sheetLong, numbers));
}

void frmzlecenie::zPapieru(QLineEdit *target, QString ShownPaper::*field)
{
    QWidget *paper = m_workspace.window(Calculator::Paper);
    const auto *source = dynamic_cast<const ShownPaperSource *>(paper);
    if (!source || !paper->isVisible())
        return;
    const QString text = source->shownPaper().*field;
    // A text that does not read as a number in the workspace's format is not copied.
    if (isNumber(text, m_workspace.numbers()))
        target->setText(text);
}

void frmzlecenie::chooseStock(int index)
{
    // Guards the -1 index and any index beyond the stock list.
    if (index >= 0 && index < inkStocks().size())
        txtwydajnosc->setText(plainNumber(inkStocks().at(index).gramsPerSquareMetre, m_workspace.numbers()));
}

void frmzlecenie::chooseCover()
{
    // The captions and fields of each cover's rows, and the board result row, follow the chosen
    // cover; the hidden ones keep their room.
    const bool soft = optmiekka->isChecked();
    for (QWidget *field : m_softFields)
        field->setVisible(soft);
    for (QWidget *field : m_hardFields)
        field->setVisible(!soft);
    for (QWidget *board : m_boardRow)
        board->setVisible(!soft);
    // Recomputes because obliczOprawe() takes another branch for the other cover.
    przelicz();
}

JobTabSnapshot frmzlecenie::reportSnapshot() const
{
    // The rows are read now, from the active tab; a row whose widget is hidden in this window (the
    // other cover's fields, the board row of a soft cover) is left out.
    const ReportedTab &tab = m_reported[std::size_t(tabzlecenie->currentIndex())];
    JobTabSnapshot snapshot;
    for (const ReportedRow &row : tab.entries) {
        if (row.present())
            snapshot.entries.append({row.caption(), row.value()});
    }
    for (const ReportedRow &row : tab.results) {
        if (row.present())
            snapshot.results.append({row.caption(), row.value()});
    }
    // Only the paper tab has an explanation note.
    if (tabzlecenie->currentIndex() == PaperTab)
        snapshot.note = lblwyliczenie->text();
    return snapshot;
}

void frmzlecenie::kopiuj()
{
    copyReportText(jobReport(toneJobFields(m_workspace), reportSnapshot()));
}

void frmzlecenie::zachowaj()
{
    // The job fields are read before the file dialog opens, as the measurement reports do.
    const QString raport = jobReport(toneJobFields(m_workspace), reportSnapshot());
    saveReportText(m_workspace, this, raport, chkdołdopl->isChecked(), saveErrorTitle);
}

void frmzlecenie::drukuj()
{
    // All three report actions build the same snapshot of the active tab, headed by the tone
    // values window's job fields.
    printReportLines(m_workspace, this, printedJobReport(toneJobFields(m_workspace), reportSnapshot()));
}

} // namespace tiskal
