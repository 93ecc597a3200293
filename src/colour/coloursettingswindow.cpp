/*
 * Builds the "±" dialog, which edits a copy of the window's colour settings. The constructor
 * builds the controls and then fills them from colourDialogTexts of that copy. OK runs confirm:
 * the dialog's texts go through readColourDialog against m_settings, and storeChecked writes the
 * result into the INI file. Only after both succeed are m_settings replaced and the dialog
 * accepted, so the caller can read settings() after exec() returns Accepted.
 */
#include "colour/coloursettingswindow.h"

#include "shell/controls.h"
#include "shell/dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tiskal {

namespace {

constexpr int toleranceChars = 5;

// entryField receives a width of five characters; the fixed width of 700 twips then sets the shown
// size.
QLineEdit *toleranceField(const QString &name)
{
    QLineEdit *field = entryField(name, toleranceChars);
    field->setFixedWidth(twips(700));
    return field;
}

} // namespace

frmtolbarwy::frmtolbarwy(const ColourSettings &settings, const NumberFormat &format, Dialogs &dialogs,
                         QString iniPath, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_format(format)
    , m_dialogs(dialogs)
    , m_iniPath(std::move(iniPath))
{
    setObjectName(QStringLiteral("frmtolbarwy"));
    setWindowTitle(QStringLiteral("Tiskal - tolerancje barwy"));
    setModal(true);
    createControls();
    // Filling must follow createControls, because fill writes into the fields it creates.
    fill(colourDialogTexts(settings, format));
}

void frmtolbarwy::createControls()
{
    optdE00 = named(new QRadioButton(QStringLiteral("ΔE00")), QStringLiteral("optdE00"));
    optdE94 = named(new QRadioButton(QStringLiteral("ΔE94")), QStringLiteral("optdE94"));
    optdE76 = named(new QRadioButton(QStringLiteral("ΔE76")), QStringLiteral("optdE76"));
    auto *formula = named(new QGroupBox(QStringLiteral("&Wzór różnicy")), QStringLiteral("fraWzor"));
    auto *options = new QHBoxLayout(formula);
    // The three radio buttons share the group box as parent once laid out, so Qt lets only one of
    // them be checked.
    for (QRadioButton *option : {optdE00, optdE94, optdE76})
        options->addWidget(option);
    options->addStretch();

    txttolpapier = toleranceField(QStringLiteral("txttolpapier"));
    txttolCMY = toleranceField(QStringLiteral("txttolCMY"));
    txttolK = toleranceField(QStringLiteral("txttolK"));
    txttolRGB = toleranceField(QStringLiteral("txttolRGB"));
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("papier:"), txttolpapier);
    fields->addRow(QStringLiteral("Cyan, Magenta, Yellow:"), txttolCMY);
    fields->addRow(QStringLiteral("Black:"), txttolK);
    fields->addRow(QStringLiteral("nadruki R, G, B:"), txttolRGB);

    QHBoxLayout *buttons = okCancelRow(this, cmdOK, cmdAnuluj);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(formula);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmtolbarwy::confirm);
}

void frmtolbarwy::fill(const ColourDialogTexts &texts)
{
    // Only the matching button is checked; the other two are cleared by the group's exclusivity.
    switch (texts.formula) {
    case DeltaEFormula::DE94:
        optdE94->setChecked(true);
        break;
    case DeltaEFormula::DE76:
        optdE76->setChecked(true);
        break;
    case DeltaEFormula::DE00:
        optdE00->setChecked(true);
        break;
    }
    txttolpapier->setText(texts.paper);
    txttolCMY->setText(texts.chromatic);
    txttolK->setText(texts.black);
    txttolRGB->setText(texts.overprint);
}

ColourDialogTexts frmtolbarwy::texts() const
{
    ColourDialogTexts texts;
    // When no button is checked, DE00 is assumed, the same default the settings use.
    texts.formula = optdE94->isChecked()   ? DeltaEFormula::DE94
                    : optdE76->isChecked() ? DeltaEFormula::DE76
                                           : DeltaEFormula::DE00;
    texts.paper = txttolpapier->text();
    texts.chromatic = txttolCMY->text();
    texts.black = txttolK->text();
    texts.overprint = txttolRGB->text();
    return texts;
}

void frmtolbarwy::confirm()
{
    // storeChecked receives the parsed result and the writer. An empty return leaves the dialog
    // open with m_settings as before, whether the texts were refused or the file write failed.
    const std::optional<ColourSettings> stored = storeChecked(
        m_dialogs, this, readColourDialog(texts(), m_settings, m_format),
        [this](const ColourSettings &settings) { return writeColourSettings(m_iniPath, settings); });
    if (!stored)
        return;
    m_settings = *stored;
    accept();
}

} // namespace tiskal
