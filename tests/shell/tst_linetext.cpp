/*
 * Checks LineText, a text kept together with an index of where each line starts, against
 * hand-worked cases, against a fresh index of the same text and against Qt's boundary finder. A
 * LineText is built from a string and then read through text, lineCount, lineStart, lineLength,
 * lineText, longestLine and lineOf. It is changed through replace, whose last argument marks a
 * change as typing so that neighbouring keystrokes undo together. undo and redo give the span of
 * text they put back, and lastEdit records the last change as a position, the removed text and the
 * inserted text. unitAt finds the character, word, sentence or line around a position, and
 * compareWithFreshIndex is the shared check that an edited index still matches one read afresh
 * from its text.
 */
#include "shell/linetext.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace tiskal;

namespace {

// The index as a fresh reading of the text would give it.
void compareWithFreshIndex(const LineText &text)
{
    // A LineText built from the current text is the reference, so any drift left by updating the
    // index in place after replace, undo or redo shows up as a mismatch below.
    const LineText fresh(text.text());
    QCOMPARE(text.lineCount(), fresh.lineCount());
    for (qsizetype line = 0; line < fresh.lineCount(); ++line) {
        QCOMPARE(text.lineStart(line), fresh.lineStart(line));
        QCOMPARE(text.lineLength(line), fresh.lineLength(line));
    }
    // Only the lengths are compared, so the edited index may name a different line than the fresh
    // one when several lines share the greatest length.
    QCOMPARE(text.lineLength(text.longestLine()), fresh.lineLength(fresh.longestLine()));
}

} // namespace

// Qt Test runs each private slot as a test function, and a slot ending in _data supplies the rows
// that QFETCH reads in the slot of the same name.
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
    void findsCharactersWordsSentencesAndLines_data();
    void findsCharactersWordsSentencesAndLines();
    void unitsInALongLineAreThoseOfTheWholeLine();
    void theLastEditTellsWhatChanged();
};

void tst_LineText::indexesTheLines_data()
{
    // The columns hold the text, its lines without their line feeds, and the text of the line
    // longestLine should name.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("longest");

    // Even an empty text has one empty line, so lineCount is at least one.
    QTest::newRow("empty") << QString() << QStringList{""} << QString();
    QTest::newRow("one line") << "KBA" << QStringList{"KBA"} << "KBA";
    QTest::newRow("a line feed at the end starts an empty line") << "KBA\n"
                                                                 << QStringList{"KBA", ""} << "KBA";
    // Each line feed ends a line and starts another, so n line feeds give n + 1 lines, here three
    // empty ones.
    QTest::newRow("only line feeds") << "\n\n" << QStringList{"", "", ""} << QString();
    // "cde" and "fgh" both have three characters, and the earlier one is expected.
    QTest::newRow("the first of two longest")
        << "ab\ncde\nfgh\ni" << QStringList{"ab", "cde", "fgh", "i"} << "cde";
    // Only a line feed splits lines, so the carriage return stays inside the first line and makes
    // it the longest at three characters.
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
    // lineText gives a line without its line feed, turned into a QString for the comparison.
    for (qsizetype line = 0; line < lines.size(); ++line)
        QCOMPARE(indexed.lineText(line).toString(), lines.at(line));
    // longestLine gives a line number, read back through lineText.
    QCOMPARE(indexed.lineText(indexed.longestLine()).toString(), longest);
}

void tst_LineText::findsTheLineOfAPosition_data()
{
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("line");

    // "ab\n\ncd": a, b and the first LF on line 0, the second LF on line 1, c and d on line 2.
    QTest::newRow("start") << qsizetype(0) << qsizetype(0);
    // Position 2 is the first line feed itself, which belongs to the line it ends.
    QTest::newRow("before the line feed") << qsizetype(2) << qsizetype(0);
    QTest::newRow("right after a line feed") << qsizetype(3) << qsizetype(1);
    QTest::newRow("after an empty line") << qsizetype(4) << qsizetype(2);
    // Position 6 equals the text's size, one past its last character, and still maps to the last
    // line.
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
    // A fixed seed gives the same 400 steps on every run, so a failure can be replayed.
    QRandomGenerator random(20261213);
    const QString start = QStringLiteral("maszyna A\nKBA\n\nRoland 700\nŻuraw");
    LineText text(start);
    // The empty piece makes a step a pure deletion, and the pieces with one or two line feeds
    // split and join lines.
    static const QStringList pieces = {"", "x", "\n", "ab\ncd", "\n\n", "Łuk\n", "długa nazwa maszyny"};
    for (int step = 0; step < 400; ++step) {
        // bounded(n) gives 0 to n - 1, so the position runs from 0 to the size itself, and
        // appending at the end happens too.
        const qsizetype position = random.bounded(qint64(text.size() + 1));
        // The length stays within the text and at most 12: with size 30 and position 25 it is
        // bounded(6), so 0 to 5.
        const qsizetype length = random.bounded(qint64(std::min<qsizetype>(text.size() - position, 12) + 1));
        const QString inserted = pieces.at(random.bounded(qint64(pieces.size())));
        // The expected text comes from QString::replace on a copy, independent of LineText.
        QString expected = text.text();
        expected.replace(position, length, inserted);
        // Half the steps are marked as typing, so the code that joins changes into one undo step
        // is exercised alongside plain changes.
        text.replace(position, length, inserted, random.bounded(2) == 0);
        QCOMPARE(text.text(), expected);
        compareWithFreshIndex(text);
        // A failing QCOMPARE inside the helper returns only from the helper, so the loop checks
        // the failure itself and stops at the first one.
        if (QTest::currentTestFailed())
            return;
    }
    // The last text is kept to check that redoing everything reaches it again.
    const QString end = text.text();
    // undo gives a value that tests false once nothing is left to undo, which ends the loop, and
    // the index is checked after each step.
    while (text.undo())
        compareWithFreshIndex(text);
    // However the changes were grouped, undoing them all must give back the first text.
    QCOMPARE(text.text(), start);
    while (text.redo())
        compareWithFreshIndex(text);
    QCOMPARE(text.text(), end);
}

void tst_LineText::typingIsUndoneTogether()
{
    LineText text(QStringLiteral("KBA"));
    // Each insertion starts where the previous one ended (3, then 5, then 6) and is marked as
    // typing, so the three become one change.
    text.replace(3, 0, QStringLiteral(" R"), true);
    text.replace(5, 0, QStringLiteral("a"), true);
    text.replace(6, 0, QStringLiteral("pida"), true);
    QCOMPARE(text.text(), QStringLiteral("KBA Rapida"));
    text.undo();
    QCOMPARE(text.text(), QStringLiteral("KBA"));
    // The joined change was the only one, so nothing is left to undo.
    QVERIFY(!text.canUndo());

    // A line feed, a jump elsewhere and a change that is no typing each start a change of
    // their own.
    text.replace(3, 0, QStringLiteral("1"), true);
    // The line feed continues at the cursor but still starts a change of its own.
    text.replace(4, 0, QStringLiteral("\n"), true);
    // The 2 typed right after the line feed is not joined to it either.
    text.replace(5, 0, QStringLiteral("2"), true);
    // Position 0 is a jump away from the cursor at 6, so the 3 is a change of its own.
    text.replace(0, 0, QStringLiteral("3"), true);
    // The 4 follows the 3 directly, but it is not typing, so it stays apart.
    text.replace(1, 0, QStringLiteral("4"), false);
    QCOMPARE(text.text(), QStringLiteral("34KBA1\n2"));
    // One undo per change, in reverse: the 4, the 3, the 2, the line feed and the 1.
    const QStringList afterEachUndo = {"3KBA1\n2", "KBA1\n2", "KBA1\n", "KBA1", "KBA"};
    for (const QString &expected : afterEachUndo) {
        text.undo();
        QCOMPARE(text.text(), expected);
    }
}

void tst_LineText::undoAndRedoGiveTheChangedSpan()
{
    LineText text(QStringLiteral("maszyna A\nmaszyna B"));
    // The two characters "A\n" at 8 are replaced by five, which joins the two lines into three.
    text.replace(8, 2, QStringLiteral("X\nY\nZ"));
    QCOMPARE(text.text(), QStringLiteral("maszyna X\nY\nZmaszyna B"));
    // The undo span is where the restored text now lies: position 8, two characters.
    QCOMPARE(text.undo(), (LineText::Span{8, 2}));
    QCOMPARE(text.text(), QStringLiteral("maszyna A\nmaszyna B"));
    // The redo span covers the five inserted characters from position 8.
    QCOMPARE(text.redo(), (LineText::Span{8, 5}));
    // With everything redone there is nothing more to redo.
    QVERIFY(!text.redo());
}

void tst_LineText::aNewChangeDropsWhatWasUndone()
{
    LineText text(QStringLiteral("a"));
    text.replace(1, 0, QStringLiteral("b"));
    text.undo();
    QVERIFY(text.canRedo());
    // A change made after an undo drops the undone "b" from the redo history.
    text.replace(0, 1, QStringLiteral("c"));
    QVERIFY(!text.canRedo());
    // Only the "c" change is left, and undoing it gives back "a" with nothing before it.
    text.undo();
    QCOMPARE(text.text(), QStringLiteral("a"));
    QVERIFY(!text.canUndo());
}

void tst_LineText::findsCharactersWordsSentencesAndLines_data()
{
    QTest::addColumn<QString>("text");
    // The columns hold the text, the kind of unit, the position asked about, the unit's text and
    // where it starts.
    QTest::addColumn<TextUnit>("unit");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qsizetype>("start");

    // An e followed by the combining acute U+0301: two UTF-16 units that make one character.
    const QString acute = QStringLiteral("e\u0301");
    QTest::newRow("a letter with its combining acute is one character")
        << "ae\u0301b" << TextUnit::Character << qsizetype(1) << acute << qsizetype(1);
    // Position 2 lies inside that character, and the unit found still starts at 1.
    QTest::newRow("a position between the letter and its mark belongs to the letter")
        << "ae\u0301b" << TextUnit::Character << qsizetype(2) << acute << qsizetype(1);
    // Z with a combining dot above is two units that make one character, starting at 0.
    QTest::newRow("a decomposed Polish letter is one character")
        << "Z\u0307o\u0301lw" << TextUnit::Character << qsizetype(0) << "Z\u0307" << qsizetype(0);
    // Both the thumbs-up and the skin tone take two UTF-16 units each, so the character spans 1 to
    // 5 and position 3 falls inside it.
    QTest::newRow("an emoji with its skin tone is one character")
        << QString::fromUtf8("a\U0001F44D\U0001F3FDb") << TextUnit::Character << qsizetype(3)
        << QString::fromUtf8("\U0001F44D\U0001F3FD") << qsizetype(1);
    // Three emoji of two units each and two joiners make eight units from 1 to 9, and position 5
    // falls inside them.
    QTest::newRow("a family joined by zero-width joiners is one character")
        << QString::fromUtf8("a\U0001F468\u200D\U0001F469\u200D\U0001F467") << TextUnit::Character
        << qsizetype(5) << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467") << qsizetype(1);
    // Each regional indicator takes two units, so the first flag spans 0 to 4 and position 4 is
    // the start of the second.
    QTest::newRow("two regional indicators make one flag, the next two another")
        << QString::fromUtf8("\U0001F1F5\U0001F1F1\U0001F1E9\U0001F1EA") << TextUnit::Character
        << qsizetype(4) << QString::fromUtf8("\U0001F1E9\U0001F1EA") << qsizetype(4);
    QTest::newRow("a line feed is a character of its own")
        << "ab\ncd" << TextUnit::Character << qsizetype(2) << "\n"
        << qsizetype(2);
    // The carriage return comes out as a character by itself, not joined with the line feed after
    // it.
    QTest::newRow("so is a carriage return before it")
        << "ab\r\ncd" << TextUnit::Character << qsizetype(2) << "\r" << qsizetype(2);
    QTest::newRow("a word") << "Ala ma kota" << TextUnit::Word << qsizetype(9) << "kota" << qsizetype(7);
    // Position 5 is the blank, and the word unit there is the whole run ". " from 4 to 6.
    QTest::newRow("the blank and the full stop between two words are one piece")
        << "kota. Kot" << TextUnit::Word << qsizetype(5) << ". " << qsizetype(4);
    // The first word takes five units (0 to 5) and the second, with two combining marks, six (6 to
    // 12), so position 8, its o, finds the whole second word.
    QTest::newRow("a decomposed Polish word is one word")
        << "\u017Bo\u0301\u0142w Z\u0307o\u0301\u0142w" << TextUnit::Word << qsizetype(8)
        << "Z\u0307o\u0301\u0142w" << qsizetype(6);
    // Position 0 finds "ab" alone, without the line feed after it.
    QTest::newRow("a word ends at the line feed")
        << "ab\ncd" << TextUnit::Word << qsizetype(0) << "ab" << qsizetype(0);
    // The sentence takes the blank that follows its full stop, 13 units from 0.
    QTest::newRow("a sentence with the blank after it")
        << "Ala ma kota. Kot ma Al\u0119." << TextUnit::Sentence << qsizetype(3) << "Ala ma kota. "
        << qsizetype(0);
    // With no full stop, the sentence still ends at its line and takes the line feed.
    QTest::newRow("a sentence ends with its line")
        << "Ala ma kota\nKot" << TextUnit::Sentence << qsizetype(0) << "Ala ma kota\n"
        << qsizetype(0);
    // Position 4 is the d, and the line found spans 3 to 6, its line feed included.
    QTest::newRow("a line with its line feed") << "ab\ncd\nef" << TextUnit::Line << qsizetype(4) << "cd\n"
                                               << qsizetype(3);
    QTest::newRow("the line feed belongs to its line") << "ab\ncd" << TextUnit::Line << qsizetype(2) << "ab\n"
                                                       << qsizetype(0);
    // The last line spans 3 to 5 with no line feed after it.
    QTest::newRow("the last line has none")
        << "ab\ncd" << TextUnit::Line << qsizetype(4) << "cd" << qsizetype(3);
    // At the end of the text the range is empty: it starts and ends at 2.
    QTest::newRow("at the end of the text there is nothing")
        << "ab" << TextUnit::Word << qsizetype(2) << "" << qsizetype(2);
}

void tst_LineText::findsCharactersWordsSentencesAndLines()
{
    QFETCH(QString, text);
    QFETCH(TextUnit, unit);
    QFETCH(qsizetype, position);
    QFETCH(QString, expected);
    QFETCH(qsizetype, start);

    const LineText lines(text);
    // Range is a half-open pair, start included and end excluded.
    const LineText::Range range = lines.unitAt(unit, position);
    QCOMPARE(range.start, start);
    // The end is exclusive, so end - start is the unit's length.
    QCOMPARE(text.mid(range.start, range.end - range.start), expected);
}

// A long line of Polish words, decomposed letters, emoji with modifiers and joiners, flags and
// sentences: the characters, words and sentences found near a position are those that a
// boundary finder going through the whole line finds, and stepping over characters forwards
// and backwards stops exactly at their boundaries.
void tst_LineText::unitsInALongLineAreThoseOfTheWholeLine()
{
    // The pieces are letters, blanks, punctuation, combining marks, emoji with a modifier and with
    // joiners, a flag, a conjunct and a tab, so every kind of boundary occurs many times.
    static const QStringList pieces = {"maszyna",
                                       " ",
                                       "Heidelberg",
                                       ". ",
                                       "\u017B\u00F3\u0142w",
                                       "Z\u0307o\u0301\u0142w",
                                       ", ",
                                       "74",
                                       QString::fromUtf8("\U0001F44D\U0001F3FD"),
                                       QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                                       QString::fromUtf8("\U0001F1F5\U0001F1F1"),
                                       "e\u0301\u0323",
                                       "? ",
                                       "  ",
                                       "\u0915\u094D\u0937",
                                       "\t"};
    // Seed 17 builds the same line, at least 20000 UTF-16 units long, on every run.
    QRandomGenerator random(17);
    QString line;
    while (line.size() < 20000)
        line += pieces.at(random.bounded(qint64(pieces.size())));
    const LineText text(line);

    // The finder's boundaries from 0 to the end; toNextBoundary gives -1 after the last one, which
    // ends the loop.
    const auto boundaries = [&line](QTextBoundaryFinder::BoundaryType type, bool wordEnds) {
        QList<qsizetype> found;
        QTextBoundaryFinder finder(type, line);
        for (qsizetype position = 0; position >= 0; position = finder.toNextBoundary()) {
            const auto reasons = finder.boundaryReasons();
            // For words, only boundaries that start or end a word are kept, along with 0 and the
            // end, so a run of blanks and punctuation between two words stays one piece, as in the
            // ". " case above.
            if (!wordEnds || position == 0 || position == line.size() ||
                (reasons & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
                found.append(position);
        }
        return found;
    };
    const std::pair<TextUnit, QList<qsizetype>> kinds[] = {
        {TextUnit::Character, boundaries(QTextBoundaryFinder::Grapheme, false)},
        {TextUnit::Word, boundaries(QTextBoundaryFinder::Word, true)},
        {TextUnit::Sentence, boundaries(QTextBoundaryFinder::Sentence, false)},
    };
    for (const auto &[unit, ends] : kinds) {
        for (int probe = 0; probe < 300; ++probe) {
            // bounded(size) never gives the size itself, so some boundary always lies after the
            // position.
            const qsizetype position = random.bounded(qint64(line.size()));
            // upper_bound finds the first boundary past the position, and the one before it is at
            // or before the position, so the two enclose the unit that contains it; for position 0
            // the earlier one is 0.
            const auto after = std::upper_bound(ends.begin(), ends.end(), position);
            const LineText::Range expected{*(after - 1), *after};
            QCOMPARE(text.unitAt(unit, position), expected);
        }
    }

    // Stepping forward with nextCharacter from 0 until the end must stop exactly at the grapheme
    // boundaries.
    QList<qsizetype> forwards{0};
    while (forwards.last() < line.size())
        forwards.append(text.nextCharacter(forwards.last()));
    QCOMPARE(forwards, kinds[0].second);
    // Stepping backwards is prepended, so the list comes out in ascending order and can be
    // compared with the same boundaries.
    QList<qsizetype> backwards{line.size()};
    while (backwards.first() > 0)
        backwards.prepend(text.previousCharacter(backwards.first()));
    QCOMPARE(backwards, kinds[0].second);
}

void tst_LineText::theLastEditTellsWhatChanged()
{
    LineText text(QStringLiteral("maszyna A"));
    const auto edit = [&text] {
        // lastEdit changes with every edit, so its fields are copied into strings straight away.
        const LineText::Edit &last = text.lastEdit();
        return QStringList{QString::number(last.position), last.removed, last.inserted};
    };
    text.replace(8, 1, QStringLiteral("KBA\nRoland"));
    QCOMPARE(edit(), (QStringList{"8", "A", "KBA\nRoland"}));
    text.undo();
    // An undo is reported as the reverse edit: same position, with the removed and inserted texts
    // swapped.
    QCOMPARE(edit(), (QStringList{"8", "KBA\nRoland", "A"}));
    text.redo();
    QCOMPARE(edit(), (QStringList{"8", "A", "KBA\nRoland"}));
}

// No application object is created, since these tests use no widgets.
QTEST_APPLESS_MAIN(tst_LineText)
#include "tst_linetext.moc"
