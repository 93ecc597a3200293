/*
 * Checks the widget helpers from shell/controls against real, shown Qt widgets: selection on
 * focus, typing limits, lists filled from CR LF text, an exponent laid out after a caption,
 * superscript unit labels, and dialog buttons that ignore Enter. init builds a visible, active
 * window holding two line edits for the focus and typing tests. Other tests add their own widgets
 * to that window's layout so they are shown too, and cleanup deletes the window together with
 * everything in it. The QTRY_ macros wait on the event loop wherever focus, selection or layout
 * arrive late.
 */
#include "shell/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace tiskal;

class tst_Controls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void focusSelectsTheWholeText_data();
    void focusSelectsTheWholeText();
    void typingStopsAtTheLimit();
    void programTextsLongerThanTheLimitStayWhole();
    void listsAreRefilledFromAListText();
    void anOpenedListMeasuresOnlyOneEntry();
    void anExponentStandsRaisedRightAfterTheCaption();
    void entryFieldsLimitTypingAndSelectOnFocus_data();
    void entryFieldsLimitTypingAndSelectOnFocus();
    void enterInADialogFieldPressesNoButton();
    void aUnitLabelRaisesItsExponentAsASuperscript_data();
    void aUnitLabelRaisesItsExponentAsASuperscript();

private:
    // Owns the test window; the layout's widgets are its children and go with it.
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
};

void tst_Controls::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_first = new QLineEdit;
    m_second = new QLineEdit;
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    m_window->show();
    m_window->activateWindow();
    // Focus and key clicks are only delivered to an active window, so every test waits for
    // activation here.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_Controls::cleanup()
{
    m_window.reset();
}

void tst_Controls::focusSelectsTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byMouse");

    QTest::newRow("a number, by the keyboard") << "1,50" << false;
    QTest::newRow("a number, by a mouse click") << "1,50" << true;
    // An empty field has nothing to select, so selectionStart stays -1 in that row.
    QTest::newRow("the no-value text") << "-" << true;
    QTest::newRow("an empty field") << "" << false;
}

void tst_Controls::focusSelectsTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(bool, byMouse);

    selectAllOnFocus(m_second);
    m_second->setText(text);
    m_first->setFocus();
    // The click lands at x = 2, where a plain click would only place the cursor, so any selection
    // must come from selectAllOnFocus.
    if (byMouse)
        QTest::mouseClick(m_second, Qt::LeftButton, {}, QPoint(2, m_second->height() / 2));
    else
        QTest::keyClick(m_first, Qt::Key_Tab);
    QTRY_VERIFY(m_second->hasFocus());
    QTRY_COMPARE(m_second->selectedText(), text);
    QCOMPARE(m_second->selectionStart(), text.isEmpty() ? -1 : 0);
    // Typing replaces the old value.
    QTest::keyClicks(m_second, QStringLiteral("7"));
    QCOMPARE(m_second->text(), QStringLiteral("7"));
}

void tst_Controls::typingStopsAtTheLimit()
{
    // Worked: typing "1,2345" under a limit of 4 keeps "1,23"; the last two keys are dropped.
    limitTyping(m_first, 4);
    m_first->setFocus();
    QTest::keyClicks(m_first, QStringLiteral("1,2345"));
    QCOMPARE(m_first->text(), QStringLiteral("1,23"));
    m_first->selectAll();
    QTest::keyClicks(m_first, QStringLiteral("9"));
    // With everything selected, the new key replaces the text, so the limit counts the result, not
    // the length before typing.
    QCOMPARE(m_first->text(), QStringLiteral("9"));
    // A paste that would run past the limit is refused whole rather than cut into another number.
    m_first->insert(QStringLiteral("12345"));
    QCOMPARE(m_first->text(), QStringLiteral("9"));
    m_first->insert(QStringLiteral(",5"));
    // ",5" brings the text to three characters, within the limit, so it goes in whole.
    QCOMPARE(m_first->text(), QStringLiteral("9,5"));
}

void tst_Controls::programTextsLongerThanTheLimitStayWhole()
{
    limitTyping(m_first, 4);
    // The limit applies to typing only; text set by the program may be longer.
    m_first->setText(QStringLiteral("123,45678"));
    QCOMPARE(m_first->text(), QStringLiteral("123,45678"));
    m_first->setFocus();
    m_first->end(false);
    QTest::keyClick(m_first, Qt::Key_Backspace);
    // Backspace still works on an over-long text: nine characters become eight.
    QCOMPARE(m_first->text(), QStringLiteral("123,4567"));
    QTest::keyClicks(m_first, QStringLiteral("9"));
    // At eight characters the text is still over the limit of 4, so the key is refused.
    QCOMPARE(m_first->text(), QStringLiteral("123,4567"));
}

void tst_Controls::listsAreRefilledFromAListText()
{
    QComboBox list;
    list.setEditable(true);
    list.addItems({QStringLiteral("Coates"), QStringLiteral("Huber")});
    list.setEditText(QStringLiteral("cbofarba"));
    // Old items and the edit text are replaced. "A\r\nB\r\n" yields three entries: A, B, and an
    // empty one after the trailing separator.
    wypelnijListe(&list, QStringLiteral("A\r\nB\r\n"));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.itemText(0), QStringLiteral("A"));
    QCOMPARE(list.itemText(2), QString());
    QCOMPARE(list.currentText(), QString());
}

// The open list of a million entries must not ask every entry for its size (seconds); entries
// of one line of text are all as high as the first.
void tst_Controls::anOpenedListMeasuresOnlyOneEntry()
{
    // Counts every sizeHint call the popup view makes.
    class CountingDelegate : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            ++measured;
            return QStyledItemDelegate::sizeHint(option, index);
        }
        // mutable because sizeHint is const.
        mutable int measured = 0;
    };

    QString text = QStringLiteral("maszyna");
    // Builds 100000 identical one-line entries separated by CR LF.
    for (int i = 1; i < 100000; ++i)
        text += QStringLiteral("\r\nmaszyna");
    auto *list = new QComboBox;
    list->setEditable(true);
    m_window->layout()->addWidget(list);
    wypelnijListe(list, text);
    // Installed after filling and before showing, so only measuring done for the popup is counted.
    auto *delegate = new CountingDelegate(list);
    list->view()->setItemDelegate(delegate);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    // Fewer than 100 calls means the view did not measure each entry.
    QVERIFY2(delegate->measured < 100, qPrintable(QString::number(delegate->measured)));
    list->hidePopup();
}

void tst_Controls::anExponentStandsRaisedRightAfterTheCaption()
{
    auto *option = new QRadioButton(QStringLiteral("1cm"));
    auto *exponent = new QLabel(QStringLiteral("2"));
    auto *row = new QWidget;
    row->setLayout(withExponent(option, exponent));
    m_window->layout()->addWidget(row);
    QTRY_VERIFY(exponent->isVisible() && exponent->width() > 0);

    QStyleOptionButton caption;
    caption.initFrom(option);
    caption.text = option->text();
    // The contents rect starts after the radio indicator, where the caption text begins.
    const QRect contents = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &caption, option);
    const int captionEnd =
        option->x() + contents.left() + option->fontMetrics().horizontalAdvance(option->text());
    // Gap = exponent's left edge minus the caption's right edge; 0 to 2 px counts as right after
    // it.
    const int gap = exponent->x() - captionEnd;
    QVERIFY2(gap >= 0 && gap <= 2,
             qPrintable(QStringLiteral("the exponent stands %1 px after the caption").arg(gap)));
    // The exponent must use a smaller font than the caption.
    QVERIFY(exponent->font().pointSizeF() < option->font().pointSizeF());
    // Raised: the exponent's text stands higher than the caption's.
    QVERIFY(exponent->y() + exponent->fontMetrics().ascent() < option->y() + contents.center().y());
}

void tst_Controls::entryFieldsLimitTypingAndSelectOnFocus_data()
{
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("typed");

    // 4: of "1,234567" only "1,23" stays; 0: no limit, all eight characters stay.
    QTest::newRow("four characters") << 4 << "1,23";
    QTest::newRow("no limit") << 0 << "1,234567";
}

void tst_Controls::entryFieldsLimitTypingAndSelectOnFocus()
{
    QFETCH(int, maxChars);
    QFETCH(QString, typed);

    // Name, character limit and starting text go in; the checks below read each back.
    QLineEdit *field = entryField(QStringLiteral("txtpole"), maxChars, QStringLiteral("210"));
    m_window->layout()->addWidget(field);
    QCOMPARE(field->objectName(), QStringLiteral("txtpole"));
    QCOMPARE(field->text(), QStringLiteral("210"));
    field->setFocus();
    // The start text is selected on focus, so the typing below replaces "210".
    QTRY_COMPARE(field->selectedText(), QStringLiteral("210"));
    QTest::keyClicks(field, QStringLiteral("1,234567"));
    QCOMPARE(field->text(), typed);
}

void tst_Controls::enterInADialogFieldPressesNoButton()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *field = new QLineEdit;
    QPushButton *copy = button(QStringLiteral("&kopiuj"), QStringLiteral("cmdkopiuj"));
    layout->addWidget(field);
    layout->addWidget(copy);
    int pressed = 0;
    connect(copy, &QPushButton::clicked, &dialog, [&pressed] { ++pressed; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A plain button of a dialog becomes its default button when the dialog is shown, and
    // again whenever it gets the focus.
    copy->setFocus();
    // Focusing the copy button made it the default once more before the field took focus; Return
    // in the field must still not click it.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(pressed, 0);
    QVERIFY(dialog.isVisible());
    // button sets the objectName from its second argument.
    QCOMPARE(copy->objectName(), QStringLiteral("cmdkopiuj"));
}

void tst_Controls::aUnitLabelRaisesItsExponentAsASuperscript_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shown");

    QTest::newRow("grams per square metre") << "g/m"
                                            << "2"
                                            << ""
                                            << "g/m2";
    QTest::newRow("cubic centimetres per gram") << "cm"
                                                << "3"
                                                << "/g"
                                                << "cm3/g";
    // Characters that look like markup are escaped and shown literally, not read as HTML.
    QTest::newRow("text like markup is shown as written") << "<b>m"
                                                          << "2"
                                                          << ""
                                                          << "<b>m2";
}

void tst_Controls::aUnitLabelRaisesItsExponentAsASuperscript()
{
    QFETCH(QString, unit);
    QFETCH(QString, exponent);
    QFETCH(QString, after);
    QFETCH(QString, shown);

    const std::unique_ptr<QLabel> shownUnit(unitLabel(unit, exponent, after));
    // Rich text is needed to raise the exponent, which is why the unit text must be escaped.
    QCOMPARE(shownUnit->textFormat(), Qt::RichText);
    QTextDocument document;
    document.setHtml(shownUnit->text());
    // The table that gives the superscript room stands in blocks of its own around the text.
    QCOMPARE(document.toPlainText().trimmed(), shown);
    const int start = int(document.toPlainText().indexOf(shown));
    // A cursor's format is that of the character before it: the exponent is raised, the last
    // character of the unit is not.
    QTextCursor cursor(&document);
    // Worked for "cm3/g": start + 2 + 1 stands just after "3", which is superscript; start + 2,
    // just after "m", is normal.
    cursor.setPosition(start + int(unit.size() + exponent.size()));
    QCOMPARE(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    cursor.setPosition(start + int(unit.size()));
    QCOMPARE(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
}

QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
