#pragma once
// Message boxes. Every message of the program is a box with an exclamation icon: an OK button
// for errors and notices, Yes and No for a question. Windows reach them through the workspace's
// Dialogs, which tests replace to answer them deliberately.

#include <QString>

class QWidget;

namespace tiskal {

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    /// An error or a notice: exclamation icon, one OK button; returns when it is answered.
    virtual void message(QWidget *parent, const QString &title, const QString &text) = 0;
    /// A question: exclamation icon, Yes (the default) and No; true for Yes.
    virtual bool question(QWidget *parent, const QString &title, const QString &text) = 0;
};

/// The real message boxes.
class QtDialogs : public Dialogs
{
public:
    void message(QWidget *parent, const QString &title, const QString &text) override;
    bool question(QWidget *parent, const QString &title, const QString &text) override;
};

/// The text of an unexpected failure: a fixed prefix such as "Błąd łk " followed directly by
/// the description.
inline QString failureText(const QString &prefix, const QString &description)
{
    return prefix + description;
}

inline const QString failureNumberTitle = QStringLiteral("Błąd");

/// "Błąd nr " followed by the failure's number, shown under the title "Błąd".
QString failureNumberText(int number);

} // namespace tiskal
