/*
 * A chart window and its drawing area. ChartView calls the same paint function in paintEvent() and
 * in picture(), so the screen, the clipboard and the saved PNG come from one drawing. ChartWindow
 * places the view above two buttons wired to copy and save. The save dialog comes from the
 * workspace, which lets it be replaced.
 */
#include "shell/chartwindow.h"

#include "shell/controls.h"
#include "shell/filewriter.h"
#include "shell/workspace.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tiskal {

QString QtChartFileDialog::savePictureName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("obrazy PNG (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("wykres.png"));
    // Cancelling, or accepting with no file chosen, gives an empty name, which savePicture() takes
    // as doing nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

ChartFileDialog &chartFileDialog(Workspace &workspace)
{
    return workspaceService<ChartFileDialog, QtChartFileDialog>(workspace);
}

void setChartFileDialog(Workspace &workspace, std::unique_ptr<ChartFileDialog> dialog)
{
    setWorkspaceService(workspace, std::move(dialog));
}

ChartView::ChartView(ChartPaint paint, QSize preferredSize, QSize smallestSize, QWidget *parent)
    : QWidget(parent)
    , m_paint(std::move(paint))
    , m_preferredSize(preferredSize)
{
    setMinimumSize(smallestSize);
}

QImage ChartView::picture() const
{
    // The image takes the view's current size; the paint function draws the background too, so
    // every pixel is set.
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    m_paint(painter, size());
    return image;
}

QSize ChartView::sizeHint() const
{
    return m_preferredSize;
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_paint(painter, size());
}

ChartWindow::ChartWindow(Workspace &workspace, QWidget *owner, ChartView *view)
    : QWidget(owner, Qt::Window)
    , m_workspace(workspace)
    , m_view(view)
{
    // The window is deleted when closed, and the view placed in its layout goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowBackground(this, windowGrey);

    cmdkopiujwykres = button(QStringLiteral("&kopiuj"), QStringLiteral("cmdkopiujwykres"));
    cmdzapiszwykres = button(QStringLiteral("&zapisz…"), QStringLiteral("cmdzapiszwykres"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdkopiujwykres);
    buttons->addWidget(cmdzapiszwykres);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    connect(cmdkopiujwykres, &QPushButton::clicked, this, &ChartWindow::copyPicture);
    connect(cmdzapiszwykres, &QPushButton::clicked, this, &ChartWindow::savePicture);
}

QImage ChartWindow::picture() const
{
    return m_view->picture();
}

void ChartWindow::copyPicture()
{
    // The clipboard gets the picture at the view's current size.
    QGuiApplication::clipboard()->setImage(picture());
}

void ChartWindow::savePicture()
{
    const QString path = chartFileDialog(m_workspace).savePictureName(this);
    if (path.isEmpty())
        return;
    // The whole picture is encoded first and written in one go, so a failure never leaves half
    // a file in place of an old one.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::optional<QString> failure;
    // A failure can come from encoding or from writeFile(); the message box appears only when one
    // of them fails.
    if (!picture().save(&buffer, "PNG"))
        failure = QStringLiteral("Nie można zakodować obrazu");
    else
        failure = writeFile(path, bytes);
    if (failure)
        m_workspace.dialogs().message(this, QStringLiteral("Problem"),
                                      QStringLiteral("Przy zapisywaniu wystąpił błąd\n") + *failure);
}

} // namespace tiskal
