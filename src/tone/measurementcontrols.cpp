/*
 * Builds the shared density entry field and column heading from the shell's generic field and
 * label helpers.
 */
#include "tone/measurementcontrols.h"

#include "shell/controls.h"

#include <QLabel>
#include <QLineEdit>

namespace tiskal {

namespace {

constexpr int densityChars = 4;

} // namespace

QLineEdit *densityField(const QString &name)
{
    QLineEdit *field = entryField(name, densityChars);
    // 600 twips is 40 logical pixels at 15 twips per pixel.
    field->setFixedWidth(twips(600));
    return field;
}

QLabel *columnHeading(const QString &caption, const QString &name)
{
    QLabel *heading = label(caption, name);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return heading;
}

} // namespace tiskal
