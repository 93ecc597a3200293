#include "shell/palettewindow.h"

#include "shell/controls.h"
#include "shell/pictures.h"
#include "shell/workspace.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tiskal {

namespace {

class PressedPicture : public QWidget
{
public:
    PressedPicture(int index, QWidget *parent)
        : QWidget(parent)
        , m_index(index)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintPaletteButton(painter, m_index, true);
    }

private:
    int m_index;
};

// The buttons in screen order: the five first calculators, then the later ones (index 7, 8),
// then close-all and about. Each later calculator's button stands where close-all stood and
// moves every button after it right by one button's pitch, widening the palette as much.
constexpr std::array<int, 9> indexAtPlace = {0, 1, 2, 3, 5, 7, 8, 4, 6};
constexpr int buttonPitch = 360;
// The two later calculators' buttons take close-all's place; close-all and about stand this
// much further right.
constexpr int laterShift = 2 * buttonPitch;
// Left edges in twips, in screen order.
constexpr std::array<int, 9> buttonLefts = {
    45, 405, 765, 1125, 1485, 1845, 1845 + buttonPitch, 1845 + laterShift, 2280 + laterShift};
constexpr int innerWidth = 2700 + laterShift;

} // namespace

PaletteButton::PaletteButton(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
    , m_pressed(new PressedPicture(index, this))
{
    setObjectName(QStringLiteral("Image1_%1").arg(index));
    m_pressed->setObjectName(QStringLiteral("Image2_%1").arg(index));
    setFixedSize(paletteButtonSize, paletteButtonSize);
    m_pressed->setGeometry(rect());
    m_pressed->hide();
}

void PaletteButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPaletteButton(painter, m_index, false);
}

void PaletteButton::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button counts; while it is held this widget receives the release, wherever
    // the pointer goes.
    m_pressed->show();
    event->accept();
}

void PaletteButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed->hide();
    event->accept();
    Q_EMIT released(m_index);
}

frmtiskal::frmtiskal(Workspace &workspace, QWidget *parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmtiskal"));
    setWindowTitle(QStringLiteral("Tiskal"));
    setFixedWindowFlags(this);
    for (std::size_t place = 0; place < buttonLefts.size(); ++place) {
        const int index = indexAtPlace[place];
        auto *button = new PaletteButton(index, this);
        button->move(twips(buttonLefts[place]), twips(45));
        connect(button, &PaletteButton::released, this, &frmtiskal::act);
        Image1[std::size_t(index)] = button;
    }
    // The inner area is 420 twips high, near the lower left of the screen.
    setFixedSize(twips(innerWidth), twips(420));
    move(twips(45), twips(6240));
}

void frmtiskal::act(int index)
{
    switch (index) {
    case 0:
        m_workspace.open(Calculator::Tone);
        break;
    case 1:
        m_workspace.open(Calculator::Ink);
        break;
    case 2:
        m_workspace.open(Calculator::Formats);
        break;
    case 3:
        m_workspace.open(Calculator::Measures);
        break;
    case 4:
        m_workspace.closeAll();
        break;
    case 5:
        m_workspace.open(Calculator::Paper);
        break;
    case 6:
        m_workspace.showAbout(this);
        break;
    case 7:
        m_workspace.open(Calculator::Colour);
        break;
    case 8:
        m_workspace.open(Calculator::Job);
        break;
    default:
        break;
    }
}

void frmtiskal::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closed();
}

} // namespace tiskal
