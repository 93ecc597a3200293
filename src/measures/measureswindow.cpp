/*
 * Builds the measures window's two tabs and wires each control to one of three recomputations:
 * convert() for the seven converter fields, obliczSkan() for the scan fields, and selectCmyk() on
 * a change of tab. Key releases reach convert() and obliczSkan() through EventHook filters, so
 * text the window writes itself starts no further conversion. The combo box, radio buttons, check
 * box and price text call obliczSkan() through their signals. The workspace hands in settings
 * through applySettings(), which updates the VAT caption, scan price and price unit and then
 * recomputes. The arithmetic itself sits in conversion.cpp and scan.cpp.
 */
#include "measures/measureswindow.h"

#include "measures/conversion.h"
#include "measures/scan.h"
#include "shell/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace tiskal {

namespace {

// The two backgrounds a length field switches between, chosen by the Background that przelicz()
// returns.
const QColor lengthWhite(255, 255, 255);
const QColor lengthRed(255, 0, 0);
// "Bład" without its accents is the program's established failure text, kept as users know it.
const QString loadFailurePrefix = QStringLiteral("Bład ljed");
const QString loadFailureTitle = QStringLiteral("Oj");

// Runs an action whenever an event of one type reaches a control; the control then handles
// the event as usual.
class EventHook : public QObject
{
public:
    // Parented to the control, so the hook is destroyed with it and needs no owner of its own.
    EventHook(QWidget *control, QEvent::Type type, std::function<void()> action)
        : QObject(control)
        , m_type(type)
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_action();
        // Returning false passes the event on, so the control still handles it; for KeyRelease the
        // key press has already changed the text that the action reads.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

// The measures window's fields take any number of characters.
QLineEdit *measureField(const QString &name, const QString &text)
{
    QLineEdit *field = entryField(name, 0, text);
    field->setFixedWidth(twips(1800));
    return field;
}

QFrame *separatorLine()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A tab page that shows the window's grey rather than the lighter pane of the tab control.
QWidget *tabPage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    return page;
}

// Starts with noValue until the first computation; the font is bolded and scaled by enlargement,
// 1.25 for the file size and 1.0 for the price.
QLabel *resultLabel(const QString &name, qreal enlargement)
{
    auto *label = named(new QLabel(noValue), name);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * enlargement);
    label->setFont(font);
    return label;
}

} // namespace

// The layout's fixed size constraint keeps the window at the size of its contents.
// connectControls() runs last because it needs every control of both tabs to exist.
frmjedn::frmjedn(Workspace &workspace, QWidget *parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmjedn"));
    setWindowTitle(QStringLiteral("Tiskal - Miary"));
    setFixedWindowFlags(this);
    setWindowBackground(this, windowGrey);

    tabjedn = named(new QTabWidget, QStringLiteral("tabjedn"));
    // The blanks around the first tab's caption are the program's own; they widen the tab.
    tabjedn->addTab(createUnitsTab(), QStringLiteral(" j&ednostki "));
    tabjedn->addTab(createScanTab(), QStringLiteral("r&ozmiar pliku"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabjedn);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connectControls();
}

QWidget *frmjedn::createUnitsTab()
{
    QWidget *page = tabPage();
    auto *grid = new QGridLayout(page);
    txtmm = measureField(QStringLiteral("txtmm"), QStringLiteral("0"));
    txtcm = measureField(QStringLiteral("txtcm"), QStringLiteral("0"));
    txtcale = measureField(QStringLiteral("txtcale"), QStringLiteral("0"));
    txtpunkty = measureField(QStringLiteral("txtpunkty"), QStringLiteral("0"));
    txtlcm = measureField(QStringLiteral("txtlcm"), QStringLiteral("0"));
    txtlcal = measureField(QStringLiteral("txtlcal"), QStringLiteral("0"));
    txtstała = measureField(QStringLiteral("txtstała"), QStringLiteral("0"));
    // Set white at the start, so each later background change in convert() switches between two
    // known colours.
    for (QLineEdit *length : {txtmm, txtcm, txtcale, txtpunkty})
        setBackgroundColour(length, lengthWhite);

    const std::array<std::pair<QString, QLineEdit *>, 4> lengths = {{
        {QStringLiteral("&mm:"), txtmm},
        {QStringLiteral("&cm:"), txtcm},
        {QStringLiteral("c&ale:"), txtcale},
        {QStringLiteral("&punkty:"), txtpunkty},
    }};
    const std::array<std::pair<QString, QLineEdit *>, 3> rulings = {{
        {QStringLiteral("&linii/cm:"), txtlcm},
        {QStringLiteral("l&inii/cal:"), txtlcal},
        {QStringLiteral("&stała w mm:"), txtstała},
    }};
    int row = 0;
    for (const auto &[text, edit] : lengths) {
        // The label's name is "lbl" plus the field's name without its first three characters, so
        // txtmm gets lblmm.
        grid->addWidget(buddyLabel(text, QStringLiteral("lbl") + edit->objectName().mid(3), edit), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // The separator spans both columns and divides the four lengths from the three rulings.
    grid->addWidget(separatorLine(), row++, 0, 1, 2);
    for (const auto &[text, edit] : rulings) {
        grid->addWidget(buddyLabel(text, QStringLiteral("lbl") + edit->objectName().mid(3), edit), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // The stretch row below the last field keeps the rows packed at the top of the page.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *frmjedn::createScanTab()
{
    QWidget *page = tabPage();
    auto *grid = new QGridLayout(page);
    txtSzer = measureField(QStringLiteral("txtSzer"), QStringLiteral("0"));
    txtWys = measureField(QStringLiteral("txtWys"), QStringLiteral("0"));
    txtRozd = measureField(QStringLiteral("txtRozd"), QStringLiteral("300"));
    const std::array<std::tuple<QString, QLineEdit *, QString>, 3> sizes = {{
        {QStringLiteral("&szerokość:"), txtSzer, QStringLiteral("mm")},
        {QStringLiteral("&wysokość:"), txtWys, QStringLiteral("mm")},
        {QStringLiteral("&rozdzielczość:"), txtRozd, QStringLiteral("ppi")},
    }};
    int row = 0;
    for (const auto &[text, edit, unit] : sizes) {
        const QString suffix = edit->objectName().mid(3);
        grid->addWidget(buddyLabel(text, QStringLiteral("lbl") + suffix, edit), row, 0);
        grid->addWidget(edit, row, 1);
        // The unit label is named the same way, so txtSzer gets lblJednSzer.
        grid->addWidget(label(unit, QStringLiteral("lblJedn") + suffix), row++, 2);
    }

    cboBit = named(new QComboBox, QStringLiteral("cboBit"));
    // Each entry carries its bits as item data, but obliczSkan() reads the entry's text and maps
    // it through bitsPerPixel(); "Kreska" and "1 bit/pixel" both give 1.
    for (const ScanType &type : scanTypes())
        cboBit->addItem(type.text, type.bits);
    grid->addWidget(buddyLabel(QStringLiteral("&typ:"), QStringLiteral("lblBit"), cboBit), row, 0);
    grid->addWidget(cboBit, row++, 1, 1, 2);

    lblWlkPl = resultLabel(QStringLiteral("lblWlkPl"), 1.25);
    grid->addWidget(label(QStringLiteral("wielkość pliku:"), QStringLiteral("lblWielkosc")), row, 0);
    grid->addWidget(lblWlkPl, row++, 1, 1, 2);
    grid->addWidget(separatorLine(), row++, 0, 1, 3);

    optMb = named(new QRadioButton(QStringLiteral("1Mb")), QStringLiteral("optMb"));
    optMm = named(new QRadioButton(QStringLiteral("1cm")), QStringLiteral("optMm"));
    // The button group makes the two buttons exclusive, with megabytes as the unit until the
    // settings choose otherwise.
    optMb->setChecked(true);
    auto *units = new QButtonGroup(page);
    units->addButton(optMb);
    units->addButton(optMm);
    auto *unitRow = new QHBoxLayout;
    unitRow->addWidget(optMb);
    unitRow->addLayout(withExponent(optMm, label(QStringLiteral("2"), QStringLiteral("lblKwadrat"))));
    unitRow->addStretch();
    // The caption is the buddy of the megabyte button, so its mnemonic selects that button.
    grid->addWidget(buddyLabel(QStringLiteral("&cena za"), QStringLiteral("lblCenaZa"), optMb), row, 0);
    grid->addLayout(unitRow, row++, 1, 1, 2);

    // The design price stays until the settings replace it; written in the user's number format
    // so that it is read back as a price under any locale.
    txtCena = measureField(QStringLiteral("txtCena"),
                           formatPattern(*Settings::defaults().cenaSkanu, u"0.00", m_workspace.numbers()));
    grid->addWidget(txtCena, row, 1);
    grid->addWidget(label(QStringLiteral("zł"), QStringLiteral("lblJednCena")), row++, 2);

    chkvat = named(new QCheckBox(QStringLiteral("+ 22% &VAT")), QStringLiteral("chkvat"));
    grid->addWidget(chkvat, row++, 1, 1, 2);

    // The file size and the price are both written from one ScanResult in obliczSkan().
    lblCena = resultLabel(QStringLiteral("lblCena"), 1.0);
    grid->addWidget(label(QStringLiteral("cena za skan:"), QStringLiteral("lblCenaSkan")), row, 0);
    grid->addWidget(lblCena, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
    return page;
}

void frmjedn::connectControls()
{
    // A conversion runs on every key release, also one that left the text as it was; text
    // that the program writes (or a mouse paste) converts nothing by itself.
    for (ConverterField edited :
         {ConverterField::Mm, ConverterField::Cm, ConverterField::Cale, ConverterField::Punkty,
          ConverterField::Lcm, ConverterField::Lcal, ConverterField::Stala})
        new EventHook(field(edited), QEvent::KeyRelease, [this, edited] { convert(edited); });
    for (QLineEdit *size : {txtSzer, txtWys, txtRozd})
        new EventHook(size, QEvent::KeyRelease, [this] { obliczSkan(); });
    // A double click on the price opens the settings window instead of converting anything.
    new EventHook(txtCena, QEvent::MouseButtonDblClick, [this] { editSettings(); });

    // textChanged also fires for text that applySettings() writes, so a new scan price recomputes
    // without a key release.
    connect(txtCena, &QLineEdit::textChanged, this, &frmjedn::obliczSkan);
    connect(cboBit, &QComboBox::currentIndexChanged, this, &frmjedn::obliczSkan);
    for (QRadioButton *unit : {optMb, optMm}) {
        // Switching the unit toggles both buttons; only the one that becomes selected recomputes,
        // so each switch computes once.
        connect(unit, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                obliczSkan();
        });
    }
    connect(chkvat, &QCheckBox::toggled, this, &frmjedn::obliczSkan);
    // Each change of tab goes through selectCmyk(), which resets the scan type.
    connect(tabjedn, &QTabWidget::currentChanged, this, &frmjedn::selectCmyk);
}

void frmjedn::load()
{
    // runCreationSteps() receives the failure title and text prefix; the settings are read before
    // selectCmyk() computes the scan tab for the first time.
    m_workspace.runCreationSteps(this, loadFailureTitle, loadFailurePrefix, [this] {
        m_workspace.wczytajUstawienia();
        selectCmyk();
    });
}

void frmjedn::applySettings(const Settings &settings)
{
    const NumberFormat &numbers = m_workspace.numbers();
    if (settings.vatNaswietl)
        chkvat->setText(u'+' + plainNumber(*settings.vatNaswietl, numbers) + QStringLiteral("% VAT"));
    if (settings.cenaSkanu)
        txtCena->setText(plainNumber(*settings.cenaSkanu, numbers));
    // A stored unit of 1 selects megabytes; any other value selects square centimetres. setChecked
    // fires toggled, which recomputes as well.
    if (settings.jednCeny)
        (*settings.jednCeny == 1 ? optMb : optMm)->setChecked(true);
    // A new VAT rate changes the gross price even when the price text and unit stay as they
    // were, which would recompute nothing by themselves.
    obliczSkan();
}

// Maps a converter field to its edit; only a value outside the enum gives nullptr.
QLineEdit *frmjedn::field(ConverterField which) const
{
    switch (which) {
    case ConverterField::Mm:
        return txtmm;
    case ConverterField::Cm:
        return txtcm;
    case ConverterField::Cale:
        return txtcale;
    case ConverterField::Punkty:
        return txtpunkty;
    case ConverterField::Lcm:
        return txtlcm;
    case ConverterField::Lcal:
        return txtlcal;
    case ConverterField::Stala:
        return txtstała;
    }
    return nullptr;
}

void frmjedn::convert(ConverterField edited)
{
    const Conversion conversion = przelicz(edited, field(edited)->text(), m_workspace.numbers());
    for (const WrittenText &written : conversion.texts)
        field(written.field)->setText(written.text);
    // Backgrounds arrive only after a length edit; a ruling edit leaves the length colours as they
    // were.
    for (const FieldBackground &background : conversion.backgrounds)
        setBackgroundColour(field(background.field),
                            background.background == Background::Red ? lengthRed : lengthWhite);
}

void frmjedn::obliczSkan()
{
    // The VAT rate comes from the workspace settings and may be unset; with the VAT box checked,
    // obliczSkan() in scan.cpp then writes noValue as the price.
    const ScanInput input{
        txtSzer->text(),     txtWys->text(),
        txtRozd->text(),     cboBit->currentText(),
        txtCena->text(),     optMm->isChecked() ? ScanPriceUnit::SquareCentimetre : ScanPriceUnit::Megabyte,
        chkvat->isChecked(), m_workspace.settings().vatNaswietl,
    };
    const ScanResult result = tiskal::obliczSkan(input, m_workspace.numbers());
    lblWlkPl->setText(result.lblWlkPl);
    lblCena->setText(result.lblCena);
}

// Every turn to another tab sets the type back to "CMYK" and recomputes, also when it was
// "CMYK" already.
void frmjedn::selectCmyk()
{
    {
        // The blocker keeps currentIndexChanged from recomputing, so the explicit call below runs
        // exactly once, also when the index was cmykEntry already.
        const QSignalBlocker quiet(cboBit);
        cboBit->setCurrentIndex(cmykEntry);
    }
    obliczSkan();
}

void frmjedn::editSettings()
{
    // Recomputes only when showSettingsWindow() returns true.
    if (m_workspace.showSettingsWindow(this))
        obliczSkan();
}

} // namespace tiskal
