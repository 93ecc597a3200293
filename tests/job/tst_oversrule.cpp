/*
 * Checks the overs rule in two ways. zaproponuj turns the front and back colour counts and an
 * OversRule into make-ready sheets and a running percentage as texts, or into no proposal at all.
 * readOversRule fills an OversRule from the [naddatek] group of an ini file, or gives the
 * defaults. The proposal rows carry the rule in a column, so one table covers both the built-in
 * rule and a shop's own. The ini rows each write a file into a fresh temporary folder and compare
 * the rule that is read back.
 */
#include "job/oversrule.h"
#include "shell/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tiskal;

// Lets OversRule travel in a QTest data column; QFETCH of the "rule" and "expected" columns needs
// it.
Q_DECLARE_METATYPE(tiskal::OversRule)

namespace {

// The proposal texts are written with this format, which is why the expected percentages carry a
// decimal comma, as in "0,6".
const NumberFormat polish = NumberFormat::polish();

// A rule with the make-ready and running overs a shop of its own may set.
OversRule shopRule()
{
    OversRule rule;
    // The ini rows rebuild this rule from the text "baza=50, plyta4=45.5, druk3=1.25", so a change
    // here needs the same change there.
    rule.baza = 50;
    rule.plyta4 = 45.5;
    rule.druk3 = 1.25;
    return rule;
}

} // namespace

class tst_OversRule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proposal_data();
    void proposal();
    void readsTheGroupOfTheIniFile_data();
    void readsTheGroupOfTheIniFile();
    void aMissingFileGivesTheDefaults();
};

void tst_OversRule::proposal_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<OversRule>("rule");
    QTest::addColumn<QString>("narzad"); // "" for no proposal
    QTest::addColumn<QString>("przebieg");

    // The row names give the sums the default rule yields, for instance a base of 30 and 15 sheets
    // per plate for 1/0, so 30 + 15 = 45.
    const OversRule defaults;
    QTest::newRow("1/0: 30 + 15 sheets and 0,6 %") << "1"
                                                   << "0" << defaults << "45"
                                                   << "0,6";
    QTest::newRow("2/0: 30 + 25 · 2 sheets and 0,8 %") << "2"
                                                       << "0" << defaults << "80"
                                                       << "0,8";
    QTest::newRow("4/0: 30 + 40 · 4 sheets and 1,1 %") << "4"
                                                       << "0" << defaults << "190"
                                                       << "1,1";
    QTest::newRow("4/4: 30 + 40 · 8 sheets and 2,2 %") << "4"
                                                       << "4" << defaults << "350"
                                                       << "2,2";
    // 130 = 30 + 25 · 4: every one of the four plates takes the per-plate count of the 3-colour
    // side, and 1,7 = 1,1 + 0,6 adds up the two sides.
    QTest::newRow("3/1: the larger side sets the sheets per plate") << "3"
                                                                    << "1" << defaults << "130"
                                                                    << "1,7";
    QTest::newRow("0/0 takes the base only") << "0"
                                             << "0" << defaults << "30"
                                             << "0";
    QTest::newRow("an empty back counts as 0") << "4"
                                               << "" << defaults << "190"
                                               << "1,1";
    // 414 = 50 + 45,5 · 8 plates, and 2,5 = 1,25 for each of the two printed sides.
    QTest::newRow("a shop's own rule for 4/4") << "4"
                                               << "4" << shopRule() << "414"
                                               << "2,5";
    OversRule fractional;
    fractional.plyta1 = 12.5;
    // 30 + 12,5 = 42,5 make-ready sheets, and the proposal rounds this up to 43 rather than to the
    // nearest whole sheet.
    QTest::newRow("a fraction of a make-ready sheet rounds up") << "1"
                                                                << "0" << fractional << "43"
                                                                << "0,6";
    QTest::newRow("an empty front gives no proposal") << ""
                                                      << "0" << defaults << ""
                                                      << "";
    QTest::newRow("nine colours give no proposal") << "9"
                                                   << "0" << defaults << ""
                                                   << "";
    // The fraction is on the back, so both sides are checked to be whole colour counts.
    QTest::newRow("a fraction of a colour gives no proposal") << "4"
                                                              << "0,5" << defaults << ""
                                                              << "";
    QTest::newRow("a colour that is no number gives no proposal") << "cztery"
                                                                  << "0" << defaults << ""
                                                                  << "";
}

void tst_OversRule::proposal()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(OversRule, rule);
    QFETCH(QString, narzad);
    QFETCH(QString, przebieg);
    // An empty expected narzad stands for "no proposal", and the row then checks only that the
    // optional is empty.
    const std::optional<OversProposal> proposal = zaproponuj(front, back, rule, polish);
    if (narzad.isEmpty()) {
        QVERIFY(!proposal);
        return;
    }
    QVERIFY(proposal);
    QCOMPARE(proposal->txtnarzad, narzad);
    QCOMPARE(proposal->txtprzebieg, przebieg);
}

void tst_OversRule::readsTheGroupOfTheIniFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<OversRule>("expected");

    QTest::newRow("edited values replace the defaults")
        << QByteArray("[naddatek]\nbaza=50\nplyta4=45.5\ndruk3=1.25\n") << shopRule();
    // The brace order has to match the member order of OversRule, one value per key, so that each
    // key can be seen to land in its own member.
    QTest::newRow("every key is read")
        << QByteArray("[naddatek]\nbaza=1\nplyta1=2\nplyta23=3\nplyta4=4\ndruk1=5\ndruk2=6\ndruk3=7\n")
        << OversRule{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("the other groups are no concern")
        << QByteArray("[tony]\nwzor=yule-nielsen\nbaza=99\n\n[naddatek]\nbaza=50\nplyta4=45.5\ndruk3=1.25\n")
        << shopRule();
    // The file holds dot decimals, so "0,7" is rejected and the expected value is the default
    // rule.
    QTest::newRow("a decimal comma is no number") << QByteArray("[naddatek]\ndruk1=0,7\n") << OversRule();
    QTest::newRow("a negative value is no rule") << QByteArray("[naddatek]\nbaza=-5\n") << OversRule();
    QTest::newRow("text is no number") << QByteArray("[naddatek]\nplyta1=dużo\n") << OversRule();
    QTest::newRow("an empty value") << QByteArray("[naddatek]\nplyta1=\n") << OversRule();
    QTest::newRow("no group") << QByteArray("[tony]\nn=1.7\n") << OversRule();
}

void tst_OversRule::readsTheGroupOfTheIniFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(OversRule, expected);
    // A fresh folder per row: QSettings keeps what it read of a path for the whole process.
    QTemporaryDir dir;
    const QString path = dir.filePath(iniFileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    // The row compares the whole rule, so a key that is misread or left unread shows up as a
    // mismatch in any member.
    QCOMPARE(readOversRule(path), expected);
}

void tst_OversRule::aMissingFileGivesTheDefaults()
{
    QTemporaryDir dir;
    QCOMPARE(readOversRule(dir.filePath(iniFileName)), OversRule());
    // Reading a missing file must not leave an ini file behind in the folder.
    QVERIFY(!QFile::exists(dir.filePath(iniFileName)));
}

TISKAL_TEST_CLASS_APPLESS(tst_OversRule)
#include "tst_oversrule.moc"
