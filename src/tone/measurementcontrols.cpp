#include "tone/measurementcontrols.h"

#include "shell/controls.h"

#include <QLabel>
#include <QLineEdit>

namespace tiskal {

namespace {

constexpr int densityChars = 4;

} // namespace

QLineEdit *measurementField(const QString &name, int maxChars, int widthTwips)
{
    auto *field = named(new QLineEdit, name);
    field->setFixedWidth(twips(widthTwips));
    limitTyping(field, maxChars);
    selectAllOnFocus(field);
    return field;
}

QLineEdit *densityField(const QString &name)
{
    return measurementField(name, densityChars, 600);
}

QLabel *columnHeading(const QString &caption, const QString &name)
{
    auto *heading = named(new QLabel(caption), name);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return heading;
}

} // namespace tiskal
