/*
 * Builds the formats window and drives it. The constructor lays out the sheet chooser and the
 * piece frame on the left and the imposition panel on the right, then wires every control to a
 * handler. Sheet handlers update m_sheet from the chooser and either clear the panel or recount.
 * Edits of the final format or the folding run formatUzytku, which stores the piece in m_sheet,
 * and then liczUzytki. liczUzytki joins m_sheet's input with the margin, bleed, gutter and option
 * controls and passes the computed imposition to the panel. The three check boxes keep each other
 * consistent through setCheck.
 */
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

// An entry field on the final-format yellow with a fixed width of 600 twips; the bleed and gutter
// boxes reuse it so that all four line up.
QLineEdit *finalFormatBox(const QString &name)
{
    QLineEdit *box = entryField(name, 4);
    setBackgroundColour(box, finalFormatYellow);
    box->setFixedWidth(twips(600));
    return box;
}

} // namespace

frmformaty::frmformaty(Workspace &workspace, QWidget *parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_sheet(workspace.numbers())
{
    setObjectName(QStringLiteral("frmformaty"));
    setWindowTitle(QStringLiteral("Tiskal - Formaty papieru"));
    setFixedWindowFlags(this);
    // Only the window background and the disabled text colours change; every other role keeps the
    // inherited palette.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, windowGrey);
    // Disabled captions must stay readable on the grey background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, disabledText);
    setPalette(grey);
    setAutoFillBackground(true);

    // Every control pointer must be set before connectEvents runs at the end of the constructor,
    // because it connects them all.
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
    // Activating first makes sizeHint reflect the real contents; the fixed size is that hint,
    // grown to at least 7350 × 5655 twips.
    layout->activate();
    setFixedSize(layout->sizeHint().expandedTo(QSize(twips(7350), twips(5655))));
    move(twips(2160), twips(510));

    connectEvents();
}

// Reads back the count the panel shows in lblile; a "-" or a number that roundToInt32 rejects
// gives no value, so callers see only a count that is really on screen.
std::optional<ShownImposition> frmformaty::shownImposition() const
{
    const std::optional<double> shown = parseNumber(panel->lblile->text(), m_workspace.numbers());
    const std::optional<qint32> pieces = shown ? roundToInt32(*shown) : std::nullopt;
    if (!pieces)
        return std::nullopt;
    return ShownImposition{*pieces, arkuszSz(), arkuszWs()};
}

QGroupBox *frmformaty::createPieceFrame()
{
    Frame2 = named(new QGroupBox(QStringLiteral("&Użytek")), QStringLiteral("Frame2"));
    cboskładka = named(new QComboBox, QStringLiteral("cboskładka"));
    cboskładka->addItems(foldingEntries());
    // No entry is selected until load picks "plano"; folding() reads this -1 as Plano.
    cboskładka->setCurrentIndex(-1);
    txtformatsz = finalFormatBox(QStringLiteral("txtformatsz"));
    txtformatws = finalFormatBox(QStringLiteral("txtformatws"));
    Label2.at(0) = label(QStringLiteral("×"), QStringLiteral("Label2_0"));
    // Bleed per edge of each piece and the gutter between pieces, in mm; 0 imposes without.
    txtspad = finalFormatBox(QStringLiteral("txtspad"));
    txtodstep = finalFormatBox(QStringLiteral("txtodstep"));
    // These texts are set before connectEvents, so no recount runs for them.
    txtspad->setText(QStringLiteral("0"));
    txtodstep->setText(QStringLiteral("0"));
    lblspad = buddyLabel(QStringLiteral("&spad:"), QStringLiteral("lblspad"), txtspad);
    lblodstep = buddyLabel(QStringLiteral("o&dstęp:"), QStringLiteral("lblodstep"), txtodstep);
    lblspad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label11 = label(QStringLiteral("format użytku:"), QStringLiteral("Label11"), pieceBlue);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbluższ = label(QString(), QStringLiteral("lbluższ"), pieceBlue);
    Label2.at(1) = label(QStringLiteral("×"), QStringLiteral("Label2_1"), pieceBlue);
    lblużws = label(QString(), QStringLiteral("lblużws"), pieceBlue);
    lbluższ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The piece labels are made as wide as the final-format boxes above them, so both rows keep
    // the same columns.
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
    connect(Frame1, &SheetChooser::seriesClicked, this, &frmformaty::seriesClicked);
    connect(Frame1, &SheetChooser::customClicked, this, &frmformaty::customClicked);
    connect(Frame1, &SheetChooser::customFocused, this, &frmformaty::customBoxFocused);
    connect(Frame1, &SheetChooser::customEdited, this, &frmformaty::customBoxEdited);
    connect(Frame1, &SheetChooser::grossAClicked, this, &frmformaty::przelaczBrutto);
    connect(Frame1, &SheetChooser::marginsEdited, this, &frmformaty::liczUzytki);
    for (QLineEdit *box : {txtspad, txtodstep})
        connect(box, &QLineEdit::textChanged, this, &frmformaty::liczUzytki);
    for (QLineEdit *box : {txtformatsz, txtformatws}) {
        // formatUzytku must come first: liczUzytki reads the piece that formatUzytku stores in
        // m_sheet.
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
    // The folding is set before the format texts, so each formatUzytku run they trigger already
    // sees "plano".
    cboskładka->setCurrentIndex(int(Folding::Plano));
    Frame1->setGrossA(false);
    m_sheet.setGrossA(false, std::nullopt);
    Frame1->writeACaptions(m_sheet.series());
    txtformatsz->setText(QStringLiteral("210"));
    txtformatws->setText(QStringLiteral("297"));
    // The sheet is chosen last, after the piece is in place.
    Frame1->clickSeries(SheetSeriesName::A, 4);
}

void frmformaty::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Recounts from the controls each time the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        liczUzytki();
}

Folding frmformaty::folding() const
{
    // A list with no selection (-1) counts as Plano.
    return Folding(std::max(0, cboskładka->currentIndex()));
}

void frmformaty::przelaczBrutto()
{
    // The chooser's gross flag and selected A entry go to m_sheet, the A captions are rewritten
    // from the resulting table, and then the imposition is recounted.
    m_sheet.setGrossA(Frame1->grossA(), Frame1->selectedA());
    Frame1->writeACaptions(m_sheet.series());
    liczUzytki();
}

void frmformaty::seriesClicked(SheetSeriesName series, int index)
{
    Frame1->resetCaptionColours();
    // A rejected choice clears the results and leaves all captions in their reset colours; only an
    // accepted choice is marked, resets the drawing area and recounts.
    if (!m_sheet.chooseSeries(series, index))
        return czyscWyniki();
    Frame1->markSeries(series, index);
    panel->resetArea();
    liczUzytki();
}

void frmformaty::customClicked()
{
    Frame1->resetCaptionColours();
    const std::optional<CustomSheet> custom =
        m_sheet.chooseCustom(Frame1->customFirst(), Frame1->customSecond());
    // There are two ways out: a pair that m_sheet cannot read, and a pair whose normalised texts
    // give no sheet.
    if (!custom)
        return czyscWyniki();
    // Rewriting the boxes runs their change handling, which reads the same sheet from them.
    Frame1->setCustomTexts(custom->first, custom->second);
    if (!custom->sheet)
        return czyscWyniki();
    Frame1->markCustom();
    liczUzytki();
}

void frmformaty::customBoxFocused()
{
    Frame1->resetCaptionColours();
    // Focusing a custom box selects the custom option and runs its click handling only when it was
    // not already selected; it is marked in either case.
    if (!Frame1->customSelected()) {
        Frame1->selectCustom();
        customClicked();
    }
    Frame1->markCustom();
}

void frmformaty::customBoxEdited()
{
    // Editing a custom box only re-reads the sheet and recounts; captions and selection stay as
    // they are.
    if (!m_sheet.readCustom(Frame1->customFirst(), Frame1->customSecond()))
        return czyscWyniki();
    liczUzytki();
}

void frmformaty::nearestFormat()
{
    Frame1->resetCaptionColours();
    // The selection is cleared first, so every early return below leaves no sheet selected.
    Frame1->deselectAll();
    const NearestFormat found = m_sheet.findNearest(txtspad->text(), txtodstep->text());
    // A bleed or gutter that is no number ends the search silently; other unsuccessful outcomes
    // carry a message and show it in a dialog.
    if (found.outcome == NearestFormat::Outcome::NoNumber)
        return;
    if (const std::optional<SearchMessage> message = found.message()) {
        m_workspace.dialogs().message(this, message->title, message->text);
        return;
    }
    Frame1->markSeries(found.series, found.index);
    Frame1->selectSeries(found.series, found.index);
    liczUzytki();
}

void frmformaty::formatUzytku()
{
    const std::optional<Piece> piece =
        tiskal::formatUzytku(txtformatsz->text(), txtformatws->text(), folding(), m_workspace.numbers());
    // A text that holds no number leaves the labels, the piece in m_sheet and the check boxes as
    // they were.
    if (!piece)
        return;
    m_sheet.setPiece(*piece);
    lbluższ->setText(piece->shortText);
    lblużws->setText(piece->longText);
    const bool plano = folding() == Folding::Plano;
    chkwł->setText(plano ? QStringLiteral("krótszy bok do dłuższego") : QStringLiteral("włókna odpowiednio"));
    // A hidden chkwł2 keeps its place and its checked state; tiskal::liczUzytki reads longToLong
    // only for "plano", so the state does nothing while the box is hidden.
    chkwł2->setVisible(plano);
}

void frmformaty::liczUzytki()
{
    // m_sheet supplies the sheet, the piece and the grain code; the other fields are raw control
    // texts and states, which tiskal::liczUzytki parses and validates, returning a cleared result
    // when they are invalid.
    ImpositionInput input = m_sheet.impositionInput();
    input.marginShort = Frame1->marginShort();
    input.marginLong = Frame1->marginLong();
    input.folding = folding();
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
    // An unchanged state runs nothing, so a handler that sets a box already in that state triggers
    // no further handling.
    if (box->isChecked() == checked)
        return;
    box->setChecked(checked);
    // A change made from code replays the same handler a click would, so dependent boxes and the
    // counts follow.
    if (box == chkwł2)
        chkwł2Clicked();
    else if (box == chkwł)
        chkwłClicked();
    else
        liczUzytki();
}

void frmformaty::forceOneDirection(bool forced)
{
    // A change of chkkier through setCheck already recounts; disabling it afterwards keeps the
    // user from undoing the forced state.
    setCheck(chkkier, forced);
    chkkier->setEnabled(!forced);
}

void frmformaty::chkwł2Clicked()
{
    if (chkwł2->isChecked()) {
        // If chkwł was checked, unchecking it runs chkwłClicked, which releases chkkier;
        // forceOneDirection(true) then checks and locks it again. Swapping these two lines would
        // leave chkkier released.
        setCheck(chkwł, false);
        forceOneDirection(true);
    } else {
        forceOneDirection(false);
    }
    // This final recount follows any recounts run by setCheck, so the panel ends on the settled
    // state of all three boxes.
    liczUzytki();
}

void frmformaty::chkwłClicked()
{
    if (chkwł->isChecked()) {
        // chkwł2 is unchecked only for "plano": for a folded entry it is hidden and its state is
        // ignored.
        if (folding() == Folding::Plano)
            setCheck(chkwł2, false);
        forceOneDirection(true);
    } else {
        forceOneDirection(false);
    }
    liczUzytki();
}

} // namespace tiskal
