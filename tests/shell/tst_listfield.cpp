#include "shell/listfield.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace tiskal;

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

private:
    // The cursor's rectangle in the field's view.
    QRect cursorInView() const;
    void press(const QString &keys);
    void type(const QString &text);

    std::unique_ptr<QDialog> m_window;
    ListField *m_field = nullptr;
    QPushButton *m_ok = nullptr;
};

void tst_ListField::init()
{
    // As in the settings window: a narrow field in a dialog whose default button is OK.
    m_window = std::make_unique<QDialog>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_field = new ListField;
    m_field->setFixedSize(140, 100);
    m_ok = new QPushButton(QStringLiteral("&OK"));
    m_ok->setDefault(true);
    layout->addWidget(m_field);
    layout->addWidget(m_ok);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_field->setFocus();
    QVERIFY(m_field->hasFocus());
}

void tst_ListField::cleanup()
{
    m_window.reset();
}

QRect tst_ListField::cursorInView() const
{
    return m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-m_field->viewport()->pos());
}

void tst_ListField::press(const QString &keys)
{
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(m_field, sequence[i].key(), sequence[i].keyboardModifiers());
}

// Types `text` a character at a time, as a keyboard does, Polish letters included.
void tst_ListField::type(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, m_field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void tst_ListField::editsByKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");

    QTest::newRow("Return breaks the line") << "KBA" << 3 << "Return"
                                            << "Roland"
                                            << "KBA\nRoland" << 10;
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
    QTest::newRow("Down keeps the column across a short line") << "abcd\nx\nabcd" << 3 << "Down, Down"
                                                               << "X"
                                                               << "abcd\nx\nabcXd" << 11;
    QTest::newRow("Down on the last line goes to the end") << "ab\ncd" << 3 << "Down"
                                                           << "X"
                                                           << "ab\ncdX" << 6;
    QTest::newRow("Up on the first line goes to the start") << "ab\ncd" << 1 << "Up"
                                                            << "X"
                                                            << "Xab\ncd" << 1;
    QTest::newRow("typing replaces a selection") << "maszyna A" << 9 << "Shift+Left"
                                                 << "B"
                                                 << "maszyna B" << 9;
    QTest::newRow("Left ends a selection at its start") << "abc" << 3 << "Shift+Left, Shift+Left, Left"
                                                        << "X"
                                                        << "aXbc" << 2;
    QTest::newRow("Shift+Down selects to the next line") << "ab\ncd" << 1 << "Shift+Down"
                                                         << "X"
                                                         << "aXd" << 2;
    QTest::newRow("Ctrl+A selects everything") << "ab\ncd" << 0 << "Ctrl+A"
                                               << "Z"
                                               << "Z" << 1;
    QTest::newRow("Ctrl+End goes to the end of the text") << "ab\ncd" << 0 << "Ctrl+End"
                                                          << "X"
                                                          << "ab\ncdX" << 6;
    QTest::newRow("Ctrl+Backspace deletes the word before") << "maszyna KBA" << 11 << "Ctrl+Backspace"
                                                            << ""
                                                            << "maszyna " << 8;
    QTest::newRow("Polish letters are typed") << "" << 0 << ""
                                              << "Żółć"
                                              << "Żółć" << 4;
    QTest::newRow("a character beyond the basic plane is passed as one")
        << QString::fromUtf8("a😀b") << 1 << "Right"
        << "X" << QString::fromUtf8("a😀Xb") << 4;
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
    QCOMPARE(m_field->lineCount(), expected.count(u'\n') + 1);
}

void tst_ListField::clipboardUndoAndRedo()
{
    m_field->setPlainText(QStringLiteral("maszyna A\nKBA"));
    press(QStringLiteral("Shift+End, Ctrl+C, Ctrl+End, Return"));
    press(QStringLiteral("Ctrl+V"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA\nmaszyna A"));
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA\n"));
    press(QStringLiteral("Ctrl+Z, Ctrl+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA"));
    press(QStringLiteral("Ctrl+Shift+Z"));
    QCOMPARE(m_field->toPlainText(), QStringLiteral("maszyna A\nKBA\n"));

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
    QSignalSpy clicked(m_ok, &QPushButton::clicked);
    m_field->setPlainText(QStringLiteral("KBA"));
    m_field->setCursorPosition(3);
    QTest::keyClick(m_field, Qt::Key_Return);
    QTest::keyClick(m_field, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\n\n"));
    QCOMPARE(clicked.count(), 0);

    // An access key presses its button, which shows the press for a moment before it clicks.
    QTest::keyClick(m_field, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(m_field->toPlainText(), QStringLiteral("KBA\n\n"));

    QTest::keyClick(m_field, Qt::Key_Tab);
    QVERIFY(m_ok->hasFocus());
}

void tst_ListField::theMousePlacesTheCursorAndSelects()
{
    m_field->setPlainText(QStringLiteral("Heidelberg\nKBA\nRoland"));
    m_field->setCursorPosition(11);
    const int secondLine = cursorInView().center().y();
    QWidget *view = m_field->viewport();

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() - 2, secondLine));
    QCOMPARE(m_field->cursorPosition(), 14);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, secondLine));
    QCOMPARE(m_field->cursorPosition(), 11);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 2, view->height() - 2));
    QCOMPARE(m_field->selectedText(), QStringLiteral("KBA\nRoland"));

    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(view, QPoint(view->width() - 2, secondLine));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() - 2, secondLine));
    QCOMPARE(m_field->selectedText(), QStringLiteral("Heidelberg\nKBA"));

    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(8, secondLine));
    QCOMPARE(m_field->selectedText(), QStringLiteral("KBA"));
}

void tst_ListField::theCursorStaysInViewInHugeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("sideways");

    QString lines;
    for (int i = 0; i < 1000000; ++i)
        lines += QStringLiteral("maszyna\n");
    QTest::newRow("the end of a million lines") << lines << "Ctrl+End" << false;
    QTest::newRow("the end of a line of ten million characters")
        << QString(10000000, u'm') + QStringLiteral("\nKBA") << "End" << true;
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
    QVERIFY2(m_field->viewport()->rect().contains(cursor),
             qPrintable(QStringLiteral("cursor at %1,%2").arg(cursor.x()).arg(cursor.y())));
    QCOMPARE(m_field->horizontalScrollBar()->value() > 0, sideways);
    QVERIFY(!m_field->grab().isNull());
}

void tst_ListField::theContextMenuHasTheUsualEntries()
{
    m_field->setPlainText(QStringLiteral("KBA"));
    QWidget *view = m_field->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view, &event);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    QStringList names;
    QStringList enabled;
    for (const QAction *action : menu->actions()) {
        names.append(action->objectName());
        if (action->isEnabled() && !action->isSeparator())
            enabled.append(action->objectName());
    }
    QCOMPARE(names, (QStringList{"edit-undo", "edit-redo", "", "edit-cut", "edit-copy", "edit-paste",
                                 "edit-delete", "", "select-all"}));
    QVERIFY(!enabled.contains("edit-undo"));
    QVERIFY(!enabled.contains("edit-copy"));
    QVERIFY(enabled.contains("select-all"));

    menu->findChild<QAction *>(QStringLiteral("select-all"))->trigger();
    menu->close();
    QCOMPARE(m_field->selectedText(), QStringLiteral("KBA"));
}

TISKAL_TEST_CLASS(tst_ListField)
#include "tst_listfield.moc"
