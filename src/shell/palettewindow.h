#pragma once
// The tool palette, the program's start window: nine picture buttons in one row. Seven open the
// calculator windows, one closes them all and one shows the about window. A button shows its
// pressed picture while a mouse button is held on it and acts when that mouse button is
// released, wherever the pointer is by then. Closing the palette ends the program.

#include <QWidget>

#include <array>

namespace tiskal {

class Workspace;

/// The raised picture of one palette button (`Image1_i`), with its pressed counterpart
/// (`Image2_i`) lying on top of it, hidden until a mouse button is pressed on the button.
class PaletteButton : public QWidget
{
    Q_OBJECT

public:
    PaletteButton(int index, QWidget *parent);
    QWidget *pressedPicture() const { return m_pressed; }

Q_SIGNALS:
    void released(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_index;
    QWidget *m_pressed;
};

class frmtiskal : public QWidget
{
    Q_OBJECT

public:
    explicit frmtiskal(Workspace &workspace, QWidget *parent = nullptr);

Q_SIGNALS:
    /// The user closed the palette: the program is to end at once.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void act(int index);

    Workspace &m_workspace;
    std::array<PaletteButton *, 9> Image1{};
};

} // namespace tiskal
