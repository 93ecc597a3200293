#include "tone/tonechartwindow.h"

#include "shell/controls.h"
#include "shell/filewriter.h"
#include "shell/workspace.h"
#include "tone/tonechartpainter.h"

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

ToneChartView::ToneChartView(const NumberFormat &format, QWidget *parent)
    : QWidget(parent)
    , m_format(format)
{
    setObjectName(QStringLiteral("picwykres"));
    setMinimumSize(chartLeftMargin + chartRightMargin + 120, chartTopMargin + chartBottomMargin + 100);
}

void ToneChartView::setData(const ToneChartData &data)
{
    m_data = data;
    update();
}

QSize ToneChartView::sizeHint() const
{
    return {560, 340};
}

void ToneChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintToneChart(painter, m_data, size(), m_format);
}

frmwykres::frmwykres(Workspace &workspace, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmwykres"));
    setWindowTitle(QStringLiteral(" Tiskal - Przyrost wartości tonalnych"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowBackground(this, windowGrey);

    m_view = new ToneChartView(workspace.numbers());
    cmdkopiujwykres = named(new QPushButton(QStringLiteral("&kopiuj")), QStringLiteral("cmdkopiujwykres"));
    cmdzapiszwykres = named(new QPushButton(QStringLiteral("&zapisz…")), QStringLiteral("cmdzapiszwykres"));
    for (QPushButton *button : {cmdkopiujwykres, cmdzapiszwykres})
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdkopiujwykres);
    buttons->addWidget(cmdzapiszwykres);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    connect(cmdkopiujwykres, &QPushButton::clicked, this, &frmwykres::copyPicture);
    connect(cmdzapiszwykres, &QPushButton::clicked, this, &frmwykres::savePicture);
}

void frmwykres::setData(const ToneChartData &data)
{
    m_view->setData(data);
}

QImage frmwykres::picture() const
{
    return toneChartImage(m_view->data(), m_view->size(), m_workspace.numbers());
}

void frmwykres::copyPicture()
{
    QGuiApplication::clipboard()->setImage(picture());
}

void frmwykres::savePicture()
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
    if (!picture().save(&buffer, "PNG"))
        failure = QStringLiteral("Nie można zakodować obrazu");
    else
        failure = writeFile(path, bytes);
    if (failure)
        m_workspace.dialogs().message(this, QStringLiteral("Problem"),
                                      QStringLiteral("Przy zapisywaniu wystąpił błąd\n") + *failure);
}

} // namespace tiskal
