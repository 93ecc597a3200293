/*
 * Tests the F1 help from the palette, each calculator, its dialogs and charts, and the settings
 * dialog. F1 must show one frmpomoc, titled, with the window's section heading in view. init
 * builds a fresh workspace, calculators and palette for each test. cleanup closes them, flushes
 * deletions and fails if any message was shown. headingInView finds the block whose character
 * format carries the anchor and compares its layout rectangle with the scroll position. Other
 * cases check that the rendered guide loads its pictures and that a link inside it moves to a
 * section.
 */
#include "app/calculators.h"
#include "help/helpwindow.h"
#include "shell/palettewindow.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace tiskal;
using namespace tiskal::test;

class tst_HelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void f1OpensTheHelpAtTheWindowsSection_data();
    void f1OpensTheHelpAtTheWindowsSection();
    void f1AgainMovesTheOneHelpWindowToTheNewSection();
    void f1InAModalDialogGivesAHelpWindowThatCanBeUsed();
    void f1InACalculatorsDialogsAndChartsOpensItsSection_data();
    void f1InACalculatorsDialogsAndChartsOpensItsSection();
    void theGuideRendersWithEveryPicture();
    void aLinkWithinTheGuideMovesToItsSection();

private:
    // Every access goes through installHelp; f1AgainMovesTheOneHelpWindowToTheNewSection relies on
    // repeated calls reaching the same help window.
    HelpService &help() { return installHelp(m_fixture->workspace); }
    QTextBrowser *browser() { return control<QTextBrowser>(help().helpWindow(), QStringLiteral("txtpomoc")); }
    /// Whether the heading with this anchor is in the help's view.
    bool headingInView(const QString &anchor);

    // Held by pointer so that init and cleanup can rebuild them for each test. cleanup resets the
    // palette before the fixture whose workspace it was made the owner of.
    std::unique_ptr<WorkspaceFixture> m_fixture;
    std::unique_ptr<frmtiskal> m_palette;
};

namespace {

// F1 goes to the focused child when there is one, so the key arrives where a user's press would.
void pressF1(QWidget *window)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_F1);
}

} // namespace

void tst_HelpWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerCalculators(m_fixture->workspace);
    m_palette = std::make_unique<frmtiskal>(m_fixture->workspace);
    m_fixture->workspace.setWindowOwner(m_palette.get());
    m_palette->show();
}

void tst_HelpWindow::cleanup()
{
    // Closing and flushing before the comparison makes messages raised while closing count as
    // well; the list must be empty after every test.
    m_fixture->workspace.closeAll();
    m_palette.reset();
    flushDeletions();
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

bool tst_HelpWindow::headingInView(const QString &anchor)
{
    QTextBrowser *view = browser();
    QTextDocument *document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (!fragment.fragment().charFormat().anchorNames().contains(anchor))
                continue;
            const QRectF heading = document->documentLayout()->blockBoundingRect(block);
            const int top = view->verticalScrollBar()->value();
            // One pixel of slack at the top allows for rounding in the scroll position; the
            // heading's block must fit fully inside the viewport.
            return heading.top() >= top - 1 && heading.bottom() <= top + view->viewport()->height();
        }
    }
    // An anchor the document does not contain counts as not in view.
    return false;
}

void tst_HelpWindow::f1OpensTheHelpAtTheWindowsSection_data()
{
    QTest::addColumn<int>("calculator");
    QTest::addColumn<QString>("section");

    // -1 selects the palette itself instead of a calculator.
    QTest::newRow("the palette") << -1 << "paleta";
    QTest::newRow("tone values") << int(Calculator::Tone) << "tony";
    QTest::newRow("ink parameters") << int(Calculator::Ink) << "farby";
    QTest::newRow("formats") << int(Calculator::Formats) << "formaty";
    QTest::newRow("measures") << int(Calculator::Measures) << "miary";
    QTest::newRow("paper parameters") << int(Calculator::Paper) << "papier";
    QTest::newRow("colour measurement") << int(Calculator::Colour) << "barwa";
    QTest::newRow("job") << int(Calculator::Job) << "zlecenie";
}

void tst_HelpWindow::f1OpensTheHelpAtTheWindowsSection()
{
    QFETCH(int, calculator);
    QFETCH(QString, section);
    QWidget *window = m_palette.get();
    if (calculator >= 0) {
        m_fixture->workspace.open(Calculator(calculator));
        window = m_fixture->workspace.window(Calculator(calculator));
    }
    pressF1(window);
    frmpomoc *shown = help().helpWindow();
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->windowTitle(), QStringLiteral("Tiskal - Pomoc"));
    QCOMPARE(shown->section(), section);
    QVERIFY(headingInView(section));
}

void tst_HelpWindow::f1AgainMovesTheOneHelpWindowToTheNewSection()
{
    pressF1(m_palette.get());
    frmpomoc *first = help().helpWindow();
    m_fixture->workspace.open(Calculator::Paper);
    pressF1(m_fixture->workspace.window(Calculator::Paper));
    QCOMPARE(help().helpWindow(), first);
    QCOMPARE(first->section(), QStringLiteral("papier"));
    QVERIFY(headingInView(QStringLiteral("papier")));
    // Counting frmpomoc children of the palette checks that no second help window was made.
    QCOMPARE(m_palette->findChildren<frmpomoc *>().size(), 1);
}

void tst_HelpWindow::f1InAModalDialogGivesAHelpWindowThatCanBeUsed()
{
    // The settings window runs as a dialog, so the checks happen inside this callback while it is
    // open.
    withSettingsWindow(m_fixture->workspace, [this](QWidget *settings) {
        pressF1(settings);
        frmpomoc *shown = help().helpWindow();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->section(), QStringLiteral("ustawienia"));
        // A window that belongs to the running dialog is not blocked by it.
        QCOMPARE(shown->parentWidget(), settings);
    });
    // The help outlives the dialog, with the palette again.
    QVERIFY(help().helpWindow());
    // Once the dialog is gone the help window belongs to the palette again and stays visible.
    QCOMPARE(help().helpWindow()->parentWidget(), m_palette.get());
    QVERIFY(help().helpWindow()->isVisible());
}

void tst_HelpWindow::f1InACalculatorsDialogsAndChartsOpensItsSection_data()
{
    QTest::addColumn<int>("calculator");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("section");

    // A modal row's dialog blocks clickOn, so the F1 press is queued with whenModal before the
    // click. Other rows open a top-level window that is found by its objectName after the click.
    QTest::newRow("the tone values' targets") << int(Calculator::Tone) << "cmdcele"
                                              << "frmcele" << true << "tony";
    QTest::newRow("the tone values' chart") << int(Calculator::Tone) << "cmdwykres"
                                            << "frmwykres" << false << "tony";
    QTest::newRow("the colour tolerances") << int(Calculator::Colour) << "cmdtolerancje"
                                           << "frmtolbarwy" << true << "barwa";
    QTest::newRow("the measurement history") << int(Calculator::Tone) << "cmdhistoria"
                                             << "frmhistoria" << false << "historia";
    QTest::newRow("the a*b* chart") << int(Calculator::Colour) << "cmdwykresbarwy"
                                    << "frmwykresbarwy" << false << "barwa";
}

void tst_HelpWindow::f1InACalculatorsDialogsAndChartsOpensItsSection()
{
    QFETCH(int, calculator);
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(bool, modal);
    QFETCH(QString, section);
    m_fixture->workspace.open(Calculator(calculator));
    QWidget *calculatorWindow = m_fixture->workspace.window(Calculator(calculator));
    QString sectionShown;
    QString pressedIn;
    const auto pressF1In = [&](QWidget *opened) {
        pressedIn = opened->objectName();
        pressF1(opened);
        // sectionShown stays empty unless a visible help window results, so that case fails the
        // last comparison.
        if (frmpomoc *shown = help().helpWindow(); shown && shown->isVisible())
            sectionShown = shown->section();
    };
    if (modal) {
        whenModal([&](QWidget *dialog) {
            pressF1In(dialog);
            // Cancelling closes the dialog, which lets the blocked clickOn return.
            clickOn(dialog, QStringLiteral("cmdAnuluj"));
        });
        clickOn(calculatorWindow, button);
    } else {
        clickOn(calculatorWindow, button);
        QWidget *opened = nullptr;
        // If several visible top-level windows share the name, the last in the list is used.
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (topLevel->isVisible() && topLevel->objectName() == window)
                opened = topLevel;
        }
        QVERIFY(opened);
        pressF1In(opened);
    }
    QCOMPARE(pressedIn, window);
    QCOMPARE(sectionShown, section);
}

void tst_HelpWindow::theGuideRendersWithEveryPicture()
{
    pressF1(m_palette.get());
    QTextDocument *document = browser()->document();
    // More than 100 characters shows the guide text was loaded rather than an empty document.
    QVERIFY(document->characterCount() > 100);
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            // Each picture is fetched through the browser's own resource loader, as rendering
            // does, and must give non-empty data.
            const QVariant image = browser()->loadResource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(image.isValid() && !image.value<QByteArray>().isEmpty(), qPrintable(name));
            ++pictures;
        }
    }
    // Pictures are required exactly when the guide's resource folder has an images folder, so a
    // build without one passes with none.
    QCOMPARE(pictures > 0, QFile::exists(guideResourceFolder + QStringLiteral("/images")));
}

void tst_HelpWindow::aLinkWithinTheGuideMovesToItsSection()
{
    pressF1(m_palette.get());
    // Emitting anchorClicked directly runs what a click on a #historia link in the guide would.
    Q_EMIT browser()->anchorClicked(QUrl(QStringLiteral("#historia")));
    QCOMPARE(help().helpWindow()->section(), QStringLiteral("historia"));
    QVERIFY(headingInView(QStringLiteral("historia")));
}

TISKAL_TEST_CLASS(tst_HelpWindow)
#include "tst_helpwindow.moc"
