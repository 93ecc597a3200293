#pragma once
// Behaviours that the calculator windows give their controls, kept in one place so that
// every window behaves alike.

#include <QColor>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tiskal {

/// Gives a control its name (its objectName), which is also the name tests find it by.
template<class T>
T *named(T *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

/// Window coordinates are given in twips; the screen shows 15 twips per logical pixel.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}

/// When the field gets the keyboard focus, by mouse or keyboard, its whole text is selected,
/// so that typing replaces the old value.
void selectAllOnFocus(QLineEdit *field);

/// The user cannot type the field's text beyond `maxChars` characters; a paste that would run
/// past the limit is refused whole, since a cut number would be another number. Unlike
/// QLineEdit::setMaxLength() this leaves texts that the program writes whole, since a cut
/// result would show a wrong number; such a text can still be shortened by the user.
void limitTyping(QLineEdit *field, int maxChars);

/// Empties a drop-down list (entries and edit text) and fills it with the entries of a list
/// text, split as splitListText() does. The list then widens for its longest entry, up to a
/// limit, rather than measuring every entry.
void wypelnijListe(QComboBox *list, const QString &listText);

/// An option whose caption ends in a unit with an exponent ("1cm" and the "2" of cm²): the
/// exponent stands raised, in smaller type, right after the caption. Lay out the result.
QLayout *withExponent(QRadioButton *option, QLabel *exponent);

/// A calculator window: a fixed single border, a minimise but no maximise button.
void setFixedWindowFlags(QWidget *window);

/// Brings a window to the front: shown, no longer minimised, raised and active.
void showInFront(QWidget *window);

/// Sets the colour a label, option button or check box draws its caption in.
void setTextColour(QWidget *control, const QColor &colour);

/// The grey of the calculator windows' background.
inline const QColor windowGrey(192, 192, 192);

/// Fills a window's background with `colour`; its fields keep their own.
void setWindowBackground(QWidget *window, const QColor &colour);

/// Sets the background colour of a window, frame or field.
void setBackgroundColour(QWidget *control, const QColor &colour);

} // namespace tiskal
