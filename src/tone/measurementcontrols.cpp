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
    auto *field = named(new QLineEdit, name);
    field->setFixedWidth(twips(600));
    limitTyping(field, densityChars);
    selectAllOnFocus(field);
    return field;
}

QLabel *columnHeading(const QString &caption, const QString &name)
{
    auto *heading = named(new QLabel(caption), name);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return heading;
}

} // namespace tiskal
