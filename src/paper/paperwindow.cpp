/*
 * Builds the paper parameters window and ties its controls to a PaperQuantities model and to the
 * paper price. Focus events reach the model through eventFilter, and text edits reach it through
 * setText. showReaction then copies each field the model wrote back into its QLineEdit while
 * m_writing is set, so those copies do not feed into the model again, and reprices when asked. The
 * price is recomputed from the displayed sheet count and mass whenever those, the unit price, the
 * unit or the VAT box change. load() must run after construction to select the first price unit
 * and write the A captions.
 */
#include "paper/paperwindow.h"

#include "formats/formatswidgets.h"
#include "paper/paperprice.h"
#include "shell/controls.h"
#include "shell/dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tiskal {

namespace {

// "Bład" without its accents is the program's established failure text, kept as users know it.
const QString loadFailurePrefix = QStringLiteral("Bład lpap ");
const QString loadFailureTitle = QStringLiteral("Oj");

// A field for `chars` typed characters, as wide as they need; a longer text written by a
// computation is shown whole.
QLineEdit *quantityField(const QString &name, int chars, Qt::Alignment alignment = Qt::AlignLeft)
{
    QLineEdit *field = entryField(name, chars);
    field->setAlignment(alignment | Qt::AlignVCenter);
    const QFontMetrics metrics(field->font());
    // Example: for 8 characters the width is the advance of ten zeros plus 10 pixels. Fields with
    // the same character count and font therefore get the same width.
    field->setFixedWidth(metrics.horizontalAdvance(QString(chars + 2, u'0')) + 10);
    return field;
}

// The combo's entries come from priceUnitCaptions() in enum order, so the index is the PriceUnit.
// An index of -1, meaning nothing is selected, gives no unit, and obliczCene then shows "-".
std::optional<PriceUnit> priceUnitAt(int index)
{
    if (index < 0 || index >= priceUnitCaptions().size())
        return std::nullopt;
    return static_cast<PriceUnit>(index);
}

} // namespace

bool runLoadSteps(Workspace &workspace, QWidget *window, const std::function<void()> &steps)
{
    // Returns what runCreationSteps returns; the title and prefix go to its failure message.
    return workspace.runCreationSteps(window, loadFailureTitle, loadFailurePrefix, steps);
}

// The model is built with the workspace's number rules, the same ones reprice passes to
// obliczCene.
frmpapiery::frmpapiery(Workspace &workspace)
    : m_workspace(workspace)
    , m_quantities(workspace.numbers())
{
    setObjectName(QStringLiteral("frmpapiery"));
    setWindowTitle(QStringLiteral("Tiskal - Parametry papieru"));
    setFixedWindowFlags(this);
    setWindowBackground(this, windowGrey);

    auto *left = new QVBoxLayout;
    left->addWidget(createFormatFrame());
    left->addWidget(createOptionFrames());
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addLayout(createQuantityFields());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The pairs are filled only after both create functions have made the fields, because they
    // hold the control pointers. eventFilter, the textChanged connections and showReaction all
    // search these pairs.
    m_fields = {{
        {PaperField::gram, txtgram},
        {PaperField::ilość, txtilość},
        {PaperField::masa, txtmasa},
        {PaperField::grub, txtgrub},
        {PaperField::gęst, txtgęst},
        {PaperField::wolum, txtwolum},
        {PaperField::ilkart, txtilkart},
        {PaperField::grubwkł, txtgrubwkł},
        {PaperField::włsz, txtwłsz},
        {PaperField::włws, txtwłws},
    }};
    // Connected last, so the texts and checks set while building send no change into the model.
    connectControls();
}

QGroupBox *frmpapiery::createFormatFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("&Format papieru"));
    auto *grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    const SheetSeries &sheets = m_quantities.sheets();
    // The options show their captions in columns, so the sizes of all rows line up whatever
    // the font; the blanks of the captions alone would not do that.
    for (int i = 0; i < seriesRows; ++i) {
        lblformA[i] = named(new SeriesOption(sheets.captionA(i)), QStringLiteral("lblformA_%1").arg(i));
        lblformB[i] = named(new SeriesOption(sheets.captionB(i)), QStringLiteral("lblformB_%1").arg(i));
        grid->addWidget(lblformA[i], i, 0);
        grid->addWidget(lblformB[i], i, 1);
    }
    // The checked option mirrors the model's initial selection, A row 4. setChecked emits no
    // clicked signal, so the model is not asked.
    lblformA[m_quantities.selected().index]->setChecked(true);

    lblformW = named(new QRadioButton(QStringLiteral("własny format papieru:")), "lblformW");
    txtwłsz = quantityField("txtwłsz", 4, Qt::AlignRight);
    // The initial texts come from the model, 210 and 297, so view and model agree before any
    // signal is connected.
    txtwłsz->setText(m_quantities.text(PaperField::włsz));
    txtwłws = quantityField("txtwłws", 4, Qt::AlignRight);
    txtwłws->setText(m_quantities.text(PaperField::włws));
    auto *custom = new QHBoxLayout;
    custom->addWidget(lblformW);
    custom->addWidget(txtwłsz);
    custom->addWidget(label(QStringLiteral("×")));
    custom->addWidget(txtwłws);
    custom->addStretch();
    grid->addLayout(custom, seriesRows, 0, 1, 2);

    Check1 = named(new QCheckBox(QStringLiteral("szereg A brutto")), "Check1");
    grid->addWidget(Check1, seriesRows + 1, 0, 1, 2, Qt::AlignLeft);

    // One group across the two columns and the custom format: exactly one option is selected.
    auto *group = new QButtonGroup(frame);
    for (QRadioButton *option : lblformA)
        group->addButton(option);
    for (QRadioButton *option : lblformB)
        group->addButton(option);
    group->addButton(lblformW);
    return frame;
}

QWidget *frmpapiery::createOptionFrames()
{
    // Both frames have the same rows, so their options line up across the two columns.
    auto frame = [](const QString &caption, const QString &heading, QRadioButton *first,
                    QRadioButton *second) {
        auto *box = new QGroupBox(caption);
        auto *rows = new QVBoxLayout(box);
        rows->setSpacing(2);
        rows->addWidget(label(heading));
        rows->addWidget(first);
        rows->addWidget(second);
        // The first option of each frame matches the model's defaults, Mass and PaperParameters.
        // Both options share the box as parent, so Qt keeps them mutually exclusive.
        first->setChecked(true);
        return box;
    };
    optma = named(new QRadioButton(QStringLiteral("masę papieru")), "optma");
    optil = named(new QRadioButton(QStringLiteral("ilość arkuszy")), "optil");
    optparpap = named(new QRadioButton(QStringLiteral("parametry papieru")), "optparpap");
    optgrwk = named(new QRadioButton(QStringLiteral("grubość wkładu")), "optgrwk");

    auto *frames = new QWidget;
    auto *layout = new QHBoxLayout(frames);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        frame(QStringLiteral("Przy zmianie formatu"), QStringLiteral("obliczaj:"), optma, optil), 1);
    layout->addWidget(
        frame(QStringLiteral("Przy zmianie ilości"), QStringLiteral("kartek obliczaj:"), optparpap, optgrwk),
        1);
    return frames;
}

QLayout *frmpapiery::createQuantityFields()
{
    txtgram = quantityField("txtgram", 4, Qt::AlignRight);
    txtilość = quantityField("txtilość", 8, Qt::AlignRight);
    txtmasa = quantityField("txtmasa", 8, Qt::AlignRight);
    txtgrub = quantityField("txtgrub", 8);
    txtgęst = quantityField("txtgęst", 8);
    txtwolum = quantityField("txtwolum", 8);
    txtilkart = quantityField("txtilkart", 8);
    txtgrubwkł = quantityField("txtgrubwkł", 8);
    txtcena = quantityField("txtcena", 8);
    // All quantity fields share one width, the grammage's shorter limit notwithstanding.
    txtgram->setFixedWidth(txtilość->maximumWidth());

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    int row = 0;
    const auto addRow = [&](const QString &caption, QWidget *field, QLabel *unit) {
        QLabel *fieldCaption = buddyLabel(caption, QString(), field);
        fieldCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(fieldCaption, row, 0);
        grid->addWidget(field, row, 1);
        if (unit)
            grid->addWidget(unit, row, 2);
        ++row;
    };
    addRow(QStringLiteral("gr&amatura:"), txtgram, unitLabel(QStringLiteral("g/m"), QStringLiteral("2")));
    addRow(QStringLiteral("&ilość:"), txtilość, label(QStringLiteral("ark.")));
    addRow(QStringLiteral("&masa:"), txtmasa, label(QStringLiteral("kg")));

    // The price reads "-" until load selects a unit.
    lblcena = label(noValue, "lblcena");
    QFont bold = lblcena->font();
    bold.setBold(true);
    lblcena->setFont(bold);
    lblcena->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label(QStringLiteral("cena za papier:")), row, 0, Qt::AlignRight);
    grid->addWidget(lblcena, row, 1);
    grid->addWidget(label(QStringLiteral("zł")), row, 2);
    ++row;

    Combo1 = named(new QComboBox, "Combo1");
    Combo1->addItems(priceUnitCaptions());
    // Load selects the first entry, which prices the lot.
    Combo1->setCurrentIndex(-1);
    auto *unitLine = new QHBoxLayout;
    QLabel *cenaLabel = buddyLabel(QStringLiteral("&cena"), QString(), Combo1);
    unitLine->addStretch();
    unitLine->addWidget(cenaLabel);
    unitLine->addWidget(Combo1);
    grid->addLayout(unitLine, row, 0);
    grid->addWidget(txtcena, row, 1);
    grid->addWidget(label(QStringLiteral("zł")), row, 2);
    ++row;

    // The "22%" caption stays until applySettings replaces it with the rate from the settings.
    Check2 = named(new QCheckBox(QStringLiteral("+ 22% &VAT")), "Check2");
    Check2->setLayoutDirection(Qt::RightToLeft); // the caption stands left of the box
    grid->addWidget(Check2, row, 0, 1, 2, Qt::AlignRight);
    ++row;
    // An empty row at least 8 pixels high separates the price from the thickness group; row++
    // moves past it.
    grid->setRowMinimumHeight(row++, 8);

    addRow(QStringLiteral("gru&bość:"), txtgrub, label(QStringLiteral("mm")));
    addRow(QStringLiteral("gę&stość poz.:"), txtgęst, unitLabel(QStringLiteral("g/cm"), QStringLiteral("3")));
    addRow(QStringLiteral("&wolumen:"), txtwolum,
           unitLabel(QStringLiteral("cm"), QStringLiteral("3"), QStringLiteral("/g")));
    addRow(QStringLiteral("ilość &kartek:"), txtilkart, nullptr);
    addRow(QStringLiteral("grubość wk&ładu:"), txtgrubwkł, label(QStringLiteral("mm")));
    grid->setRowStretch(row, 1);
    return grid;
}

void frmpapiery::connectControls()
{
    for (int i = 0; i < seriesRows; ++i) {
        // clicked, not toggled: it also fires for the option already selected. It does not fire
        // when setChecked changes an option, nor for the option being unchecked.
        connect(lblformA[i], &QRadioButton::clicked, this, [this, i] {
            showReaction(m_quantities.chooseFormat({FormatSeries::A, i}));
        });
        connect(lblformB[i], &QRadioButton::clicked, this, [this, i] {
            showReaction(m_quantities.chooseFormat({FormatSeries::B, i}));
        });
    }
    connect(lblformW, &QRadioButton::clicked, this, [this] {
        // The index is ignored for the custom format.
        showReaction(m_quantities.chooseFormat({FormatSeries::Custom, 0}));
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool gross) {
        // The model loads its table first, because writeACaptions reads it; the captions follow,
        // and showReaction comes last.
        const Reaction reaction = m_quantities.setGrossA(gross);
        writeACaptions();
        showReaction(reaction);
    });

    // Only one option of each pair is connected. The pair is exclusive, so its toggled signal
    // fires with false when the other option is chosen, and that sets the other choice.
    connect(optma, &QRadioButton::toggled, this, [this](bool mass) {
        m_quantities.setOnFormatChange(mass ? OnFormatChange::Mass : OnFormatChange::Sheets);
    });
    connect(optparpap, &QRadioButton::toggled, this, [this](bool parameters) {
        m_quantities.setOnLeavesChange(parameters ? OnLeavesChange::PaperParameters
                                                  : OnLeavesChange::BlockThickness);
    });

    for (const auto &[field, control] : m_fields) {
        control->installEventFilter(this);
        // An init-capture: clang before 16 cannot capture a structured binding by name.
        connect(control, &QLineEdit::textChanged, this, [this, field = field](const QString &text) {
            // m_writing is set while showReaction copies texts back. Those changes have already
            // run in the model through write(), so passing them on again would run their reactions
            // twice.
            if (!m_writing)
                showReaction(m_quantities.setText(field, text));
        });
    }

    // The unit price, the unit and the VAT box change only the price, never the model.
    connect(txtcena, &QLineEdit::textChanged, this, &frmpapiery::reprice);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmpapiery::reprice);
    connect(Check2, &QCheckBox::toggled, this, &frmpapiery::reprice);
    // The filter on the price field serves only the double-click that opens the settings.
    txtcena->installEventFilter(this);
}

void frmpapiery::load()
{
    runLoadSteps(m_workspace, this, [this] {
        // The settings are read first, so the VAT rate is there before the combo change below
        // reprices.
        m_workspace.wczytajUstawienia();
        // Moving from -1 to 0 emits currentIndexChanged, which prices the lot.
        Combo1->setCurrentIndex(0);
        // An already unchecked box emits no toggled signal, so the A captions are written
        // explicitly next.
        Check1->setChecked(false);
        writeACaptions();
    });
}

void frmpapiery::applySettings(const Settings &settings)
{
    // Without a rate the caption stays as it is.
    if (settings.vatPapier)
        Check2->setText(QStringLiteral("+") + plainNumber(*settings.vatPapier, m_workspace.numbers()) +
                        QStringLiteral("% VAT"));
}

bool frmpapiery::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtcena && event->type() == QEvent::MouseButtonDblClick) {
        openSettings();
        // Returning true consumes the double-click, so the field itself does not handle it.
        return true;
    }
    // A text dropped into a field is typed there: the field takes the focus first, as a click
    // on it would, so that the change runs the field's reaction.
    const bool drop = event->type() == QEvent::Drop;
    const bool focusIn = event->type() == QEvent::FocusIn;
    // A field whose context menu is open is still being edited: a paste from the menu is typed.
    const bool focusOut = event->type() == QEvent::FocusOut &&
                          static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason;
    // Only the ten model fields are matched. The price field is watched but is not in m_fields, so
    // its focus events change no tag.
    if (drop || focusIn || focusOut) {
        for (const auto &[field, control] : m_fields) {
            if (control != watched)
                continue;
            if (drop)
                control->setFocus(Qt::MouseFocusReason);
            if (drop || focusIn)
                m_quantities.focusIn(field);
            else
                m_quantities.focusOut(field);
        }
    }
    // Every event except the price field's double-click goes on to the base filter and then to the
    // control.
    return QWidget::eventFilter(watched, event);
}

void frmpapiery::showReaction(const Reaction &reaction)
{
    m_writing = true;
    for (PaperField written : reaction.written) {
        for (const auto &[field, control] : m_fields) {
            if (field != written)
                continue;
            // Texts are taken from the model after the whole reaction, so a field written twice
            // shows its last text.
            control->setText(m_quantities.text(field));
            // A result wider than its field shows from its first digit: scrolled to its end it
            // would read as a smaller number.
            control->setCursorPosition(0);
        }
    }
    m_writing = false;
    // The price is recomputed after the copies, because reprice reads the sheet count and the mass
    // from the controls.
    if (reaction.reprice)
        reprice();
}

ShownPaper frmpapiery::shownPaper() const
{
    // The texts are returned as shown, unparsed, so a "-" or an empty field reaches the reader
    // unchanged.
    return {txtgram->text(), txtgrub->text()};
}

void frmpapiery::writeACaptions()
{
    // Only the A captions depend on the gross option; the B captions are set once while building.
    for (int i = 0; i < seriesRows; ++i)
        lblformA[i]->setText(m_quantities.sheets().captionA(i));
}

void frmpapiery::reprice()
{
    // The sheet count and mass are read from the controls, which after showReaction hold the
    // model's texts.
    const PriceInput input{txtcena->text(),     priceUnitAt(Combo1->currentIndex()),
                           Check2->isChecked(), m_workspace.settings().vatPapier,
                           txtilość->text(),    txtmasa->text()};
    lblcena->setText(obliczCene(input, m_workspace.numbers()));
}

void frmpapiery::openSettings()
{
    // The settings window may change the paper VAT rate; the price takes it up at once.
    if (m_workspace.showSettingsWindow(this))
        reprice();
}

} // namespace tiskal
