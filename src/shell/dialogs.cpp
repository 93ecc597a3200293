#include "shell/dialogs.h"

#include "shell/numbers.h"

#include <QMessageBox>
#include <QWidget>

namespace tiskal {

namespace {

QWidget *visibleOrNull(QWidget *parent)
{
    // A box centred over a window that is still hidden (one created in the background)
    // would open at an odd place; such boxes are centred on the screen instead.
    return parent && parent->isVisible() ? parent->window() : nullptr;
}

} // namespace

void QtDialogs::message(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, visibleOrNull(parent));
    box.exec();
}

bool QtDialogs::question(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No,
                    visibleOrNull(parent));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString failureNumberText(int number)
{
    return QStringLiteral("Błąd nr ") + plainNumber(number, NumberFormat::c());
}

} // namespace tiskal
