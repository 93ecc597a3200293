/*
 * Tests prepareGuide on small Markdown samples and then on the guide under TISKAL_DOCS_DIR. An
 * anchor line directly above a heading, with only blank lines allowed between them, is removed
 * from the text and paired with the heading's words. The guide must give unique anchor names
 * covering every entry of guideSections(), and guideAnchorFor must map window names to them. Every
 * picture the Markdown links must exist on disk. QTEST_APPLESS_MAIN suffices because nothing here
 * creates widgets.
 */
#include "help/guide.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace tiskal;

class tst_Guide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anchorLinesNameTheHeadingBelowThem_data();
    void anchorLinesNameTheHeadingBelowThem();
    void everyWindowHasItsSectionInTheGuide();
    void everyPictureTheGuideShowsExists();
};

namespace {

// A missing or unreadable file gives an empty string, so the later checks fail rather than crash.
QString guideText()
{
    QFile file(QStringLiteral(TISKAL_DOCS_DIR "/podrecznik.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

void tst_Guide::anchorLinesNameTheHeadingBelowThem_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QList<GuideAnchor>>("anchors");

    QTest::newRow("an anchor line names the next heading and goes")
        << "Wstęp\n\n<a id=\"tony\"></a>\n## Wartości tonalne\n\nTekst.\n"
        << "Wstęp\n\n## Wartości tonalne\n\nTekst.\n"
        << QList<GuideAnchor>{{"tony", "Wartości tonalne"}};
    // The blank line after the anchor stays in the text while the anchor line goes, and the
    // closing ### is not part of the heading's name.
    QTest::newRow("blank lines may stand between the anchor and its heading")
        << "<a id=\"a\"></a>\n\n### Pierwszy ###\n"
        << "\n### Pierwszy ###\n"
        << QList<GuideAnchor>{{"a", "Pierwszy"}};
    // The anchor line is still removed, but because a paragraph follows it, it names nothing.
    QTest::newRow("an anchor before a paragraph names nothing") << "<a id=\"a\"></a>\nAkapit.\n# Nagłówek\n"
                                                                << "Akapit.\n# Nagłówek\n"
                                                                << QList<GuideAnchor>{};
    // Only a line that is the anchor alone is recognised; here the text is returned unchanged.
    QTest::newRow("an anchor within a line stays text")
        << "Tekst <a id=\"a\"></a>\n# Nagłówek"
        << "Tekst <a id=\"a\"></a>\n# Nagłówek" << QList<GuideAnchor>{};
    QTest::newRow("headings in order") << "<a id=\"a\"></a>\n# A\n<a id=\"b\"></a>\n## B\n"
                                       << "# A\n## B\n"
                                       << QList<GuideAnchor>{{"a", "A"}, {"b", "B"}};
}

void tst_Guide::anchorLinesNameTheHeadingBelowThem()
{
    QFETCH(QString, markdown);
    QFETCH(QString, prepared);
    QFETCH(QList<GuideAnchor>, anchors);
    const PreparedGuide guide = prepareGuide(markdown);
    QCOMPARE(guide.markdown, prepared);
    QCOMPARE(guide.anchors, anchors);
}

void tst_Guide::everyWindowHasItsSectionInTheGuide()
{
    const PreparedGuide guide = prepareGuide(guideText());
    QStringList named;
    for (const GuideAnchor &anchor : guide.anchors)
        named << anchor.name;
    // removeDuplicates returns how many entries it dropped, so 0 means every anchor name is
    // unique; on failure the message lists all the names.
    QVERIFY2(named.removeDuplicates() == 0, qPrintable(named.join(u' ')));
    for (const QString &section : guideSections())
        QVERIFY2(named.contains(section), qPrintable(section));
    QCOMPARE(guideAnchorFor(u"frmglowne"), QStringLiteral("tony"));
    QCOMPARE(guideAnchorFor(u"frmtolbarwy"), QStringLiteral("barwa"));
    // A window name guideAnchorFor does not know falls back to the palette's section.
    QCOMPARE(guideAnchorFor(u"an unknown window"), QStringLiteral("paleta"));
}

void tst_Guide::everyPictureTheGuideShowsExists()
{
    // Captures the path of ![alt](path), stopping at a closing bracket or whitespace so that a
    // title after the path is left out.
    static const QRegularExpression picture(QStringLiteral(R"re(!\[[^\]]*\]\(([^)\s]+)\))re"));
    const QString guide = guideText();
    QVERIFY(!guide.isEmpty());
    for (const QRegularExpressionMatch &match : picture.globalMatch(guide)) {
        const QString path = QStringLiteral(TISKAL_DOCS_DIR "/") + match.captured(1);
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}

QTEST_APPLESS_MAIN(tst_Guide)
#include "tst_guide.moc"
