/*
 * Lets the user edit the tone settings of a parent window. The constructor builds the controls
 * first and then fills them from the given settings, turned into texts in the given number format.
 * On OK the raw texts are read back, checked and written to the settings file. Only when that
 * succeeds does the dialog keep the new settings and close; otherwise it stays open with the old
 * settings still held.
 */
#include "tone/tonesettingswindow.h"

#include "shell/controls.h"
#include "shell/dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tiskal {

namespace {

// Passed as entryField's second argument for the n field, where the target fields pass 0.
constexpr int yuleNChars = 4;

QLineEdit *targetField(const QString &name)
{
    QLineEdit *field = entryField(name, 0);
    // All eight target, tolerance and spread fields share this fixed width.
    field->setFixedWidth(twips(700));
    return field;
}

} // namespace

frmcele::frmcele(const ToneSettings &settings, const std::array<QString, 2> &headings,
                 const NumberFormat &format, Dialogs &dialogs, QString iniPath, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_format(format)
    , m_dialogs(dialogs)
    , m_iniPath(std::move(iniPath))
{
    setObjectName(QStringLiteral("frmcele"));
    setWindowTitle(QStringLiteral("Tiskal - przyrost wartości tonalnych"));
    setModal(true);
    createControls(headings);
    // fill() dereferences the control pointers, which stay null until createControls() has run, so
    // this order is required.
    fill(toneDialogTexts(settings, format));
}

void frmcele::createControls(const std::array<QString, 2> &headings)
{
    optMurray = named(new QRadioButton(QStringLiteral("Murray-Davies")), QStringLiteral("optMurray"));
    optYule = named(new QRadioButton(QStringLiteral("Yule-Nielsen, n =")), QStringLiteral("optYule"));
    txtYuleN = entryField(QStringLiteral("txtYuleN"), yuleNChars);
    txtYuleN->setFixedWidth(twips(600));
    auto *formula = named(new QGroupBox(QStringLiteral("&Wzór")), QStringLiteral("fraWzor"));
    auto *formulaRows = new QVBoxLayout(formula);
    formulaRows->addWidget(optMurray);
    auto *yuleRow = new QHBoxLayout;
    yuleRow->addWidget(optYule);
    yuleRow->addWidget(txtYuleN);
    yuleRow->addStretch();
    formulaRows->addLayout(yuleRow);

    chkPapier = named(new QCheckBox(QStringLiteral("odejmuj gęstość &papieru")), QStringLiteral("chkPapier"));
    chkCele =
        named(new QCheckBox(QStringLiteral("&porównuj z wartościami docelowymi")), QStringLiteral("chkCele"));

    txtCel1CMY = targetField(QStringLiteral("txtCel1CMY"));
    txtCel2CMY = targetField(QStringLiteral("txtCel2CMY"));
    txtCel1K = targetField(QStringLiteral("txtCel1K"));
    txtCel2K = targetField(QStringLiteral("txtCel2K"));
    txtTol1 = targetField(QStringLiteral("txtTol1"));
    txtTol2 = targetField(QStringLiteral("txtTol2"));
    txtRozrzut1 = targetField(QStringLiteral("txtRozrzut1"));
    txtRozrzut2 = targetField(QStringLiteral("txtRozrzut2"));
    auto *targets = new QGridLayout;
    // Headings go in row 0, columns 1 and 2; column 0 is left for the row captions.
    for (int patch = 0; patch < 2; ++patch) {
        QLabel *heading = label(headings[std::size_t(patch)],
                                patch == 0 ? QStringLiteral("lblPole1") : QStringLiteral("lblPole2"));
        heading->setAlignment(Qt::AlignCenter);
        targets->addWidget(heading, 0, patch + 1);
    }
    const std::array<std::tuple<QString, QLineEdit *, QLineEdit *>, 4> rows = {{
        {QStringLiteral("cel CMY:"), txtCel1CMY, txtCel2CMY},
        {QStringLiteral("cel Black:"), txtCel1K, txtCel2K},
        {QStringLiteral("tolerancja ±:"), txtTol1, txtTol2},
        {QStringLiteral("rozrzut CMY do:"), txtRozrzut1, txtRozrzut2},
    }};
    // Rows 1 to 4 put the first patch's field in column 1 and the second patch's in column 2,
    // under their headings.
    for (int r = 0; r < int(rows.size()); ++r) {
        const auto &[caption, first, second] = rows[std::size_t(r)];
        targets->addWidget(new QLabel(caption), r + 1, 0);
        targets->addWidget(first, r + 1, 1);
        targets->addWidget(second, r + 1, 2);
    }
    // Extra width goes to the empty fourth column, so the fixed-width fields stay next to their
    // captions.
    targets->setColumnStretch(3, 1);

    // The connect at the end of this method relies on this call having set cmdOK.
    QHBoxLayout *buttons = okCancelRow(this, cmdOK, cmdAnuluj);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(formula);
    layout->addWidget(chkPapier);
    layout->addWidget(chkCele);
    layout->addLayout(targets);
    layout->addLayout(buttons);
    // The dialog takes the layout's size hint as its fixed size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmcele::confirm);
}

// Exactly one of the two radio buttons ends up checked. The n text is filled even under
// Murray-Davies, so a switch to Yule-Nielsen shows the stored factor.
void frmcele::fill(const ToneDialogTexts &texts)
{
    (texts.yuleNielsen ? optYule : optMurray)->setChecked(true);
    txtYuleN->setText(texts.n);
    chkPapier->setChecked(texts.paperWhite);
    chkCele->setChecked(texts.compare);
    txtCel1CMY->setText(texts.cmy[0]);
    txtCel2CMY->setText(texts.cmy[1]);
    txtCel1K->setText(texts.black[0]);
    txtCel2K->setText(texts.black[1]);
    txtTol1->setText(texts.tolerance[0]);
    txtTol2->setText(texts.tolerance[1]);
    txtRozrzut1->setText(texts.spread[0]);
    txtRozrzut2->setText(texts.spread[1]);
}

// Hands back the texts exactly as typed, the inverse of fill(). Parsing happens only in confirm(),
// through readToneDialog() with m_format.
ToneDialogTexts frmcele::texts() const
{
    ToneDialogTexts texts;
    texts.yuleNielsen = optYule->isChecked();
    texts.n = txtYuleN->text();
    texts.paperWhite = chkPapier->isChecked();
    texts.compare = chkCele->isChecked();
    texts.cmy = {txtCel1CMY->text(), txtCel2CMY->text()};
    texts.black = {txtCel1K->text(), txtCel2K->text()};
    texts.tolerance = {txtTol1->text(), txtTol2->text()};
    texts.spread = {txtRozrzut1->text(), txtRozrzut2->text()};
    return texts;
}

void frmcele::confirm()
{
    // The lambda runs only on texts that passed the check. An empty result means the texts were
    // refused or the file write failed.
    const std::optional<ToneSettings> stored =
        storeChecked(m_dialogs, this, readToneDialog(texts(), m_format),
                     [this](const ToneSettings &settings) { return writeToneSettings(m_iniPath, settings); });
    // Returning here keeps the dialog open and m_settings unchanged.
    if (!stored)
        return;
    // Assigned before accept(), so a caller that reads settings() after exec() returns Accepted
    // gets the stored values.
    m_settings = *stored;
    accept();
}

} // namespace tiskal
