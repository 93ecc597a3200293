/*
 * Builds the about dialog from ten labels stacked at one spot, each holding one picture of the
 * loop, with only the label at m_frame visible. It also builds a credits label watched by this
 * dialog's event filter, a close button and a timer. The timer starts when the dialog is shown and
 * stops when it is hidden. Each tick hides every picture and shows the next one, wrapping after
 * the tenth. A left click released on the credits toggles m_page and swaps in the other page's
 * text.
 */
#include "about/aboutwindow.h"

#include "about/aboutframes.h"
#include "shell/controls.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace tiskal {

namespace {

const QColor creditsColour(128, 128, 0);
// With ten pictures, one full turn of the loop takes 10 × 100 = 1000 ms.
constexpr int frameInterval = 100; // ms: ten pictures a second

// Each page ends with a line feed after its last line; when the window opens, the first page
// has one more.
const QString firstPage = QStringLiteral("Kalkulator tiskalowy (wersja 1.0)\n"
                                         "Wykonali:\n"
                                         "zespół programistów Tiskal\n"
                                         "Tiskal – narzędzia dla poligrafii\n");
const QString secondPage = QStringLiteral("Pozdrowienia dla:\n"
                                          "wszystkich drukarń offsetowych\n"
                                          "studiów DTP i przygotowalni\n"
                                          "operatorów naświetlarek i skanerów\n"
                                          "introligatorów i technologów druku\n");

} // namespace

frmInfo::frmInfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Tiskal - O programie"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Application modality blocks input to every other window while the dialog is open, on top of
    // the modal exec() used by the registration callback.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(twips(7680), twips(2415));
    move(twips(1005), twips(2550));
    // The palette colour alone does not paint anything; the autofill below makes the widget fill
    // its background with the Window role, so black shows behind the pictures and credits.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    createControls();
}

void frmInfo::createControls()
{
    // All ten labels get the same geometry, so visibility alone decides which picture is seen;
    // m_frame starts at 0, so picture 0 is the one shown first.
    for (int i = 0; i < aboutFrameCount; ++i) {
        picture2[i] = named(new QLabel(this), QStringLiteral("picture2_%1").arg(i));
        picture2[i]->setGeometry(twips(120), twips(240), aboutFrameWidth, aboutFrameHeight);
        picture2[i]->setPixmap(QPixmap::fromImage(aboutFrame(i)));
        picture2[i]->setVisible(i == m_frame);
    }

    // The extra line feed is added only here; flipCredits sets the pages without it, so the first
    // page comes back one line shorter after two clicks.
    txtInfo = named(new QLabel(firstPage + u'\n', this), QStringLiteral("txtInfo"));
    txtInfo->setGeometry(twips(2320), twips(175), twips(3495), twips(1560));
    txtInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txtInfo->setWordWrap(true);
    setTextColour(txtInfo, creditsColour);
    QFont bold = txtInfo->font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    txtInfo->setFont(bold);
    txtInfo->setCursor(Qt::WhatsThisCursor);
    // The filter lets the dialog see the label's mouse events without subclassing QLabel.
    txtInfo->installEventFilter(this);

    Command1 = named(new QPushButton(QStringLiteral("Zamknij"), this), QStringLiteral("Command1"));
    Command1->setGeometry(twips(3360), twips(1920), twips(1335), twips(375));
    Command1->setDefault(true);
    // Closing the dialog hides it, which ends exec() and, through hideEvent, stops the timer.
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(frameInterval);
    connect(Timer1, &QTimer::timeout, this, &frmInfo::showNextFrame);
}

void frmInfo::showEvent(QShowEvent *event)
{
    // The animation runs only while the dialog is visible, so no ticks arrive before the labels
    // are shown or after the dialog is hidden.
    Timer1->start();
    QDialog::showEvent(event);
}

void frmInfo::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    QDialog::hideEvent(event);
}

bool frmInfo::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a left button pressed and released on the credits.
    if (watched == txtInfo && event->type() == QEvent::MouseButtonRelease) {
        // The cast holds because a MouseButtonRelease event is always a QMouseEvent.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release goes to the widget that received the press, so a press on the credits that
        // is dragged off and released outside falls outside rect() and is ignored.
        if (mouse->button() == Qt::LeftButton && txtInfo->rect().contains(mouse->position().toPoint()))
            flipCredits();
    }
    // Passing the event on to the base class leaves the label free to handle it as usual.
    return QDialog::eventFilter(watched, event);
}

void frmInfo::showNextFrame()
{
    // Hiding every label, rather than only the previous one, leaves exactly one picture visible
    // whatever the state was.
    for (QLabel *picture : picture2)
        picture->hide();
    // The modulo wraps the loop: frame 9 becomes (9 + 1) % 10 = 0.
    m_frame = (m_frame + 1) % aboutFrameCount;
    picture2[m_frame]->show();
}

void frmInfo::flipCredits()
{
    m_page = m_page == CreditsPage::First ? CreditsPage::Second : CreditsPage::First;
    txtInfo->setText(m_page == CreditsPage::First ? firstPage : secondPage);
}

} // namespace tiskal
