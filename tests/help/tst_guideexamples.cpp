/*
 * Each data row is one example read from guide::examplesFile(). The test opens the calculators
 * under a palette and lets guide::runExample type the example in, collecting the names of the
 * pictures it asks for. It closes everything before checking anything. Each shown value must equal
 * the example's expected text, and that text must also appear in the example's section, which
 * guideSection cuts out of the guide.
 */
#include "app/calculators.h"
#include "guideexamples.h"
#include "shell/palettewindow.h"
#include "testsupport.h"

#include <QFile>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

// Every worked example of the guide, typed into the real windows, gives the numbers the guide
// prints in the example's section, and every picture it takes is in docs/images at both scales.
class tst_GuideExamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWindowsShowWhatTheGuideSays_data();
    void theWindowsShowWhatTheGuideSays();
};

namespace {

// Returns the guide from this section's anchor line up to the next anchor line, or to the end for
// the last section. A missing file or anchor gives an empty string, which the test reports with
// the section's name.
QString guideSection(const QString &anchor)
{
    QFile file(QStringLiteral(TISKAL_DOCS_DIR "/podrecznik.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString guide = QString::fromUtf8(file.readAll());
    const qsizetype start = guide.indexOf(QStringLiteral("<a id=\"%1\"></a>").arg(anchor));
    if (start < 0)
        return QString();
    // Starting at start + 1 skips the section's own anchor, so the search finds the next one.
    const qsizetype end = guide.indexOf(QStringLiteral("<a id=\""), start + 1);
    return guide.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

void tst_GuideExamples::theWindowsShowWhatTheGuideSays_data()
{
    QTest::addColumn<guide::GuideExample>("example");
    QString error;
    const QList<guide::GuideExample> examples = guide::readExamples(guide::examplesFile(), &error);
    // A failure here stops the test with readExamples' error as the message when no examples were
    // read.
    QVERIFY2(!examples.isEmpty(), qPrintable(error));
    for (const guide::GuideExample &example : examples)
        QTest::newRow(qPrintable(example.name)) << example;
}

void tst_GuideExamples::theWindowsShowWhatTheGuideSays()
{
    QFETCH(guide::GuideExample, example);
    WorkspaceFixture fixture;
    registerCalculators(fixture.workspace);
    frmtiskal palette(fixture.workspace);
    fixture.workspace.setWindowOwner(&palette);
    palette.show();

    QStringList pictures;
    const guide::ExampleRun run = guide::runExample(
        example, fixture.workspace, &palette, [&](const QString &file, QWidget *) { pictures << file; });
    // Windows are closed and pending deletions flushed before any check, so a failing QVERIFY,
    // which returns at once, cannot leave windows open for the next row.
    fixture.workspace.closeAll();
    flushDeletions();
    QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(u'\n')));

    const QString section = guideSection(example.section);
    QVERIFY2(!section.isEmpty(), qPrintable(example.section));
    for (const guide::ShownValue &value : run.values) {
        QVERIFY2(value.shown == value.expected,
                 qPrintable(QStringLiteral("%1 shows \"%2\", the example says \"%3\"")
                                .arg(value.control, value.shown, value.expected)));
        QVERIFY2(section.contains(value.expected),
                 qPrintable(QStringLiteral("the section %1 does not give \"%2\" (%3)")
                                .arg(example.section, value.expected, value.control)));
    }
    for (const QString &picture : pictures) {
        for (const QString &suffix : {QStringLiteral(".png"), QStringLiteral("@2x.png")}) {
            const QString path = QStringLiteral(TISKAL_DOCS_DIR "/images/") + picture + suffix;
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        // Besides both files existing, the section itself must link the picture at its 1x name.
        QVERIFY2(section.contains(QStringLiteral("images/%1.png").arg(picture)), qPrintable(picture));
    }
}

QTEST_MAIN(tst_GuideExamples)
#include "tst_guideexamples.moc"
