#include "formats/formatswindow.h"

#include "formats/formatswidgets.h"
#include "formats/impositionpanel.h"
#include "formats/sheetchooser.h"
#include "shell/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tiskal {

namespace {

const QColor disabledText(128, 128, 128);
const QColor pieceBlue(0, 0, 255);
const QColor finalFormatYellow(255, 255, 192);

QLineEdit *finalFormatBox(const QString &name)
{
    auto *box = named(new QLineEdit, name);
    limitTyping(box, 4);
    selectAllOnFocus(box);
    setBackgroundColour(box, finalFormatYellow);
    box->setFixedWidth(twips(600));
    return box;
}

QLabel *blueLabel(const QString &text, const QString &name)
{
    auto *label = named(new QLabel(text), name);
    setTextColour(label, pieceBlue);
    return label;
}

} // namespace

frmformaty::frmformaty(Workspace &workspace, QWidget *parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmformaty"));
    setWindowTitle(QStringLiteral("Tiskal - Formaty papieru"));
    setFixedWindowFlags(this);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, windowGrey);
    // Disabled captions must stay readable on the grey background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, disabledText);
    setPalette(grey);
    setAutoFillBackground(true);

    Frame1 = new SheetChooser;
    panel = named(new ImpositionPanel, QStringLiteral("panel"));
    auto *left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(createPieceFrame());
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(twips(225), twips(120), twips(225), twips(120));
    layout->setSpacing(twips(240));
    layout->addLayout(left);
    layout->addWidget(panel, 1);
    layout->activate();
    setFixedSize(layout->sizeHint().expandedTo(QSize(twips(7350), twips(5655))));
    move(twips(2160), twips(510));

    connectEvents();
}

std::optional<ShownImposition> frmformaty::shownImposition() const
{
    const std::optional<double> shown = parseNumber(panel->lblile->text(), m_workspace.numbers());
    const std::optional<qint32> pieces = shown ? roundToInt32(*shown) : std::nullopt;
    if (!pieces)
        return std::nullopt;
    return ShownImposition{*pieces, m_arkuszSz, m_arkuszWs};
}

QGroupBox *frmformaty::createPieceFrame()
{
    Frame2 = named(new QGroupBox(QStringLiteral("&Użytek")), QStringLiteral("Frame2"));
    cboskładka = named(new QComboBox, QStringLiteral("cboskładka"));
    cboskładka->addItems(foldingEntries());
    cboskładka->setCurrentIndex(-1);
    txtformatsz = finalFormatBox(QStringLiteral("txtformatsz"));
    txtformatws = finalFormatBox(QStringLiteral("txtformatws"));
    Label2.at(0) = named(new QLabel(QStringLiteral("×")), QStringLiteral("Label2_0"));
    // Bleed per edge of each piece and the gutter between pieces, in mm; 0 imposes without.
    txtspad = finalFormatBox(QStringLiteral("txtspad"));
    txtodstep = finalFormatBox(QStringLiteral("txtodstep"));
    txtspad->setText(QStringLiteral("0"));
    txtodstep->setText(QStringLiteral("0"));
    lblspad = named(new QLabel(QStringLiteral("&spad:")), QStringLiteral("lblspad"));
    lblodstep = named(new QLabel(QStringLiteral("o&dstęp:")), QStringLiteral("lblodstep"));
    lblspad->setBuddy(txtspad);
    lblodstep->setBuddy(txtodstep);
    lblspad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label11 = blueLabel(QStringLiteral("format użytku:"), QStringLiteral("Label11"));
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbluższ = blueLabel(QString(), QStringLiteral("lbluższ"));
    Label2.at(1) = blueLabel(QStringLiteral("×"), QStringLiteral("Label2_1"));
    lblużws = blueLabel(QString(), QStringLiteral("lblużws"));
    lbluższ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbluższ->setMinimumWidth(txtformatsz->width());
    lblużws->setMinimumWidth(txtformatws->width());

    chkwł2 = named(new QCheckBox(QStringLiteral("dłuższy bok do dłuższego")), QStringLiteral("chkwł2"));
    chkwł = named(new QCheckBox(QStringLiteral("krótszy bok do dłuższego")), QStringLiteral("chkwł"));
    chkkier = named(new QCheckBox(QStringLiteral("wszystkie w jednym kierunku")), QStringLiteral("chkkier"));
    // Hiding "dłuższy bok do dłuższego" for a folded entry must not move the other controls.
    QSizePolicy keepPlace = chkwł2->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    chkwł2->setSizePolicy(keepPlace);
    Command1 =
        named(new WrappingButton(QStringLiteral("&najbliższy     format")), QStringLiteral("Command1"));

    auto *finalFormat = new QHBoxLayout;
    finalFormat->addWidget(txtformatsz);
    finalFormat->addWidget(Label2.at(0));
    finalFormat->addWidget(txtformatws);
    finalFormat->addStretch();
    auto *piece = new QHBoxLayout;
    piece->addWidget(lbluższ);
    piece->addWidget(Label2.at(1));
    piece->addWidget(lblużws);
    piece->addStretch();
    auto *options = new QVBoxLayout;
    options->setSpacing(0);
    options->addWidget(chkwł2);
    options->addWidget(chkwł);
    options->addWidget(chkkier);

    auto *spacing = new QHBoxLayout;
    spacing->addWidget(txtspad);
    spacing->addSpacing(twips(120));
    spacing->addWidget(lblodstep);
    spacing->addWidget(txtodstep);
    spacing->addStretch();

    auto *grid = new QGridLayout(Frame2);
    grid->addWidget(cboskładka, 0, 0);
    grid->addLayout(finalFormat, 0, 1);
    grid->addWidget(lblspad, 1, 0);
    grid->addLayout(spacing, 1, 1);
    grid->addWidget(Label11, 2, 0);
    grid->addLayout(piece, 2, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(options);
    bottom->addStretch();
    bottom->addWidget(Command1, 0, Qt::AlignBottom);
    grid->addLayout(bottom, 3, 0, 1, 2);
    return Frame2;
}

void frmformaty::connectEvents()
{
    for (int i = 0; i < seriesRows; ++i) {
        connect(Frame1->lblformA.at(i), &QRadioButton::clicked, this,
                [this, i] { seriesClicked(SheetSeriesName::A, i); });
        connect(Frame1->lblformB.at(i), &QRadioButton::clicked, this,
                [this, i] { seriesClicked(SheetSeriesName::B, i); });
    }
    connect(Frame1->lblformW, &QRadioButton::clicked, this, &frmformaty::customClicked);
    for (QLineEdit *box : {Frame1->txtwłsz, Frame1->txtwłws}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &frmformaty::customBoxEdited);
    }
    connect(Frame1->Check1, &QCheckBox::clicked, this, &frmformaty::przelaczBrutto);
    for (QLineEdit *box : {Frame1->txtmargsz, Frame1->txtmargws, txtspad, txtodstep})
        connect(box, &QLineEdit::textChanged, this, &frmformaty::liczUzytki);
    for (QLineEdit *box : {txtformatsz, txtformatws}) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            formatUzytku();
            liczUzytki();
        });
    }
    connect(cboskładka, &QComboBox::currentIndexChanged, this, [this] {
        formatUzytku();
        liczUzytki();
    });
    connect(chkwł2, &QCheckBox::clicked, this, &frmformaty::chkwł2Clicked);
    connect(chkwł, &QCheckBox::clicked, this, &frmformaty::chkwłClicked);
    connect(chkkier, &QCheckBox::clicked, this, &frmformaty::liczUzytki);
    connect(Command1, &QPushButton::clicked, this, &frmformaty::nearestFormat);
}

void frmformaty::load()
{
    cboskładka->setCurrentIndex(int(Folding::Plano));
    Frame1->Check1->setChecked(false);
    m_series.setGrossA(false);
    Frame1->writeACaptions(m_series);
    txtformatsz->setText(QStringLiteral("210"));
    txtformatws->setText(QStringLiteral("297"));
    Frame1->lblformA.at(4)->click();
}

void frmformaty::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        liczUzytki();
}

bool frmformaty::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == Frame1->txtwłsz || watched == Frame1->txtwłws))
        customBoxFocused();
    return QWidget::eventFilter(watched, event);
}

Folding frmformaty::folding() const
{
    return Folding(std::max(0, cboskładka->currentIndex()));
}

bool frmformaty::takePiece()
{
    const std::optional<double> shortSide = parseNumber(lbluższ->text(), m_workspace.numbers());
    const std::optional<double> longSide = parseNumber(lblużws->text(), m_workspace.numbers());
    if (!shortSide || !longSide)
        return false;
    m_uzytekSz = *shortSide;
    m_uzytekWs = *longSide;
    return true;
}

void frmformaty::setSheet(double shortSide, double longSide)
{
    m_arkuszSz = shortSide;
    m_arkuszWs = longSide;
}

void frmformaty::failSheet()
{
    setSheet(0, 0);
    czyscWyniki();
}

void frmformaty::wybierzA(int index)
{
    const SheetFormat &row = m_series.formatA().at(index);
    setSheet(row.shortSide, row.longSide);
}

void frmformaty::wybierzB(int index)
{
    const SheetFormat &row = m_series.formatB().at(index);
    setSheet(row.shortSide, row.longSide);
}

bool frmformaty::wybierzWlasny()
{
    const NumberFormat &numbers = m_workspace.numbers();
    const std::optional<double> s = parseNumber(Frame1->txtwłsz->text(), numbers);
    const std::optional<double> typedLong = parseNumber(Frame1->txtwłws->text(), numbers);
    if (!s || !typedLong)
        return false;
    const std::optional<qint16> w = roundToInt16(*typedLong);
    if (!w)
        return false;
    // The long side always ends up whole; a short side that stays in the first box keeps its
    // fraction. Each rewrite runs the box's change handling.
    if (*s > *w) {
        const std::optional<qint16> wholeS = roundToInt16(*s);
        if (!wholeS)
            return false;
        Frame1->txtwłsz->setText(plainNumber(*w, numbers));
        Frame1->txtwłws->setText(plainNumber(*wholeS, numbers));
    } else {
        Frame1->txtwłsz->setText(plainNumber(*s, numbers));
        Frame1->txtwłws->setText(plainNumber(*w, numbers));
    }
    const std::optional<double> shortSide = parseNumber(Frame1->txtwłsz->text(), numbers);
    const std::optional<double> longSide = parseNumber(Frame1->txtwłws->text(), numbers);
    if (!shortSide || !longSide)
        return false;
    setSheet(*shortSide, *longSide);
    return true;
}

bool frmformaty::czytajWlasny()
{
    const std::optional<double> first = parseNumber(Frame1->txtwłsz->text(), m_workspace.numbers());
    const std::optional<double> second = parseNumber(Frame1->txtwłws->text(), m_workspace.numbers());
    if (!first || !second)
        return false;
    setSheet(std::min(*first, *second), std::max(*first, *second));
    return true;
}

void frmformaty::przelaczBrutto()
{
    m_series.setGrossA(Frame1->Check1->isChecked());
    Frame1->writeACaptions(m_series);
    if (const std::optional<int> selected = Frame1->selectedA())
        wybierzA(*selected);
    liczUzytki();
}

void frmformaty::seriesClicked(SheetSeriesName series, int index)
{
    Frame1->resetCaptionColours();
    if (series == SheetSeriesName::A)
        wybierzA(index);
    else
        wybierzB(index);
    if (!takePiece())
        return failSheet();
    Frame1->markSelected(Frame1->option(series, index));
    panel->resetArea();
    liczUzytki();
}

void frmformaty::customClicked()
{
    Frame1->resetCaptionColours();
    const std::optional<double> first = parseNumber(Frame1->txtwłsz->text(), m_workspace.numbers());
    const std::optional<double> second = parseNumber(Frame1->txtwłws->text(), m_workspace.numbers());
    if (!first || !second)
        return failSheet();
    setSheet(*first, *second);
    if (!takePiece() || !wybierzWlasny())
        return failSheet();
    Frame1->markSelected(Frame1->lblformW);
    liczUzytki();
}

void frmformaty::customBoxFocused()
{
    Frame1->resetCaptionColours();
    if (!Frame1->lblformW->isChecked()) {
        Frame1->select(Frame1->lblformW);
        customClicked();
    }
    Frame1->markSelected(Frame1->lblformW);
}

void frmformaty::customBoxEdited()
{
    if (!czytajWlasny() || !takePiece())
        return failSheet();
    liczUzytki();
}

void frmformaty::nearestFormat()
{
    Frame1->resetCaptionColours();
    Frame1->deselectAll();
    const NearestFormat found = findNearestFormat(lbluższ->text(), lblużws->text(), m_series,
                                                  m_workspace.numbers(), txtspad->text(), txtodstep->text());
    if (found.outcome == NearestFormat::Outcome::NoNumber)
        return;
    if (found.outcome == NearestFormat::Outcome::BadPiece) {
        const SearchMessage message = *found.message();
        m_workspace.dialogs().message(this, message.title, message.text);
        return;
    }
    m_uzytekSz = found.pieceShort;
    m_uzytekWs = found.pieceLong;
    if (const std::optional<SearchMessage> message = found.message()) {
        m_workspace.dialogs().message(this, message->title, message->text);
        return;
    }
    QRadioButton *option = Frame1->option(found.series, found.index);
    Frame1->markSelected(option);
    Frame1->select(option);
    setSheet(found.sheet.shortSide, found.sheet.longSide);
    liczUzytki();
}

void frmformaty::formatUzytku()
{
    const std::optional<Piece> piece =
        tiskal::formatUzytku(txtformatsz->text(), txtformatws->text(), folding(), m_workspace.numbers());
    if (!piece)
        return;
    lbluższ->setText(piece->shortText);
    lblużws->setText(piece->longText);
    m_uzytekSz = piece->shortSide;
    m_uzytekWs = piece->longSide;
    if (piece->grain)
        m_kierunekWlokien = piece->grain;
    const bool plano = folding() == Folding::Plano;
    chkwł->setText(plano ? QStringLiteral("krótszy bok do dłuższego") : QStringLiteral("włókna odpowiednio"));
    chkwł2->setVisible(plano);
}

void frmformaty::liczUzytki()
{
    ImpositionInput input;
    input.arkuszSz = m_arkuszSz;
    input.arkuszWs = m_arkuszWs;
    input.marginShort = Frame1->txtmargsz->text();
    input.marginLong = Frame1->txtmargws->text();
    input.uzytekSz = m_uzytekSz;
    input.uzytekWs = m_uzytekWs;
    input.folding = folding();
    input.grain = m_kierunekWlokien;
    input.longToLong = chkwł2->isChecked();
    input.matched = chkwł->isChecked();
    input.oneDirection = chkkier->isChecked();
    input.bleed = txtspad->text();
    input.gutter = txtodstep->text();
    panel->showImposition(tiskal::liczUzytki(input, m_workspace.numbers()));
}

void frmformaty::czyscWyniki()
{
    panel->clearResults();
}

void frmformaty::setCheck(QCheckBox *box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    box->setChecked(checked);
    if (box == chkwł2)
        chkwł2Clicked();
    else if (box == chkwł)
        chkwłClicked();
    else
        liczUzytki();
}

void frmformaty::forceOneDirection(bool forced)
{
    setCheck(chkkier, forced);
    chkkier->setEnabled(!forced);
}

void frmformaty::chkwł2Clicked()
{
    if (chkwł2->isChecked()) {
        setCheck(chkwł, false);
        forceOneDirection(true);
    } else {
        forceOneDirection(false);
    }
    liczUzytki();
}

void frmformaty::chkwłClicked()
{
    if (chkwł->isChecked()) {
        if (folding() == Folding::Plano)
            setCheck(chkwł2, false);
        forceOneDirection(true);
    } else {
        forceOneDirection(false);
    }
    liczUzytki();
}

} // namespace tiskal
