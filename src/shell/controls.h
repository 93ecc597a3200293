#pragma once
// The small controls and behaviours that the calculator windows share, kept in one place so
// that every window builds and behaves alike: named labels, buttons and entry fields, typing
// limits, select-all on focus, units with exponents, colours and window flags.

#include "shell/twips.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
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

/// A label with its caption and name; a valid `colour` is the colour of its text.
QLabel *label(const QString &caption, const QString &name = QString(), const QColor &colour = QColor());

/// A label whose access key ("&mm:") moves the focus to `buddy`.
QLabel *buddyLabel(const QString &caption, const QString &name, QWidget *buddy);

/// A dialog's "&OK" and "&Anuluj" buttons (cmdOK, the default, and cmdAnuluj) in a row on the
/// right; "&Anuluj" rejects the dialog, as Esc does. The caller connects cmdOK.
QHBoxLayout *okCancelRow(QDialog *dialog, QPushButton *&cmdOK, QPushButton *&cmdAnuluj);

/// A push button that is never a dialog's default button, so Enter in a field does not press it.
QPushButton *button(const QString &caption, const QString &name);

/// An entry field holding `text`: the user types at most `maxChars` characters (any number
/// with 0; see limitTyping()), and the whole text is selected when it gets the focus.
QLineEdit *entryField(const QString &name, int maxChars, const QString &text = QString());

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

/// A unit with a raised exponent as one label, the exponent a real superscript: "g/m" and "2"
/// read g/m², "cm", "3" and "/g" read cm³/g.
QLabel *unitLabel(const QString &unit, const QString &exponent, const QString &after = QString());

/// Sets a label that is an exponent of its own (a "2" of cm² that the program names as a
/// control) in the smaller type of an exponent; where it stands is up to its window.
void setExponentType(QLabel *exponent);

/// An option whose caption ends in a unit with an exponent ("1cm" and the "2" of cm²): an
/// option's caption cannot hold a superscript, so the exponent is a label of its own, in the
/// type of setExponentType(), standing raised right after the caption. Lay out the result.
QLayout *withExponent(QRadioButton *option, QLabel *exponent);

/// A calculator window: a fixed single border, a minimise but no maximise button.
void setFixedWindowFlags(QWidget *window);

/// Brings a window to the front: shown, restored if minimised, raised and active.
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
