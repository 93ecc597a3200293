#include "shell/controls.h"

#include "shell/settings.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace tiskal {

namespace {

// The most characters of an entry that a drop-down list widens for.
constexpr qsizetype listWidthLimit = 40;

class SelectAllFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // The mouse press that gave the focus places the cursor after this event; the
            // selection is made once that press has been handled.
            QPointer<QLineEdit> field = qobject_cast<QLineEdit *>(watched);
            QTimer::singleShot(0, field, [field] {
                if (field && field->hasFocus())
                    field->selectAll();
            });
        }
        return false;
    }
};

// Refuses an edit only when it makes the text longer than both the limit and the text before
// the edit, so a longer text written by the program can still be shortened. The field already
// holds the edited text while it is validated, so the length before is kept from textChanged.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit *field, int maxChars)
        : QValidator(field)
        , m_maxChars(maxChars)
        , m_lengthBefore(field->text().size())
    {
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_lengthBefore = text.size(); });
    }

    State validate(QString &input, int &) const override
    {
        const bool grows = input.size() > m_lengthBefore;
        return input.size() > m_maxChars && grows ? Invalid : Acceptable;
    }

private:
    int m_maxChars;
    qsizetype m_lengthBefore;
};

} // namespace

QLabel *label(const QString &caption, const QString &name, const QColor &colour)
{
    auto *label = named(new QLabel(caption), name);
    if (colour.isValid())
        setTextColour(label, colour);
    return label;
}

QLabel *buddyLabel(const QString &caption, const QString &name, QWidget *buddy)
{
    QLabel *result = label(caption, name);
    result->setBuddy(buddy);
    return result;
}

QHBoxLayout *okCancelRow(QDialog *dialog, QPushButton *&cmdOK, QPushButton *&cmdAnuluj)
{
    cmdOK = named(new QPushButton(QStringLiteral("&OK")), QStringLiteral("cmdOK"));
    cmdAnuluj = named(new QPushButton(QStringLiteral("&Anuluj")), QStringLiteral("cmdAnuluj"));
    cmdOK->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdOK);
    row->addWidget(cmdAnuluj);
    QObject::connect(cmdAnuluj, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

QPushButton *button(const QString &caption, const QString &name)
{
    auto *button = named(new QPushButton(caption), name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *entryField(const QString &name, int maxChars, const QString &text)
{
    auto *field = named(new QLineEdit(text), name);
    if (maxChars > 0)
        limitTyping(field, maxChars);
    selectAllOnFocus(field);
    return field;
}

void selectAllOnFocus(QLineEdit *field)
{
    field->installEventFilter(new SelectAllFilter(field));
}

void limitTyping(QLineEdit *field, int maxChars)
{
    field->setValidator(new TypingLimit(field, maxChars));
}

void wypelnijListe(QComboBox *list, const QString &listText)
{
    const QStringList entries = splitListText(listText);
    // The entries go in as one list, not one insertion each, so a list of a million entries
    // fills at once.
    auto *model = qobject_cast<QStringListModel *>(list->model());
    if (!model) {
        model = new QStringListModel(list);
        list->setModel(model);
    }
    model->setStringList(entries);
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    // The list is as wide as its longest entry, up to a limit, measured by its length alone:
    // measuring the text of every entry (the toolkit's default) takes seconds for a million
    // entries or one very long one, and such an entry would widen the window past any screen.
    qsizetype longest = 0;
    for (const QString &entry : entries)
        longest = std::max(longest, entry.size());
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setIconSize(QSize(0, 0)); // the entries have no icons: the list keeps no room for one
    list->setMinimumContentsLength(int(std::min<qsizetype>(longest, listWidthLimit)));
    // The entries are one line of text each, all as high as the first: the open list then
    // lays out the entries it shows, not a million.
    if (auto *view = qobject_cast<QListView *>(list->view()))
        view->setUniformItemSizes(true);
}

QLabel *unitLabel(const QString &unit, const QString &exponent, const QString &after)
{
    // The toolkit clips a superscript that rises above the first line of a label's text; a
    // table cell padded at the top leaves it room.
    auto *label = new QLabel(
        QStringLiteral(
            "<table cellspacing=\"0\"><tr><td style=\"padding-top:2px\">%1<sup>%2</sup>%3</td></tr></table>")
            .arg(unit.toHtmlEscaped(), exponent.toHtmlEscaped(), after.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    return label;
}

void setExponentType(QLabel *exponent)
{
    QFont small = exponent->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    exponent->setFont(small);
}

QLayout *withExponent(QRadioButton *option, QLabel *exponent)
{
    setExponentType(exponent);
    // At the top of the option's line, which is as high as the caption.
    exponent->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The option's size leaves some room after its caption; the exponent stands in it, one
    // pixel after the last letter.
    QStyleOptionButton caption;
    caption.initFrom(option);
    caption.rect = QRect(QPoint(), option->sizeHint());
    caption.text = option->text();
    const QRect contents = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &caption, option);
    const int captionEnd = contents.left() + option->fontMetrics().horizontalAdvance(option->text());
    const int room = caption.rect.width() - captionEnd;

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->addWidget(option);
    layout->addSpacing(1 - room);
    layout->addWidget(exponent);
    // Room to spare goes after the exponent, never between it and the caption.
    layout->addStretch();
    return layout;
}

void setFixedWindowFlags(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

void showInFront(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

void setWindowBackground(QWidget *window, const QColor &colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void setBackgroundColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

} // namespace tiskal
