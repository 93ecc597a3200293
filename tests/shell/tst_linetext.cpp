#include "shell/linetext.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using namespace tiskal;

namespace {

// The index as a fresh reading of the text would give it.
void compareWithFreshIndex(const LineText &text)
{
    const LineText fresh(text.text());
    QCOMPARE(text.lineCount(), fresh.lineCount());
    for (qsizetype line = 0; line < fresh.lineCount(); ++line) {
        QCOMPARE(text.lineStart(line), fresh.lineStart(line));
        QCOMPARE(text.lineLength(line), fresh.lineLength(line));
    }
    QCOMPARE(text.lineLength(text.longestLine()), fresh.lineLength(fresh.longestLine()));
}

} // namespace

class tst_LineText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indexesTheLines_data();
    void indexesTheLines();
    void findsTheLineOfAPosition_data();
    void findsTheLineOfAPosition();
    void randomChangesKeepTheIndexAndUndoAll();
    void typingIsUndoneTogether();
    void undoAndRedoGiveTheChangedSpan();
    void aNewChangeDropsWhatWasUndone();
};

void tst_LineText::indexesTheLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("longest");

    QTest::newRow("empty") << QString() << QStringList{""} << QString();
    QTest::newRow("one line") << "KBA" << QStringList{"KBA"} << "KBA";
    QTest::newRow("a line feed at the end starts an empty line") << "KBA\n"
                                                                 << QStringList{"KBA", ""} << "KBA";
    QTest::newRow("only line feeds") << "\n\n" << QStringList{"", "", ""} << QString();
    QTest::newRow("the first of two longest")
        << "ab\ncde\nfgh\ni" << QStringList{"ab", "cde", "fgh", "i"} << "cde";
    QTest::newRow("a carriage return is a character") << "a\rb\nc" << QStringList{"a\rb", "c"} << "a\rb";
}

void tst_LineText::indexesTheLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QString, longest);

    const LineText indexed(text);
    QCOMPARE(indexed.text(), text);
    QCOMPARE(indexed.lineCount(), lines.size());
    for (qsizetype line = 0; line < lines.size(); ++line)
        QCOMPARE(indexed.lineText(line).toString(), lines.at(line));
    QCOMPARE(indexed.lineText(indexed.longestLine()).toString(), longest);
}

void tst_LineText::findsTheLineOfAPosition_data()
{
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("line");

    // "ab\n\ncd": a, b and the first LF on line 0, the second LF on line 1, c and d on line 2.
    QTest::newRow("start") << qsizetype(0) << qsizetype(0);
    QTest::newRow("before the line feed") << qsizetype(2) << qsizetype(0);
    QTest::newRow("right after a line feed") << qsizetype(3) << qsizetype(1);
    QTest::newRow("after an empty line") << qsizetype(4) << qsizetype(2);
    QTest::newRow("end") << qsizetype(6) << qsizetype(2);
}

void tst_LineText::findsTheLineOfAPosition()
{
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, line);
    QCOMPARE(LineText(QStringLiteral("ab\n\ncd")).lineOf(position), line);
}

// Changes of every kind, many of them across line feeds, each checked against a fresh index;
// then undoing every change gives back the first text and redoing them the last.
void tst_LineText::randomChangesKeepTheIndexAndUndoAll()
{
    QRandomGenerator random(20261213);
    const QString start = QStringLiteral("maszyna A\nKBA\n\nRoland 700\nŻuraw");
    LineText text(start);
    static const QStringList pieces = {"", "x", "\n", "ab\ncd", "\n\n", "Łuk\n", "długa nazwa maszyny"};
    for (int step = 0; step < 400; ++step) {
        const qsizetype position = random.bounded(qint64(text.size() + 1));
        const qsizetype length = random.bounded(qint64(std::min<qsizetype>(text.size() - position, 12) + 1));
        const QString inserted = pieces.at(random.bounded(qint64(pieces.size())));
        QString expected = text.text();
        expected.replace(position, length, inserted);
        text.replace(position, length, inserted, random.bounded(2) == 0);
        QCOMPARE(text.text(), expected);
        compareWithFreshIndex(text);
        if (QTest::currentTestFailed())
            return;
    }
    const QString end = text.text();
    while (text.undo())
        compareWithFreshIndex(text);
    QCOMPARE(text.text(), start);
    while (text.redo())
        compareWithFreshIndex(text);
    QCOMPARE(text.text(), end);
}

void tst_LineText::typingIsUndoneTogether()
{
    LineText text(QStringLiteral("KBA"));
    text.replace(3, 0, QStringLiteral(" R"), true);
    text.replace(5, 0, QStringLiteral("a"), true);
    text.replace(6, 0, QStringLiteral("pida"), true);
    QCOMPARE(text.text(), QStringLiteral("KBA Rapida"));
    text.undo();
    QCOMPARE(text.text(), QStringLiteral("KBA"));
    QVERIFY(!text.canUndo());

    // A line feed, a jump elsewhere and a change that is no typing each start a change of
    // their own.
    text.replace(3, 0, QStringLiteral("1"), true);
    text.replace(4, 0, QStringLiteral("\n"), true);
    text.replace(5, 0, QStringLiteral("2"), true);
    text.replace(0, 0, QStringLiteral("3"), true);
    text.replace(1, 0, QStringLiteral("4"), false);
    QCOMPARE(text.text(), QStringLiteral("34KBA1\n2"));
    const QStringList afterEachUndo = {"3KBA1\n2", "KBA1\n2", "KBA1\n", "KBA1", "KBA"};
    for (const QString &expected : afterEachUndo) {
        text.undo();
        QCOMPARE(text.text(), expected);
    }
}

void tst_LineText::undoAndRedoGiveTheChangedSpan()
{
    LineText text(QStringLiteral("maszyna A\nmaszyna B"));
    text.replace(8, 2, QStringLiteral("X\nY\nZ"));
    QCOMPARE(text.text(), QStringLiteral("maszyna X\nY\nZmaszyna B"));
    QCOMPARE(text.undo(), (LineText::Span{8, 2}));
    QCOMPARE(text.text(), QStringLiteral("maszyna A\nmaszyna B"));
    QCOMPARE(text.redo(), (LineText::Span{8, 5}));
    QVERIFY(!text.redo());
}

void tst_LineText::aNewChangeDropsWhatWasUndone()
{
    LineText text(QStringLiteral("a"));
    text.replace(1, 0, QStringLiteral("b"));
    text.undo();
    QVERIFY(text.canRedo());
    text.replace(0, 1, QStringLiteral("c"));
    QVERIFY(!text.canRedo());
    text.undo();
    QCOMPARE(text.text(), QStringLiteral("a"));
    QVERIFY(!text.canUndo());
}

TISKAL_TEST_CLASS_APPLESS(tst_LineText)
#include "tst_linetext.moc"
