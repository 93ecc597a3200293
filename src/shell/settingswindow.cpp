#include "shell/settingswindow.h"

#include "shell/controls.h"
#include "shell/listfield.h"
#include "shell/workspace.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace tiskal {

namespace {

const QString warningTitle = QStringLiteral("Uwaga");

// `text` with every `before` replaced by `after`, in one pass: the toolkit's own replacement
// moves the rest of the text again for every thousand or so replacements, which a list of a
// million lines feels.
QString replaced(QStringView text, QStringView before, QStringView after)
{
    QString result;
    result.reserve(text.size() + text.count(before) * (after.size() - before.size()));
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(before); at >= 0; at = text.indexOf(before, start)) {
        result += text.sliced(start, at - start);
        result += after;
        start = at + before.size();
    }
    result += text.sliced(start);
    return result;
}

// List texts separate their entries by CR LF; the list fields work with LF alone.
QString listTextToEdit(const QString &listText)
{
    return replaced(listText, u"\r\n", u"\n");
}

QString editToListText(const ListField *field)
{
    return replaced(field->toPlainText(), u"\n", u"\r\n");
}

} // namespace

frmcfg::Creation frmcfg::create(Workspace &workspace)
{
    const NumbersRead numbers =
        readNumbersFile(workspace.settingsReadFolder(numbersFileName), workspace.settings());
    workspace.setSettings(numbers.settings);
    if (numbers.failure)
        return {nullptr, numbers.failure};
    const ListsRead lists = readListsFile(workspace.settingsReadFolder(listsFileName));
    if (lists.failure)
        return {nullptr, lists.failure};
    std::unique_ptr<frmcfg> window(new frmcfg(workspace));
    window->fill(numbers.settings, lists.lists);
    return {std::move(window), std::nullopt};
}

frmcfg::frmcfg(Workspace &workspace)
    : m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmcfg"));
    setWindowTitle(QStringLiteral("Tiskal - ustawienia"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    createControls();
}

void frmcfg::createControls()
{
    auto numberRow = [](QGridLayout *grid, int row, QLabel *caption, QLineEdit *field, QLabel *unit) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(unit, row, 2);
        field->setFixedWidth(twips(735));
    };

    auto *Frame1 = named(new QGroupBox(QStringLiteral("&Wartość tonalna")), "Frame1");
    auto *grid1 = new QGridLayout(Frame1);
    Text1 = named(new QLineEdit(QStringLiteral("40")), "Text1");
    Text2 = named(new QLineEdit(QStringLiteral("80")), "Text2");
    numberRow(grid1, 0, label(QStringLiteral("pierwszego pola:"), "Label1"), Text1,
              label(QStringLiteral("%"), "Label4"));
    numberRow(grid1, 1, label(QStringLiteral("drugiego pola:"), "Label2"), Text2,
              label(QStringLiteral("%"), "Label5"));

    auto *Frame2 = named(new QGroupBox(QStringLiteral("&Stawka VAT")), "Frame2");
    auto *grid2 = new QGridLayout(Frame2);
    txtvatp = named(new QLineEdit(QStringLiteral("22")), "txtvatp");
    txtvatn = named(new QLineEdit(QStringLiteral("22")), "txtvatn");
    numberRow(grid2, 0, label(QStringLiteral("papier:"), "Label9"), txtvatp,
              label(QStringLiteral("%"), "Label7"));
    numberRow(grid2, 1, label(QStringLiteral("naświetlanie:"), "Label8"), txtvatn,
              label(QStringLiteral("%"), "Label6"));

    auto *Frame3 = named(new QGroupBox(QStringLiteral("&Cena skanowania")), "Frame3");
    auto *grid3 = new QGridLayout(Frame3);
    optzaMb = named(new QRadioButton(QStringLiteral("1Mb")), "optzaMb");
    optzaMm = named(new QRadioButton(QStringLiteral("1cm")), "optzaMm");
    optzaMb->setChecked(true);
    auto *units = new QHBoxLayout;
    units->setSpacing(4);
    units->addWidget(label(QStringLiteral("za"), "Label10"));
    units->addWidget(optzaMb);
    units->addLayout(withExponent(optzaMm, label(QStringLiteral("2"), "Label19")));
    units->addStretch();
    grid3->addLayout(units, 0, 0, 1, 3);
    txtcenas =
        named(new QLineEdit(formatPattern(*Settings::defaults().cenaSkanu, u"0.00", m_workspace.numbers())),
              "txtcenas");
    txtcenas->setFixedWidth(twips(735));
    grid3->addWidget(txtcenas, 1, 1);
    grid3->addWidget(label(QStringLiteral("zł"), "Label18"), 1, 2);
    grid3->setColumnStretch(0, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame2);
    left->addWidget(Frame3);
    left->addStretch();

    txtmaszyny = named(new ListField, "txtmaszyny");
    txtfarby = named(new ListField, "txtfarby");
    auto *Label3 = label(QStringLiteral("lista maszyn:"), "Label3");
    auto *Label11 = label(QStringLiteral("lista farb:"), "Label11");
    for (ListField *list : {txtmaszyny, txtfarby}) {
        // The lists share the height of the left column instead of asking for their own.
        list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        list->setFixedWidth(twips(2100));
        list->setMinimumHeight(twips(900));
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    auto *right = new QVBoxLayout;
    right->addWidget(Label3);
    right->addWidget(txtmaszyny, 1);
    right->addWidget(Label11);
    right->addWidget(txtfarby, 1);

    Command1 = named(new QPushButton(QStringLiteral("&OK")), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("&Anuluj")), "Command2");
    Command1->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &frmcfg::confirm);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
}

void frmcfg::fill(const Settings &settings, const ListTexts &lists)
{
    const NumberFormat &numbers = m_workspace.numbers();
    const std::array<std::pair<QLineEdit *, std::optional<double>>, 5> fields = {{
        {Text1, settings.pole1},
        {Text2, settings.pole2},
        {txtvatp, settings.vatPapier},
        {txtvatn, settings.vatNaswietl},
        {txtcenas, settings.cenaSkanu},
    }};
    for (const auto &[field, value] : fields)
        field->setText(plainNumber(value.value_or(0), numbers));
    (settings.jednCeny == 1 ? optzaMb : optzaMm)->setChecked(true);
    txtmaszyny->setPlainText(listTextToEdit(lists.machines));
    txtfarby->setPlainText(listTextToEdit(lists.inks));
}

void frmcfg::confirm()
{
    static const std::array<QString, 5> messages = {
        QStringLiteral("Zła wartość pierwszego pola"), QStringLiteral("Zła wartość drugiego pola"),
        QStringLiteral("Zła wartość trzeciego pola"),  QStringLiteral("Zła wartość czwartego pola"),
        QStringLiteral("Zła wartość piątego pola"),
    };
    const std::array<QLineEdit *, 5> fields = {Text1, Text2, txtvatp, txtvatn, txtcenas};
    Dialogs &dialogs = m_workspace.dialogs();

    // Every field is tested for a number before any field is tested for its range.
    std::array<double, 5> values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<double> value = parseNumber(fields[i]->text(), m_workspace.numbers());
        if (!value) {
            dialogs.message(this, warningTitle, messages[i]);
            return;
        }
        values[i] = *value;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The range applies to the value as it comes back: stored with 15 significant digits,
        // and shown in this field and in the captions as its plain number text. That text has
        // an exponent below 0,00001 and from 10^15 up, which no field accepts, so such values
        // are out of range too: whatever OK takes, it takes again.
        const std::optional<double> back =
            parseNumber(plainNumber(values[i], m_workspace.numbers()), m_workspace.numbers());
        const bool inRange = back && (i < 2 ? *back > 0 && *back < 100 : *back > 0);
        if (!inRange) {
            dialogs.message(this, warningTitle, messages[i]);
            return;
        }
    }
    const ListTexts lists{editToListText(txtmaszyny), editToListText(txtfarby)};
    // The lists file has no escape for a double quote: such a list could not be read back.
    if (lists.machines.contains(u'"') || lists.inks.contains(u'"')) {
        dialogs.message(this, warningTitle,
                        QStringLiteral("Listy maszyn i farb nie mogą zawierać cudzysłowu"));
        return;
    }

    Settings stored = m_workspace.settings();
    stored.pole1 = values[0];
    stored.pole2 = values[1];
    stored.vatPapier = values[2];
    stored.vatNaswietl = values[3];
    stored.cenaSkanu = values[4];
    stored.jednCeny = qint16(optzaMb->isChecked() ? 1 : 0);
    m_workspace.setSettings(stored);
    m_workspace.fillLists(lists);
    // Filling the lists may have created the tone values window, whose creation reads the
    // settings files again; the values of the fields stay the ones to write and apply.
    m_workspace.setSettings(stored);

    if (writeSettingsFiles(m_workspace.settingsFolder(), stored, lists)) {
        dialogs.message(this, warningTitle, QStringLiteral("Zła wprowadzona wartość"));
        return;
    }
    hide();
    m_workspace.zastosujUstawienia();
}

void frmcfg::closeEvent(QCloseEvent *event)
{
    m_discarded = true;
    hide();
    event->accept();
}

} // namespace tiskal
