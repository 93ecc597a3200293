/*
 * Checks the message and question boxes of QtDialogs and the failure text helpers. whenModal from
 * testsupport runs a callback with the modal widget once it is up. The test therefore inspects and
 * closes the box while message() or question() blocks, and the callback closes it so that the call
 * can return.
 */
#include "shell/dialogs.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

class tst_Dialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageHasAnExclamationAndOk();
    void questionDefaultsToYes_data();
    void questionDefaultsToYes();
    void failureTexts();
};

void tst_Dialogs::messageHasAnExclamationAndOk()
{
    QtDialogs dialogs;
    // Proves the callback ran; a QVERIFY inside the lambda only leaves the lambda.
    bool seen = false;
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Uwaga"));
        QCOMPARE(box->text(), QStringLiteral("Zła wartość pierwszego pola"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message(nullptr, QStringLiteral("Uwaga"), QStringLiteral("Zła wartość pierwszego pola"));
    QVERIFY(seen);
}

void tst_Dialogs::questionDefaultsToYes_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void tst_Dialogs::questionDefaultsToYes()
{
    QFETCH(bool, answerYes);
    QtDialogs dialogs;
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // Yes must be the default, so Return answers Yes.
        QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
        if (answerYes)
            QTest::keyClick(box, Qt::Key_Return); // the default button
        else
            box->button(QMessageBox::No)->click();
    });
    QCOMPARE(dialogs.question(nullptr, QStringLiteral("Uwaga!"), QStringLiteral("Zamienić istniejący plik?")),
             answerYes);
}

void tst_Dialogs::failureTexts()
{
    // failureText joins prefix and description as given and adds no space.
    QCOMPARE(failureText(QStringLiteral("Błąd łk "), QStringLiteral("opis")), QStringLiteral("Błąd łk opis"));
    QCOMPARE(failureNumberText(53), QStringLiteral("Błąd nr 53"));
    QCOMPARE(failureNumberTitle, QStringLiteral("Błąd"));
}

TISKAL_TEST_CLASS(tst_Dialogs)
#include "tst_dialogs.moc"
