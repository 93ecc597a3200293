/*
 * Tests ListField, a multi-line text field, by driving it as a user and assistive tools would,
 * through keys, typed characters, mouse clicks and drags, drops, input method events and the
 * accessibility interfaces, and checking its text, cursor, selection, painting and reported
 * events. init places a fresh field in a dialog whose default button is OK before each test, and
 * cleanup destroys it and resets the accessibility state afterwards. press plays a comma-separated
 * key sequence and type sends characters one key event at a time, and pointAt and cursorInView
 * turn text positions into points in the field's view for mouse events. listen is installed as the
 * accessibility update handler and writes each text event the field sends into the shared list
 * heard, which the last test compares. One test measures the field's cursor movement against
 * QPlainTextEdit given the same keys.
 */
#include "shell/listfield.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QVBoxLayout>
#ifdef TISKAL_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

using namespace tiskal;

namespace {

// What the list fields told assistive technology about their text, one line per event.
QStringList heard;

// Formats each text event from a list field as one line of heard; events from other objects, such
// as the dialog or its button, and event types other than these five are dropped.
void listen(QAccessibleEvent *event)
{
    if (!qobject_cast<ListField *>(event->object()))
        return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        // Each of these event types comes with its own QAccessibleEvent subclass, which the cast
        // names.
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        heard.append(
            QStringLiteral("inserted %1 %2").arg(inserted->changePosition()).arg(inserted->textInserted()));
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        heard.append(
            QStringLiteral("removed %1 %2").arg(removed->changePosition()).arg(removed->textRemoved()));
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        heard.append(QStringLiteral("updated %1 %2 %3")
                         .arg(updated->changePosition())
                         .arg(updated->textRemoved(), updated->textInserted()));
        break;
    }
    case QAccessible::TextCaretMoved:
        heard.append(QStringLiteral("cursor %1")
                         .arg(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition()));
        break;
    case QAccessible::TextSelectionChanged: {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        heard.append(QStringLiteral("selection %1 %2")
                         .arg(selection->selectionStart())
                         .arg(selection->selectionEnd()));
        break;
    }
    default:
        break;
    }
}

// Has assistive technology listen or not, as a screen reader's start and end do; false where
// that cannot be switched.
bool setAccessibilityActive(bool active)
{
#ifdef TISKAL_QPA_ACCESSIBILITY
    // This goes through Qt's private platform integration, which is compiled in only when the
    // macro is defined; a platform without accessibility support gives null and the function
    // returns false.
    if (QPlatformAccessibility *accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        accessibility->setActive(active);
        return true;
    }
#endif
    // Without the macro the parameter is otherwise unused.
    Q_UNUSED(active);
    return false;
}

} // namespace

class tst_ListField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void editsByKeys_data();
    void editsByKeys();
    void clipboardUndoAndRedo();
    void returnIsALineBreakAndAltKeysAreTheWindows();
    void theMousePlacesTheCursorAndSelects();
    void theCursorStaysInViewInHugeTexts_data();
    void theCursorStaysInViewInHugeTexts();
    void theContextMenuHasTheUsualEntries();
    void theCursorStepsOverWholeCharacters_data();
    void theCursorStepsOverWholeCharacters();
    void theMiddleButtonPastesTheSelection();
    void droppedTextGoesWhereItIsDropped();
    void aPressInTheSelectionDragsItInsteadOfSelecting();
    void preEditTextIsShownButNotYetText();
    void inputMethodQueriesDescribeTheCursor_data();
    void inputMethodQueriesDescribeTheCursor();
    void aScreenReaderReadsTheField();
    void aScreenReaderReadsByUnit_data();
    void aScreenReaderReadsByUnit();
    void aScreenReaderEditsTheField();
    void assistiveTechnologyHearsOfEveryChange_data();
    void assistiveTechnologyHearsOfEveryChange();

private:
    // The cursor's rectangle in the field's view.
    QRect cursorInView() const;
    // The point of the view at the left edge of the character at `position`; moves the cursor there.
    QPoint pointAt(qsizetype position);
    // Parses keys as a portable key sequence such as "Shift+Left, Delete" and clicks each
    // combination in turn on target, or on the field when there is none.
    void press(const QString &keys, QWidget *target = nullptr);
    void type(const QString &text);

    // The dialog owns the field and the button through its layout, so both pointers stay valid
    // only from init until cleanup.
    std::unique_ptr<QDialog> m_window;
    ListField *m_field = nullptr;
    QPushButton *m_ok = nullptr;
};

// Qt Test calls init before each test function and cleanup after it, so every test starts with a
// new field.
void tst_ListField::init()
{
    // As in the settings window: a narrow field in a dialog whose default button is OK.
    m_window = std::make_unique<QDialog>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_field = new ListField;
    // A narrow field, so that long lines scroll sideways.
    m_field->setFixedSize(140, 100);
    m_ok = new QPushButton(QStringLiteral("&OK"));
    // As the default button, OK would take Return in a dialog;
    // returnIsALineBreakAndAltKeysAreTheWindows checks that the field keeps it.
    m_ok->setDefault(true);
    layout->addWidget(m_field);
    layout->addWidget(m_ok);
    m_window->show();
    m_window->activateWindow();
    // Key events reach the field only once the window is active and the field has focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_field->setFocus();
    QVERIFY(m_field->hasFocus());
}

void tst_ListField::cleanup()
{
    // The window goes first; heard is cleared last, so anything recorded while it is torn down is
    // dropped as well.
    m_window.reset();
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    heard.clear();
}

QRect tst_ListField::cursorInView() const
{
    // The cursor rectangle comes in the field's coordinates; moving it by the viewport's offset
    // puts it in the viewport's, where the mouse events are sent.
    return m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-m_field->viewport()->pos());
}

QPoint tst_ListField::pointAt(qsizetype position)
{
    m_field->setCursorPosition(position);
    const QRect cursor = cursorInView();
    // The left edge at mid height, so a click there lands on that line just before the character.
    return QPoint(cursor.x(), cursor.center().y());
}

void tst_ListField::press(const QString &keys, QWidget *target)
{
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(target ? target : m_field, sequence[i].key(), sequence[i].keyboardModifiers());
}

// Types `text` a character at a time, as a keyboard does, Polish letters included.
void tst_ListField::type(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate starts a character beyond the basic plane; it is sent together with its
        // low surrogate as one event, and the loop skips both units.
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        // The event carries no real key code, only the text, which the field has to insert.
        QTest::sendKeyEvent(QTest::Click, m_field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void tst_ListField::editsByKeys_data()
{
    // The columns hold the starting text and cursor, the keys pressed, the text typed after them,
    // and the text and cursor expected at the end.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");

    // "KBA\nRoland" is ten characters, and the cursor ends after them.
    QTest::newRow("Return breaks the line") << "KBA" << 3 << "Return"
                                            << "Roland"
                                            << "KBA\nRoland" << 10;
    // Backspace at 3 removes the line feed at 2 and leaves the cursor there.
    QTest::newRow("Backspace at a line start joins the lines") << "ab\ncd" << 3 << "Backspace"
                                                               << ""
                                                               << "abcd" << 2;
    QTest::newRow("Delete at a line end joins the lines") << "ab\ncd" << 2 << "Delete"
                                                          << ""
                                                          << "abcd" << 2;
    QTest::newRow("Home goes to the start of the line") << "ab\ncd\nef" << 4 << "Home"
                                                        << "X"
                                                        << "ab\nXcd\nef" << 4;
    QTest::newRow("End goes to the end of the line") << "ab\ncd\nef" << 4 << "End"
                                                     << "X"
                                                     << "ab\ncdX\nef" << 6;
    // From column 3 the short line "x" stops the cursor at its end, and the next Down goes back to
    // column 3 of the third line, position 10; the X goes there and the cursor ends at 11.
    QTest::newRow("Down keeps the column across a short line") << "abcd\nx\nabcd" << 3 << "Down, Down"
                                                               << "X"
                                                               << "abcd\nx\nabcXd" << 11;
    // From 3 on the last line, Down goes to the text's end at 5, and the cursor ends at 6 after
    // the X.
    QTest::newRow("Down on the last line goes to the end") << "ab\ncd" << 3 << "Down"
                                                           << "X"
                                                           << "ab\ncdX" << 6;
    QTest::newRow("Up on the first line goes to the start") << "ab\ncd" << 1 << "Up"
                                                            << "X"
                                                            << "Xab\ncd" << 1;
    // Shift+Left from 9 selects the A, which the typed B replaces.
    QTest::newRow("typing replaces a selection") << "maszyna A" << 9 << "Shift+Left"
                                                 << "B"
                                                 << "maszyna B" << 9;
    // Two Shift+Left from 3 select "bc", and Left only collapses the selection to its start at 1,
    // where the X goes.
    QTest::newRow("Left ends a selection at its start") << "abc" << 3 << "Shift+Left, Shift+Left, Left"
                                                        << "X"
                                                        << "aXbc" << 2;
    // Shift+Down from column 1 selects to column 1 of the next line, position 4, so "b\nc" is
    // replaced by the X.
    QTest::newRow("Shift+Down selects to the next line") << "ab\ncd" << 1 << "Shift+Down"
                                                         << "X"
                                                         << "aXd" << 2;
    QTest::newRow("Ctrl+A selects everything") << "ab\ncd" << 0 << "Ctrl+A"
                                               << "Z"
                                               << "Z" << 1;
    QTest::newRow("Ctrl+End goes to the end of the text") << "ab\ncd" << 0 << "Ctrl+End"
                                                          << "X"
                                                          << "ab\ncdX" << 6;
    // Ctrl+Backspace from 11 removes "KBA" and keeps the blank before it.
    QTest::newRow("Ctrl+Backspace deletes the word before") << "maszyna KBA" << 11 << "Ctrl+Backspace"
                                                            << ""
                                                            << "maszyna " << 8;
    QTest::newRow("Polish letters are typed") << "" << 0 << ""
                                              << "Żółć"
                                              << "Żółć" << 4;
    // The emoji takes two UTF-16 units, 1 to 3, so Right from 1 goes to 3, and after the X the
    // cursor is at 4.
    QTest::newRow("a character beyond the basic plane is passed as one")
        << QString::fromUtf8("a😀b") << 1 << "Right"
        << "X" << QString::fromUtf8("a😀Xb") << 4;
    // Backspace from 3 removes both units of the emoji, leaving the cursor at 1.
    QTest::newRow("a character beyond the basic plane is deleted as one")
        << QString::fromUtf8("a😀b") << 3 << "Backspace"
        << ""
        << "ab" << 1;
}

void tst_ListField::editsByKeys()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);

    m_field->setPlainText(text);
    m_field->setCursorPosition(cursor);
    press(keys);
    type(typed);
    QCOMPARE(m_field->toPlainText(), expected);
    QCOMPARE(m_field->cursorPosition(), expectedCursor);
    // The field must count lines as the line feeds plus one.
    QCOMPARE(m_field->lineCount(), expected.count(u'\n') + 1);
}

void tst_ListField::clipboardUndoAndRedo()
{
    m_field->setPlainText(QStringLiteral("maszyna A\nKBA"));
    // Shift+End from the start selects and copies "maszyna A", Ctrl+End goes to the end, and
    // Return adds a line before the paste.
    press(QStringLiteral("Shift+End, Ctrl+C, Ctrl+End, Return"));
    press(QStringLiteral("Ctrl+V"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA\nmaszyna A"));
    // Undo takes back the paste alone and leaves the line break typed before it.
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA\n"));
    // Two more undos bring back the starting text.
    press(QStringLiteral("Ctrl+Z, Ctrl+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA"));
    // Ctrl+Shift+Z redoes the line break.
    press(QStringLiteral("Ctrl+Shift+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA\n"));

    // Everything is selected and cut, so the clipboard holds the whole text.
    press(QStringLiteral("Ctrl+A, Ctrl+X"));
    QCOMPARE(m_field->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("maszyna A\nKBA\n"));
    // Pasted line breaks of any kind become the field's own.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc\u2029d"));
    press(QStringLiteral("Ctrl+V"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("a\nb\nc\nd"));
    QCOMPARE(m_field->lineCount(), 4);
}

void tst_ListField::returnIsALineBreakAndAltKeysAreTheWindows()
{
    // The spy counts the clicks on OK.
    QSignalSpy clicked(m_ok, &QPushButton::clicked);
    m_field->setPlainText(QStringLiteral("KBA"));
    m_field->setCursorPosition(3);
    QTest::keyClick(m_field, Qt::Key_Return);
    // The keypad's Enter breaks a line as Return does.
    QTest::keyClick(m_field, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\n\n"));
    QCOMPARE(clicked.count(), 0);

    // An access key presses its button, which shows the press for a moment before it clicks.
    QTest::keyClick(m_field, Qt::Key_O, Qt::AltModifier);
    // The click comes after a short delay, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\n\n"));

    // Tab moves the focus instead of inserting a tab.
    QTest::keyClick(m_field, Qt::Key_Tab);
    QVERIFY(m_ok->hasFocus());
}

void tst_ListField::theMousePlacesTheCursorAndSelects()
{
    m_field->setPlainText(QStringLiteral("Heidelberg\nKBA\nRoland"));
    m_field->setCursorPosition(11);
    // Position 11 is the K that starts the second line, since "Heidelberg\n" takes 11 units; the y
    // of its middle marks that line.
    const int secondLine = cursorInView().center().y();
    QWidget *view = m_field->viewport();

    // A click near the right edge, past the end of "KBA", puts the cursor at the line's end, 14.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() - 2, secondLine));
    QCOMPARE(m_field->cursorPosition(), 14);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, secondLine));
    QCOMPARE(m_field->cursorPosition(), 11);
    // A Shift+click at the bottom right extends the selection from 11 to the end of "Roland".
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 2, view->height() - 2));
    QCOMPARE(m_field->selectedText(), QStringLiteral("KBA\nRoland"));

    // A drag from the top left to the right of the second line selects both first lines.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(view, QPoint(view->width() - 2, secondLine));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() - 2, secondLine));
    QCOMPARE(m_field->selectedText(), QStringLiteral("Heidelberg\nKBA"));

    // A double-click in the second line selects its word.
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(8, secondLine));
    QCOMPARE(m_field->selectedText(), QStringLiteral("KBA"));
}

void tst_ListField::theCursorStaysInViewInHugeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("sideways");

    // A million lines of eight units each, eight million units in all.
    QString lines;
    for (int i = 0; i < 1000000; ++i)
        lines += QStringLiteral("maszyna\n");
    // The cursor ends on the empty line after the last line feed, at column 0, so the view need
    // not scroll sideways.
    QTest::newRow("the end of a million lines") << lines << "Ctrl+End" << false;
    // Ten million characters on one line, far wider than the 140-pixel field, so End must scroll
    // sideways.
    QTest::newRow("the end of a line of ten million characters")
        << QString(10000000, u'm') + QStringLiteral("\nKBA") << "End" << true;
    // Home after End must scroll back to the left edge.
    QTest::newRow("back at its start") << QString(10000000, u'm') << "End, Home" << false;
}

void tst_ListField::theCursorStaysInViewInHugeTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(bool, sideways);

    m_field->setPlainText(text);
    press(keys);
    const QRect cursor = cursorInView();
    QVERIFY(cursor.isValid());
    // The whole cursor rectangle must lie inside the view; on failure its position is printed.
    QVERIFY2(m_field->viewport()->rect().contains(cursor),
             qPrintable(QStringLiteral("cursor at %1,%2").arg(cursor.x()).arg(cursor.y())));
    // The view is scrolled sideways exactly in the row that expects it.
    QCOMPARE(m_field->horizontalScrollBar()->value() > 0, sideways);
    // Grabbing paints the field, which must give an image even for these texts.
    QVERIFY(!m_field->grab().isNull());
}

void tst_ListField::theContextMenuHasTheUsualEntries()
{
    m_field->setPlainText(QStringLiteral("KBA"));
    QWidget *view = m_field->viewport();
    // A mouse-triggered context menu request at (5, 5) in the view, with the matching global
    // position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view, &event);
    // The menu may appear after the event returns, so the test waits until it is the active popup.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    QStringList names;
    QStringList enabled;
    for (const QAction *action : menu->actions()) {
        names.append(action->objectName());
        if (action->isEnabled() && !action->isSeparator())
            enabled.append(action->objectName());
    }
    // Separators have empty object names, so the list includes the two separators.
    QCOMPARE(names, (QStringList{"edit-undo", "edit-redo", "", "edit-cut", "edit-copy", "edit-paste",
                                 "edit-delete", "", "select-all"}));
    // With no history and no selection, undo and copy are disabled, while select-all stays
    // enabled.
    QVERIFY(!enabled.contains("edit-undo"));
    QVERIFY(!enabled.contains("edit-copy"));
    QVERIFY(enabled.contains("select-all"));

    menu->findChild<QAction *>(QStringLiteral("select-all"))->trigger();
    // The menu is closed so that it does not stay open past the test.
    menu->close();
    QCOMPARE(m_field->selectedText(), QStringLiteral("KBA"));
}

// The toolkit's own text box is the measure: the same keys on the same text leave the same
// text, cursor and selection.
void tst_ListField::theCursorStepsOverWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");

    const QString thumbsUp = QString::fromUtf8("\U0001F44D\U0001F3FD");
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("Right steps over a letter with two combining marks") << "xe\u0301\u0323y" << 1 << "Right";
    QTest::newRow("Left steps back over a decomposed Polish letter")
        << "Z\u0307o\u0301\u0142w" << 4 << "Left, Left";
    QTest::newRow("Left steps back over an emoji with its skin tone") << "a" + thumbsUp + "b" << 5 << "Left";
    QTest::newRow("Shift+Right selects a family joined by zero-width joiners whole")
        << "a" + family + "b" << 1 << "Shift+Right";
    QTest::newRow("Right steps over one flag at a time")
        << QString::fromUtf8("\U0001F1F5\U0001F1F1\U0001F1E9\U0001F1EA") << 0 << "Right, Right, Left";
    QTest::newRow("Delete removes a decomposed Polish letter whole")
        << "Z\u0307o\u0301\u0142w" << 0 << "Delete";
    QTest::newRow("Delete removes an emoji with its skin tone whole")
        << "a" + thumbsUp + "b" << 1 << "Delete";
    // Backspace from 4 removes only the dot below U+0323 and leaves the e with its acute, while
    // Delete at a cluster's start removes it whole; the field must match the reference box in
    // both.
    QTest::newRow("Backspace takes back only the last combining mark")
        << "xe\u0301\u0323" << 4 << "Backspace";
    QTest::newRow("Backspace after an emoji takes back its skin tone") << "a" + thumbsUp << 5 << "Backspace";
    QTest::newRow("Shift+Left then Delete removes the selected letter with its marks")
        << "ae\u0301\u0323" << 4 << "Shift+Left, Delete";
}

void tst_ListField::theCursorStepsOverWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, keys);

    // The reference box gets the same text and cursor and is shown so that it handles keys as a
    // visible window would.
    QPlainTextEdit toolkits;
    toolkits.setPlainText(text);
    QTextCursor position = toolkits.textCursor();
    position.setPosition(cursor);
    toolkits.setTextCursor(position);
    toolkits.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolkits));
    // The reference box gets the same keys as the field.
    press(keys, &toolkits);

    m_field->setPlainText(text);
    m_field->setCursorPosition(cursor);
    press(keys);

    QCOMPARE(m_field->toPlainText(), toolkits.toPlainText());
    QCOMPARE(m_field->cursorPosition(), toolkits.textCursor().position());
    QCOMPARE(m_field->selectedText(), toolkits.textCursor().selectedText());
}

void tst_ListField::theMiddleButtonPastesTheSelection()
{
    m_field->setPlainText(QStringLiteral("KBA\nRoland"));
    const QPoint afterRoland = pointAt(10);
    QWidget *view = m_field->viewport();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Where the clipboard has no selection mode, a middle click must leave the text unchanged, and
    // the test ends there.
    if (!clipboard->supportsSelection()) {
        // Where there is no X11 selection the middle button leaves the text alone.
        QTest::mouseClick(view, Qt::MiddleButton, {}, afterRoland);
        QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\nRoland"));
        QSKIP("This platform has no X11 selection; tst_listfield_x11 pastes it under a virtual X server.");
    }

    // Selected with the mouse, pasted with the middle button where it is let go; the
    // clipboard is another matter and stays as it was.
    clipboard->setText(QStringLiteral("clipboard"));
    m_field->setCursorPosition(0);
    const QPoint inKBA = pointAt(1);
    // A double-click on KBA selects the word, which becomes the selection clipboard's text.
    QTest::mouseDClick(view, Qt::LeftButton, {}, inKBA);
    QTest::mouseRelease(view, Qt::LeftButton, {}, inKBA);
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("KBA"));
    // The middle click pastes at the point clicked, position 10 at the end of "Roland", and the
    // cursor ends after the three pasted letters at 13.
    QTest::mouseClick(view, Qt::MiddleButton, {}, afterRoland);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\nRolandKBA"));
    QCOMPARE(m_field->cursorPosition(), 13);

    // Another program's selection, with a line break of its own, goes in as one change.
    clipboard->setText(QStringLiteral(" 74\r\nSM"), QClipboard::Selection);
    // Pasted after KBA at 3; a single undo removes the whole paste.
    QTest::mouseClick(view, Qt::MiddleButton, {}, pointAt(3));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA 74\nSM\nRolandKBA"));
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\nRolandKBA"));
    // The regular clipboard keeps its own text through every middle-button paste.
    QCOMPARE(clipboard->text(), QStringLiteral("clipboard"));
}

void tst_ListField::droppedTextGoesWhereItIsDropped()
{
    m_field->setPlainText(QStringLiteral("KBA\nRoland"));
    // The drop point is the start of "Roland" at 4, and the cursor is put back at 0 so that the
    // drop, not the cursor, decides where the text goes.
    const QPoint lineStart = pointAt(4);
    m_field->setCursorPosition(0);
    QWidget *view = m_field->viewport();

    QMimeData data;
    data.setText(QStringLiteral("Heidelberg\r\n"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(lineStart, actions, &data, Qt::LeftButton, {});
    // Each event starts out refused, so that isAccepted afterwards shows that the field accepted
    // it.
    enter.setAccepted(false);
    QApplication::sendEvent(view, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(lineStart, actions, &data, Qt::LeftButton, {});
    move.setAccepted(false);
    QApplication::sendEvent(view, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(lineStart, actions, &data, Qt::LeftButton, {});
    drop.setAccepted(false);
    QApplication::sendEvent(view, &drop);
    QVERIFY(drop.isAccepted());
    // "Heidelberg\r\n" goes in at 4 with its CR LF turned into one line feed, 11 units, so the
    // cursor ends at 15 after it.
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\nHeidelberg\nRoland"));
    QCOMPARE(m_field->cursorPosition(), 15);
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\nRoland"));

    // What is no text is refused.
    QMimeData picture;
    // The data carries only an image type and no text.
    picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QDragEnterEvent refused(lineStart, actions, &picture, Qt::LeftButton, {});
    QApplication::sendEvent(view, &refused);
    QVERIFY(!refused.isAccepted());
}

// The selection is dragged, not changed, by a press in it and a move; the offscreen platform
// refuses every drop, so the text stays. A press and release without moving places the cursor.
void tst_ListField::aPressInTheSelectionDragsItInsteadOfSelecting()
{
    m_field->setPlainText(QStringLiteral("KBA Rapida\nRoland"));
    QWidget *view = m_field->viewport();
    const QPoint inKBA = pointAt(1);
    const QPoint inRoland = pointAt(14);
    m_field->setCursorPosition(0);
    // The second argument keeps the anchor at 0, so KBA is selected.
    m_field->setCursorPosition(3, true);

    QTest::mousePress(view, Qt::LeftButton, {}, inKBA);
    // A press inside the selection followed by a move starts a drag, so the selection is neither
    // changed nor extended to Roland.
    QTest::mouseMove(view, inRoland);
    QTest::mouseRelease(view, Qt::LeftButton, {}, inRoland);
    QCOMPARE(m_field->selectedText(), QStringLiteral("KBA"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA Rapida\nRoland"));

    // A click without moving clears the selection and puts the cursor where it was pressed,
    // position 1.
    QTest::mouseClick(view, Qt::LeftButton, {}, inKBA);
    QCOMPARE(m_field->selectedText(), QString());
    QCOMPARE(m_field->cursorPosition(), 1);
}

void tst_ListField::preEditTextIsShownButNotYetText()
{
    // A cursor that does not blink is drawn in every picture.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    // The scope guard restores the blink time however the test ends.
    const auto restore = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    m_field->setPlainText(QStringLiteral("ab\ncd"));
    m_field->setCursorPosition(4);
    QWidget *view = m_field->viewport();
    const QImage before = view->grab().toImage();
    const QRect cursorBefore = cursorInView();

    // Pre-edit text "xy" whose own cursor sits after its two characters and is shown.
    QInputMethodEvent composing(QStringLiteral("xy"), {{QInputMethodEvent::Cursor, 2, 1}});
    QApplication::sendEvent(m_field, &composing);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("ab\ncd"));
    QCOMPARE(m_field->cursorPosition(), 4);
    // The surrounding text is the cursor's line "cd", without the uncommitted text.
    QCOMPARE(m_field->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("cd"));
    QCOMPARE(cursorInView().y(), cursorBefore.y());
    // The cursor is drawn after the pre-edit text, so it moves right but stays on its line.
    QVERIFY(cursorInView().x() > cursorBefore.x());
    const QImage shown = view->grab().toImage();
    QVERIFY(shown != before);

    // Committed, the text reads and looks as it was composed.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("xy"));
    QApplication::sendEvent(m_field, &commit);
    // The commit inserts "xy" at the cursor, 4, and the cursor ends at 6 after it.
    QCOMPARE(m_field->toPlainText(), QStringLiteral("ab\ncxyd"));
    QCOMPARE(m_field->cursorPosition(), 6);
    // The committed text looks exactly as the pre-edit did.
    QCOMPARE(view->grab().toImage(), shown);

    // The input method's formats are drawn; an empty pre-edit text takes it all away.
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 0, 0));
    // A red background over both characters of the pre-edit text "zz".
    QInputMethodEvent formatted(QStringLiteral("zz"), {{QInputMethodEvent::TextFormat, 0, 2, marked}});
    QApplication::sendEvent(m_field, &formatted);
    // Counts the pixels of exactly that red.
    const auto marks = [](const QImage &image) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                red += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        }
        return red;
    };
    QCOMPARE(marks(shown), 0);
    QVERIFY(marks(view->grab().toImage()) > 0);
    QInputMethodEvent cancel;
    // An event with no pre-edit and no commit text removes the pre-edit and leaves the text as it
    // was.
    QApplication::sendEvent(m_field, &cancel);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("ab\ncxyd"));
    QCOMPARE(view->grab().toImage(), shown);
}

void tst_ListField::inputMethodQueriesDescribeTheCursor_data()
{
    QTest::addColumn<int>("query");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QVariant>("expected");

    // "maszyna A\nKBA 74\nRoland" with "BA " selected from the B to before the 7.
    QTest::newRow("the text around the cursor is its line")
        << int(Qt::ImSurroundingText) << QVariant() << QVariant(QStringLiteral("KBA 74"));
    // The line "KBA 74" starts at 10, so the cursor at 14 is 4 within the line.
    QTest::newRow("the cursor is counted within that line")
        << int(Qt::ImCursorPosition) << QVariant() << QVariant(4);
    // The anchor at 11 is 1 within the line.
    QTest::newRow("and so is the anchor") << int(Qt::ImAnchorPosition) << QVariant() << QVariant(1);
    QTest::newRow("the absolute position counts from the start of the text")
        << int(Qt::ImAbsolutePosition) << QVariant() << QVariant(14);
    QTest::newRow("the selection") << int(Qt::ImCurrentSelection) << QVariant()
                                   << QVariant(QStringLiteral("BA "));
    // The eight units before 14 are 6 to 13, which cross the line feed at 9.
    QTest::newRow("the text before the cursor reaches over lines as far as asked")
        << int(Qt::ImTextBeforeCursor) << QVariant(8) << QVariant(QStringLiteral("a A\nKBA "));
    // The four units after 14 are 14 to 17: "74", the line feed and the R.
    QTest::newRow("and the text after it")
        << int(Qt::ImTextAfterCursor) << QVariant(4) << QVariant(QStringLiteral("74\nR"));
    QTest::newRow("the field takes several lines")
        << int(Qt::ImHints) << QVariant() << QVariant(int(Qt::ImhMultiLine));
}

void tst_ListField::inputMethodQueriesDescribeTheCursor()
{
    QFETCH(int, query);
    QFETCH(QVariant, argument);
    QFETCH(QVariant, expected);

    m_field->setPlainText(QStringLiteral("maszyna A\nKBA 74\nRoland"));
    m_field->setCursorPosition(11);
    // The anchor stays at 11 while the cursor moves to 14, which selects "BA ".
    m_field->setCursorPosition(14, true);
    // As an input method asks: through the focus object, with the argument when there is one.
    QCOMPARE(QGuiApplication::focusObject(), m_field);
    // queryFocusObject sends the query with its argument to the object that has the focus.
    QCOMPARE(QGuiApplication::inputMethod()->queryFocusObject(Qt::InputMethodQuery(query), argument),
             expected);
}

void tst_ListField::aScreenReaderReadsTheField()
{
    m_field->setPlainText(QStringLiteral("maszyna A\nKBA 74\nRoland"));
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(m_field);
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QVERIFY(field->state().multiLine);
    QVERIFY(field->state().editable);
    QVERIFY(field->state().focused);
    QCOMPARE(field->text(QAccessible::Value), m_field->toPlainText());
    QAccessibleTextInterface *text = field->textInterface();
    QVERIFY(text);
    // The text has 23 characters: 10, 7 and 6 for the three lines with their line feeds.
    QCOMPARE(text->characterCount(), 23);

    m_field->setCursorPosition(11);
    m_field->setCursorPosition(14, true);
    QCOMPARE(text->cursorPosition(), 14);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(11, 14));
    // Selection number 0 is set to 0 to 7, the word "maszyna".
    text->setSelection(0, 0, 7);
    QCOMPARE(m_field->selectedText(), QStringLiteral("maszyna"));
    // Moving the cursor clears the selection.
    text->setCursorPosition(17);
    QCOMPARE(m_field->cursorPosition(), 17);
    QCOMPARE(text->selectionCount(), 0);

    // Where a character is shown and which character is shown at a point agree.
    const QRect b = text->characterRect(11);
    QVERIFY(b.isValid());
    QVERIFY(m_field->viewport()->rect().contains(m_field->viewport()->mapFromGlobal(b.center())));
    // The K at 10 lies wholly to the left of the B.
    QVERIFY(text->characterRect(10).right() < b.left());
    QCOMPARE(text->offsetAtPoint(b.center()), 11);
    QCOMPARE(text->offsetAtPoint(text->characterRect(18).center()), 18);
    // A point above and left of the field belongs to no character.
    QCOMPARE(text->offsetAtPoint(m_field->mapToGlobal(QPoint(-5, -5))), -1);
}

void tst_ListField::aScreenReaderReadsByUnit_data()
{
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");

    // "Ala ma kota. Kot ma Alę!\nKBA\n\nRoland é" with the é decomposed; the lines start at 0,
    // 25, 29 and 30.
    const int at = 0;
    const int before = -1;
    const int after = 1;
    // The step is -1 for the unit before the offset, 0 for the one at it and 1 for the one after
    // it.
    QTest::newRow("the character at an offset") << int(QAccessible::CharBoundary) << 0 << at << "A" << 0;
    // Offset 38 is the combining acute, which belongs to the character that starts with the e at
    // 37.
    QTest::newRow("a letter with its combining mark is one character")
        << int(QAccessible::CharBoundary) << 38 << at << "e\u0301" << 37;
    // The character before offset 25 is the line feed at 24 that ends the first line.
    QTest::newRow("the character before a line's start is the line feed")
        << int(QAccessible::CharBoundary) << 25 << before << "\n"
        << 24;
    QTest::newRow("the word at an offset") << int(QAccessible::WordBoundary) << 8 << at << "kota" << 7;
    // Offset 11 is the full stop, and the piece there is ". " from 11 to 13.
    QTest::newRow("the full stop and blank between two words")
        << int(QAccessible::WordBoundary) << 11 << at << ". " << 11;
    // Offset 4 lies in "ma" (4 to 6), and the piece after it is the blank at 6.
    QTest::newRow("what follows a word") << int(QAccessible::WordBoundary) << 4 << after << " " << 6;
    // Offset 13 starts "Kot", and the piece before it is ". " at 11.
    QTest::newRow("what comes before a word") << int(QAccessible::WordBoundary) << 13 << before << ". " << 11;
    // The second sentence runs from 13 to 25 and takes its line's line feed.
    QTest::newRow("the sentence at an offset")
        << int(QAccessible::SentenceBoundary) << 14 << at << "Kot ma Al\u0119!\n"
        << 13;
    // Before the sentence at 13 lies the first one, from 0, with its blank.
    QTest::newRow("the sentence before")
        << int(QAccessible::SentenceBoundary) << 14 << before << "Ala ma kota. " << 0;
    QTest::newRow("the line at an offset, with its line feed")
        << int(QAccessible::LineBoundary) << 26 << at << "KBA\n"
        << 25;
    QTest::newRow("an empty line") << int(QAccessible::LineBoundary) << 29 << at << "\n" << 29;
    // After the empty line comes the last line, 30 to 39, with no line feed.
    QTest::newRow("the last line has no line feed")
        << int(QAccessible::LineBoundary) << 29 << after << "Roland e\u0301" << 30;
    // Before the first line there is nothing, and the start is still 0.
    QTest::newRow("before the first line there is nothing")
        << int(QAccessible::LineBoundary) << 3 << before << "" << 0;
    QTest::newRow("a paragraph is a line") << int(QAccessible::ParagraphBoundary) << 26 << at << "KBA\n"
                                           << 25;
    QTest::newRow("no boundary gives the whole text")
        << int(QAccessible::NoBoundary) << 5 << at << "Ala ma kota. Kot ma Al\u0119!\nKBA\n\nRoland e\u0301"
        << 0;
    // Offset 39 is the text's end, which gives an empty piece starting there.
    QTest::newRow("at the end of the text there is nothing")
        << int(QAccessible::CharBoundary) << 39 << at << "" << 39;
    // Offset 40 is past the end, which gives -1 for both start and end.
    QTest::newRow("past the end of the text neither")
        << int(QAccessible::WordBoundary) << 40 << at << "" << -1;
}

void tst_ListField::aScreenReaderReadsByUnit()
{
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(int, step);
    QFETCH(QString, expected);
    QFETCH(int, start);

    m_field->setPlainText(QStringLiteral("Ala ma kota. Kot ma Al\u0119!\nKBA\n\nRoland e\u0301"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(m_field)->textInterface();
    const auto type = QAccessible::TextBoundaryType(boundary);
    // Starting at -2, a value the interface never sets cannot pass as -1 or as an offset.
    int found = -2;
    int end = -2;
    const QString piece = step < 0   ? text->textBeforeOffset(offset, type, &found, &end)
                          : step > 0 ? text->textAfterOffset(offset, type, &found, &end)
                                     : text->textAtOffset(offset, type, &found, &end);
    QCOMPARE(piece, expected);
    QCOMPARE(found, start);
    // The end is the start plus the piece's length, or -1 along with a start of -1.
    QCOMPARE(end, start < 0 ? -1 : start + int(expected.size()));
}

void tst_ListField::aScreenReaderEditsTheField()
{
    m_field->setPlainText(QStringLiteral("KBA\nRoland"));
    // Cursor at 6, inside "Roland", which starts at 4.
    m_field->setCursorPosition(6);
    QAccessibleEditableTextInterface *edit =
        QAccessible::queryAccessibleInterface(m_field)->editableTextInterface();
    QVERIFY(edit);

    edit->insertText(0, QStringLiteral("Heidelberg\r\n"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("Heidelberg\nKBA\nRoland"));
    // The insertion before the cursor is 11 units once its CR LF is turned into one line feed, so
    // the cursor moves from 6 to 17.
    QCOMPARE(m_field->cursorPosition(), 17); // still within "Roland"
    // 11 to 14 is "KBA", which becomes "Komori".
    edit->replaceText(11, 14, QStringLiteral("Komori"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("Heidelberg\nKomori\nRoland"));
    // 17 to 24 is the line feed and "Roland" after "Komori".
    edit->deleteText(17, 24);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("Heidelberg\nKomori"));
    // Setting the accessible value replaces the whole text.
    QAccessible::queryAccessibleInterface(m_field)->setText(QAccessible::Value, QStringLiteral("maszyna"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna"));

    // Each edit is undone as the user's own would be.
    const QStringList afterEachUndo = {"Heidelberg\nKomori", "Heidelberg\nKomori\nRoland",
                                       "Heidelberg\nKBA\nRoland", "KBA\nRoland"};
    for (const QString &expected : afterEachUndo) {
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(m_field->toPlainText(), expected);
    }
}

void tst_ListField::assistiveTechnologyHearsOfEveryChange_data()
{
    // The columns hold the anchor and cursor to start with, the keys and typed text, whether
    // accessibility is switched on, and the lines heard is expected to hold.
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QStringList>("expected");

    // Each starts from "KBA\nRoland".
    QTest::newRow("a typed letter is inserted and the cursor moves on")
        << 3 << 3 << ""
        << "X" << true << QStringList{"inserted 3 X", "cursor 4"};
    QTest::newRow("Backspace removes the letter before the cursor")
        << 3 << 3 << "Backspace"
        << "" << true << QStringList{"removed 2 A", "cursor 2"};
    // Typing over "KBA" selected from 0 to 3 is one update with the removed and inserted texts,
    // followed by the cursor at 1 and an empty selection there.
    QTest::newRow("a letter typed over a selection replaces it")
        << 0 << 3 << ""
        << "Z" << true << QStringList{"updated 0 KBA Z", "cursor 1", "selection 1 1"};
    QTest::newRow("an arrow moves the cursor alone") << 0 << 0 << "Right"
                                                     << "" << true << QStringList{"cursor 1"};
    // Shift+Down from 0 moves to column 0 of the next line, 4, and selects from 0 to it.
    QTest::newRow("Shift and an arrow select") << 0 << 0 << "Shift+Down"
                                               << "" << true << QStringList{"cursor 4", "selection 0 4"};
    // Delete at 0 leaves the cursor where it was, so only the removal is heard; the undo reinserts
    // the K and puts the cursor after it, at 1.
    QTest::newRow("undo puts back what Delete removed")
        << 0 << 0 << "Delete, Ctrl+Z"
        << "" << true << QStringList{"removed 0 K", "inserted 0 K", "cursor 1"};
    // "Roland" ends at 10, and the line feed goes in there.
    QTest::newRow("Return inserts a line feed") << 10 << 10 << "Return"
                                                << "" << true << QStringList{"inserted 10 \n", "cursor 11"};
    // With accessibility switched off, neither the Backspace nor the typed X is heard.
    QTest::newRow("with nothing listening nothing is told") << 3 << 3 << "Backspace"
                                                            << "X" << false << QStringList();
}

void tst_ListField::assistiveTechnologyHearsOfEveryChange()
{
    QFETCH(int, anchor);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(bool, listening);
    QFETCH(QStringList, expected);

    m_field->setPlainText(QStringLiteral("KBA\nRoland"));
    m_field->setCursorPosition(anchor);
    m_field->setCursorPosition(cursor, true);
    // The handler is installed before accessibility is switched, so every event from the keys
    // below reaches listen.
    QAccessible::installUpdateHandler(&listen);
    if (!setAccessibilityActive(listening))
        QSKIP("Accessibility cannot be switched here: Qt's private headers or the platform's support are "
              "missing.");
    press(keys);
    type(typed);
    QCOMPARE(heard, expected);
}

// An application object is created, as the widgets need one.
QTEST_MAIN(tst_ListField)
#include "tst_listfield.moc"
