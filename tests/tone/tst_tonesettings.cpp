/*
 * Tests how tone settings are stored and entered. readToneSettings and writeToneSettings load and
 * save the "tony" group of an INI file. withToneSettings rewrites that group inside existing file
 * bytes. readToneDialog checks the dialog's texts in a fixed order and returns either settings or
 * the first error message. toneDialogTexts turns settings back into dialog texts. Each test gets
 * its own temporary folder.
 */
#include "tone/tonesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tiskal;

Q_DECLARE_METATYPE(tiskal::ToneSettings)
Q_DECLARE_METATYPE(tiskal::ToneDialogTexts)

namespace {

const NumberFormat comma = NumberFormat::polish();

ToneSettings fullSettings()
{
    ToneSettings settings;
    settings.formula = ToneFormula::YuleNielsen;
    settings.n = 1.7;
    settings.paperWhite = true;
    settings.compare = true;
    settings.targets.cmy = {16, 12.5};
    settings.targets.black = {18, 14};
    settings.targets.tolerance = {3, 0};
    settings.targets.spread = {5, 4};
    return settings;
}

ToneDialogTexts dialogWith(bool yule, const QString &n, bool compare)
{
    ToneDialogTexts texts;
    texts.yuleNielsen = yule;
    texts.n = n;
    texts.compare = compare;
    texts.cmy = {QStringLiteral("16"), QStringLiteral("12,5")};
    texts.black = {QStringLiteral("18"), QStringLiteral("14")};
    texts.tolerance = {QStringLiteral("3"), QStringLiteral("0")};
    texts.spread = {QStringLiteral("5"), QStringLiteral("4")};
    return texts;
}

} // namespace

class tst_ToneSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aMissingFileGivesTheDefaults();
    void settingsComeBackAsWritten_data();
    void settingsComeBackAsWritten();
    void theFileReadsAsTheKeysSay();
    void badValuesCountAsMissing_data();
    void badValuesCountAsMissing();
    void otherGroupsStayAsTheyWere();
    void aWriteThatFailsKeepsTheOldFile();
    void theDialogChecksInOrder_data();
    void theDialogChecksInOrder();
    void withoutComparisonWhatParsesIsKept();

private:
    // By default this is the settings file the program itself uses.
    QString path(const QString &name = toneSettingsFileName) const { return m_dir->filePath(name); }
    void write(const QByteArray &bytes) const;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ToneSettings::init()
{
    // A fresh folder per test: QSettings keeps what it read of a path for the whole process.
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_ToneSettings::write(const QByteArray &bytes) const
{
    QFile file(path());
    // A failing QVERIFY returns only from write, but the test is still marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_ToneSettings::aMissingFileGivesTheDefaults()
{
    const ToneSettings settings = readToneSettings(path());
    QCOMPARE(settings, ToneSettings());
    QCOMPARE(settings.formula, ToneFormula::MurrayDavies);
    QCOMPARE(settings.n, std::optional<double>(1.7));
    QVERIFY(!settings.paperWhite);
    QVERIFY(!settings.compare);
    // Reading a missing file must not create it.
    QVERIFY(!QFile::exists(path()));
}

void tst_ToneSettings::settingsComeBackAsWritten_data()
{
    QTest::addColumn<ToneSettings>("settings");

    QTest::newRow("the defaults") << ToneSettings();
    QTest::newRow("everything switched on with fractional targets") << fullSettings();
    ToneSettings partial;
    // A negative fractional target and a tiny spread check that values keep their precision
    // through the file.
    partial.targets.cmy[1] = -2.25;
    partial.targets.spread[0] = 0.000001;
    partial.n.reset();
    QTest::newRow("some targets without comparison, no n") << partial;
}

void tst_ToneSettings::settingsComeBackAsWritten()
{
    QFETCH(ToneSettings, settings);

    QCOMPARE(writeToneSettings(path(), settings), std::nullopt);
    ToneSettings expected = settings;
    expected.n = settings.n.value_or(1.7); // a missing n reads as the default
    QCOMPARE(readToneSettings(path()), expected);
}

void tst_ToneSettings::theFileReadsAsTheKeysSay()
{
    QCOMPARE(writeToneSettings(path(), fullSettings()), std::nullopt);
    QSettings ini(path(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("tony"));
    QCOMPARE(ini.value("wzor").toString(), QStringLiteral("yule-nielsen"));
    // Numbers are written with a dot, whatever the locale's decimal point.
    QCOMPARE(ini.value("n").toString(), QStringLiteral("1.7"));
    QCOMPARE(ini.value("papier").toString(), QStringLiteral("true"));
    QCOMPARE(ini.value("porownuj").toString(), QStringLiteral("true"));
    QCOMPARE(ini.value("cel1cmy").toString(), QStringLiteral("16"));
    QCOMPARE(ini.value("cel2cmy").toString(), QStringLiteral("12.5"));
    QCOMPARE(ini.value("tol2").toString(), QStringLiteral("0"));
    QCOMPARE(ini.value("rozrzut2").toString(), QStringLiteral("4"));

    ToneSettings empty;
    empty.n.reset();
    // Applied to empty bytes, withToneSettings produces the whole group. Unset values are still
    // written, as empty keys.
    const QByteArray bytes = withToneSettings({}, empty);
    QVERIFY2(bytes.contains("\ncel1cmy=\n"), bytes.constData());
    QVERIFY2(bytes.contains("\nn=\n"), bytes.constData());
}

void tst_ToneSettings::badValuesCountAsMissing_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<ToneSettings>("expected");

    const ToneSettings defaults;
    ToneSettings yule;
    yule.formula = ToneFormula::YuleNielsen;
    QTest::newRow("an unknown formula is Murray-Davies") << QByteArray("wzor=kubelka") << defaults;
    // The formula is kept, and the missing n falls back to the default of 1,7.
    QTest::newRow("yule-nielsen without n takes n = 1,7") << QByteArray("wzor=yule-nielsen") << yule;
    // The value is quoted so that QSettings reads "1,5" as one string instead of a list; the
    // reader still rejects it.
    QTest::newRow("n with a comma is no number") << QByteArray("n=\"1,5\"") << defaults;
    QTest::newRow("n below 1") << QByteArray("n=0.5") << defaults;
    QTest::newRow("n above 10") << QByteArray("n=10.5") << defaults;
    // Only the exact words true and false count as Boolean values, so "1" is treated as missing.
    QTest::newRow("a Boolean that is neither true nor false") << QByteArray("papier=1") << defaults;
    ToneSettings target;
    target.targets.cmy[0] = -3;
    QTest::newRow("a negative target is a target") << QByteArray("cel1cmy=-3") << target;
    QTest::newRow("a negative tolerance is missing") << QByteArray("tol1=-1") << defaults;
    QTest::newRow("an exponent is no number") << QByteArray("rozrzut1=1e2") << defaults;
    ToneSettings some;
    some.targets.cmy[0] = 16;
    QTest::newRow("comparison without all eight values stays off")
        << QByteArray("porownuj=true\ncel1cmy=16") << some;
}

void tst_ToneSettings::badValuesCountAsMissing()
{
    QFETCH(QByteArray, line);
    QFETCH(ToneSettings, expected);

    // Each case is one line in an otherwise empty "tony" group, so anything not set must come back
    // as the default.
    write("[tony]\n" + line + "\n");
    QCOMPARE(readToneSettings(path()), expected);
}

void tst_ToneSettings::otherGroupsStayAsTheyWere()
{
    // CRLF line endings, a group before and a group after, and an unknown key "stary" inside
    // "tony".
    const QByteArray before =
        "[okno]\r\nx=1\r\n\r\n[tony]\r\nwzor=yule-nielsen\r\nstary=klucz\r\n\r\n[inne]\r\ny=2\r\n";
    const QByteArray after = withToneSettings(before, ToneSettings());
    // The group is rewritten in place with CRLF kept, starting with the formula key.
    QVERIFY2(after.startsWith("[okno]\r\nx=1\r\n\r\n[tony]\r\nwzor=murray-davies\r\n"), after.constData());
    // rozrzut2 is the last key written. The blank line that preceded [inne] is gone.
    QVERIFY2(after.endsWith("rozrzut2=\r\n[inne]\r\ny=2\r\n"), after.constData());
    QVERIFY(!after.contains("stary"));

    // A file without the group gets it at its end, after a blank line.
    write("[inne]\ny=2\n");
    QCOMPARE(writeToneSettings(path(), fullSettings()), std::nullopt);
    QSettings ini(path(), QSettings::IniFormat);
    QCOMPARE(ini.value("inne/y").toString(), QStringLiteral("2"));
    QCOMPARE(ini.value("tony/cel1k").toString(), QStringLiteral("18"));
}

void tst_ToneSettings::aWriteThatFailsKeepsTheOldFile()
{
    // The settings "file" is a folder: nothing can replace it, and the failure is told.
    QVERIFY(QDir(m_dir->path()).mkdir(toneSettingsFileName));
    // A result with a value is the error text. Without one, the write succeeded.
    QVERIFY(writeToneSettings(path(), fullSettings()).has_value());
    QVERIFY(QFileInfo(path()).isDir());
}

void tst_ToneSettings::theDialogChecksInOrder_data()
{
    QTest::addColumn<ToneDialogTexts>("texts");
    QTest::addColumn<QString>("message");

    QTest::newRow("all good") << dialogWith(true, "1,7", true) << QString();
    QTest::newRow("n must be a number with Yule-Nielsen")
        << dialogWith(true, "x", true) << "Zła wartość współczynnika n";
    // The range of n is checked even when comparison is off.
    QTest::newRow("n must be at least 1") << dialogWith(true, "0,9", false) << "Zła wartość współczynnika n";
    QTest::newRow("n must be at most 10") << dialogWith(true, "10,1", false) << "Zła wartość współczynnika n";
    QTest::newRow("n = 10 is allowed") << dialogWith(true, "10", false) << QString();
    QTest::newRow("n is not checked with Murray-Davies") << dialogWith(false, "x", true) << QString();

    // Three faults at once (n, a black target, a spread limit), so the case shows which one is
    // reported first.
    ToneDialogTexts badTarget = dialogWith(true, "x", true);
    badTarget.black[1] = "abc";
    badTarget.spread[0] = "-1";
    QTest::newRow("n comes before the targets") << badTarget << "Zła wartość współczynnika n";
    badTarget.n = "2";
    // Once n is valid, the bad target is reported before the bad spread limit.
    QTest::newRow("the targets come before the tolerances") << badTarget << "Zła wartość docelowa";
    ToneDialogTexts negativeTarget = dialogWith(false, "", true);
    negativeTarget.cmy[0] = "-2";
    // Targets may be negative, while tolerances may not.
    QTest::newRow("a negative target is a target") << negativeTarget << QString();
    ToneDialogTexts emptyTarget = dialogWith(false, "", true);
    emptyTarget.cmy[1].clear();
    QTest::newRow("an empty target") << emptyTarget << "Zła wartość docelowa";
    ToneDialogTexts badTolerance = dialogWith(false, "", true);
    badTolerance.tolerance[1] = "-0,5";
    QTest::newRow("a negative tolerance") << badTolerance << "Zła wartość tolerancji";
    ToneDialogTexts badSpread = dialogWith(false, "", true);
    badSpread.spread[1].clear();
    // Spread limits share the tolerance message.
    QTest::newRow("an empty spread limit") << badSpread << "Zła wartość tolerancji";
    badSpread.compare = false;
    // The same bad texts pass once comparison is off.
    QTest::newRow("without comparison the grid is not checked") << badSpread << QString();
}

void tst_ToneSettings::theDialogChecksInOrder()
{
    QFETCH(ToneDialogTexts, texts);
    QFETCH(QString, message);

    const auto result = readToneDialog(texts, comma);
    // An empty expected message means the texts must parse into settings.
    if (message.isEmpty())
        QVERIFY(std::holds_alternative<ToneSettings>(result));
    else
        QCOMPARE(std::get<QString>(result), message);
}

void tst_ToneSettings::withoutComparisonWhatParsesIsKept()
{
    ToneDialogTexts texts = dialogWith(false, "2,5", false);
    texts.cmy[0] = "x";
    texts.tolerance[1] = "-1";
    const ToneSettings settings = std::get<ToneSettings>(readToneDialog(texts, comma));
    QCOMPARE(settings.formula, ToneFormula::MurrayDavies);
    // n is kept even though Murray-Davies is chosen.
    QCOMPARE(settings.n, std::optional<double>(2.5));
    // The unparsable "x" becomes missing, and the other target is kept.
    QCOMPARE(settings.targets.cmy, (std::array<std::optional<double>, 2>{std::nullopt, 12.5}));
    // The negative tolerance becomes missing, and the other tolerance keeps its value of 3.
    QCOMPARE(settings.targets.tolerance, (std::array<std::optional<double>, 2>{3.0, std::nullopt}));
    QVERIFY(!settings.compare);

    // What the dialog shows again for stored settings reads back the same.
    QCOMPARE(std::get<ToneSettings>(readToneDialog(toneDialogTexts(fullSettings(), comma), comma)),
             fullSettings());
    // 12.5 is shown with the comma of the Polish format.
    QCOMPARE(toneDialogTexts(fullSettings(), comma).cmy[1], QStringLiteral("12,5"));
}

TISKAL_TEST_CLASS_APPLESS(tst_ToneSettings)
#include "tst_tonesettings.moc"
