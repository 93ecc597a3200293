#pragma once
// The about window: a looping animation of ten pictures (about/aboutframes.h) advanced by a
// 100 ms timer that runs only while the window is shown, a credits text of two pages that a
// click on it flips, and a close button. It is shown modally from the palette and built anew
// at every showing.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace tiskal {

class frmInfo : public QDialog
{
    Q_OBJECT

public:
    explicit frmInfo(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class CreditsPage { First, Second };

    void createControls();
    void showNextFrame();
    void flipCredits();

    int m_frame = 0;
    CreditsPage m_page = CreditsPage::First;

    std::array<QLabel *, 10> picture2{};
    QLabel *txtInfo = nullptr;
    QPushButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;
};

} // namespace tiskal
