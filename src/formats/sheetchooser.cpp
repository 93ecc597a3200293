/*
 * Builds the "&Formaty papieru" frame and turns what happens to its controls into signals. The 18
 * series options and the custom option share one exclusive button group, so selecting any one
 * unselects the rest. Each series option's click reports its series and row, the custom boxes
 * report edits and focus, and the margin boxes report edits only. The other methods read or set
 * the controls without deciding anything: the selection, the gross-A switch, the custom texts and
 * the blue caption of the chosen option.
 */
#include "formats/sheetchooser.h"

#include "formats/formatswidgets.h"
#include "shell/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tiskal {

namespace {

// The caption colour of the chosen option; resetCaptionColours puts every option back to the
// palette's window-text colour.
const QColor selectedCaption(0, 0, 255);

// Custom and margin boxes take four characters.
constexpr int boxCharacters = 4;

// All four custom and margin boxes are built here, so they share one character count and one fixed
// width.
QLineEdit *numberBox(const QString &text, const QString &name)
{
    QLineEdit *box = entryField(name, boxCharacters, text);
    box->setFixedWidth(twips(600));
    return box;
}

} // namespace

SheetChooser::SheetChooser(QWidget *parent)
    : QGroupBox(QStringLiteral("&Formaty papieru"), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    m_options = new QButtonGroup(this);

    auto *columns = new QGridLayout;
    columns->setHorizontalSpacing(twips(120));
    columns->setVerticalSpacing(0);
    // The first captions come from a default SheetSeries; writeACaptions later rewrites the A ones
    // from another table.
    const SheetSeries series;
    // Row i holds A i in column 0 and B i in column 1, and both join m_options so that all options
    // exclude each other.
    for (int i = 0; i < seriesRows; ++i) {
        lblformA.at(i) = named(new SeriesOption(series.captionA(i)), QStringLiteral("lblformA_%1").arg(i));
        lblformB.at(i) = named(new SeriesOption(series.captionB(i)), QStringLiteral("lblformB_%1").arg(i));
        columns->addWidget(lblformA.at(i), i, 0);
        columns->addWidget(lblformB.at(i), i, 1);
        m_options->addButton(lblformA.at(i));
        m_options->addButton(lblformB.at(i));
    }

    // The switch stays out of the button group, so checking it never changes which sheet option is
    // selected.
    Check1 = named(new QCheckBox(QStringLiteral("szereg A brutto")), QStringLiteral("Check1"));

    lblformW = named(new QRadioButton(QStringLiteral("&własny format papieru:")), QStringLiteral("lblformW"));
    // The custom option joins the same group, making the 19 options the header counts.
    m_options->addButton(lblformW);
    // The custom boxes start at 210 × 297 and the margin boxes at 0.
    txtwłsz = numberBox(QStringLiteral("210"), QStringLiteral("txtwłsz"));
    Label9 = label(QStringLiteral("×"), QStringLiteral("Label9"));
    txtwłws = numberBox(QStringLiteral("297"), QStringLiteral("txtwłws"));
    auto *custom = new QHBoxLayout;
    custom->addWidget(lblformW);
    custom->addStretch();
    custom->addWidget(txtwłsz);
    custom->addWidget(Label9);
    custom->addWidget(txtwłws);

    Image1 = named(new ArrowPicture(Qt::Horizontal), QStringLiteral("Image1"));
    txtmargws = numberBox(QStringLiteral("0"), QStringLiteral("txtmargws"));
    Image2 = named(new ArrowPicture(Qt::Vertical), QStringLiteral("Image2"));
    txtmargsz = numberBox(QStringLiteral("0"), QStringLiteral("txtmargsz"));
    Label12 = buddyLabel(QStringLiteral("&marginesy:"), QStringLiteral("Label12"), txtmargws);
    auto *margins = new QHBoxLayout;
    margins->addWidget(Label12);
    margins->addStretch();
    margins->addWidget(Image1);
    margins->addWidget(txtmargws);
    margins->addSpacing(twips(120));
    margins->addWidget(Image2);
    margins->addWidget(txtmargsz);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(Check1);
    layout->addLayout(custom);
    layout->addLayout(margins);
    layout->addStretch();

    // clicked fires only on a user click or click(), not on setChecked, so selectSeries and
    // selectCustom report nothing.
    for (int i = 0; i < seriesRows; ++i) {
        connect(lblformA.at(i), &QRadioButton::clicked, this,
                [this, i] { Q_EMIT seriesClicked(SheetSeriesName::A, i); });
        connect(lblformB.at(i), &QRadioButton::clicked, this,
                [this, i] { Q_EMIT seriesClicked(SheetSeriesName::B, i); });
    }
    connect(lblformW, &QRadioButton::clicked, this, &SheetChooser::customClicked);
    // Each custom box is watched for focus by eventFilter; textChanged also fires on setText, so
    // setCustomTexts reports one edit per box.
    for (QLineEdit *box : {txtwłsz, txtwłws}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &SheetChooser::customEdited);
    }
    connect(Check1, &QCheckBox::clicked, this, &SheetChooser::grossAClicked);
    // Both margin boxes report the same signal, with no word of which one changed.
    for (QLineEdit *box : {txtmargsz, txtmargws})
        connect(box, &QLineEdit::textChanged, this, &SheetChooser::marginsEdited);
}

bool SheetChooser::eventFilter(QObject *watched, QEvent *event)
{
    // Focus is reported and the event is still passed on to the base filter.
    if (event->type() == QEvent::FocusIn && (watched == txtwłsz || watched == txtwłws))
        Q_EMIT customFocused();
    return QGroupBox::eventFilter(watched, event);
}

void SheetChooser::writeACaptions(const SheetSeries &series)
{
    for (int i = 0; i < seriesRows; ++i)
        lblformA.at(i)->setText(series.captionA(i));
}

std::optional<int> SheetChooser::selectedA() const
{
    // Only the A column is scanned, so a selected B or custom option gives no value.
    for (int i = 0; i < seriesRows; ++i) {
        if (lblformA.at(i)->isChecked())
            return i;
    }
    return std::nullopt;
}

bool SheetChooser::customSelected() const
{
    return lblformW->isChecked();
}

bool SheetChooser::grossA() const
{
    return Check1->isChecked();
}

void SheetChooser::setGrossA(bool gross)
{
    Check1->setChecked(gross);
}

QString SheetChooser::customFirst() const
{
    return txtwłsz->text();
}

QString SheetChooser::customSecond() const
{
    return txtwłws->text();
}

void SheetChooser::setCustomTexts(const QString &first, const QString &second)
{
    txtwłsz->setText(first);
    txtwłws->setText(second);
}

QString SheetChooser::marginShort() const
{
    return txtmargsz->text();
}

QString SheetChooser::marginLong() const
{
    return txtmargws->text();
}

QRadioButton *SheetChooser::option(SheetSeriesName series, int index) const
{
    // at() on std::array throws std::out_of_range for an index outside 0 to seriesRows - 1.
    return series == SheetSeriesName::A ? lblformA.at(index) : lblformB.at(index);
}

void SheetChooser::clickSeries(SheetSeriesName series, int index)
{
    // click() emits clicked, so this takes the same seriesClicked path as a user's click.
    option(series, index)->click();
}

void SheetChooser::selectSeries(SheetSeriesName series, int index)
{
    option(series, index)->setChecked(true);
}

void SheetChooser::selectCustom()
{
    lblformW->setChecked(true);
}

void SheetChooser::resetCaptionColours()
{
    // The colour is read from the frame's palette each call; every button in the group, the custom
    // option included, gets it.
    const QColor windowText = palette().color(QPalette::WindowText);
    for (QAbstractButton *option : m_options->buttons())
        setTextColour(option, windowText);
}

void SheetChooser::markSeries(SheetSeriesName series, int index)
{
    setTextColour(option(series, index), selectedCaption);
}

void SheetChooser::markCustom()
{
    setTextColour(lblformW, selectedCaption);
}

void SheetChooser::deselectAll()
{
    // An exclusive group keeps one option selected; it lets go only while not exclusive.
    m_options->setExclusive(false);
    for (QAbstractButton *option : m_options->buttons())
        option->setChecked(false);
    // Exclusivity comes back at once, so the next selection again unselects the rest; until then
    // no option is checked.
    m_options->setExclusive(true);
}

} // namespace tiskal
