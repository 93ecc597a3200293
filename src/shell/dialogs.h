#pragma once
// Message boxes. Every message of the program is a box with an exclamation icon: an OK button
// for errors and notices, Yes and No for a question. Windows reach them through the workspace's
// Dialogs, which tests replace to answer them deliberately.

#include <QString>

#include <optional>
#include <variant>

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

/// The message of settings that could not be written.
inline const QString settingsNotWritten = QStringLiteral("Zła wprowadzona wartość");

/// OK of a dialog that edits settings. `checked` holds the settings its texts give, or the message
/// that refuses them; `write` stores them and returns the description of a failure, or nothing.
/// A refusal or a failed write is shown under "Uwaga" (the dialog stays open and nothing has
/// changed); otherwise the settings as written.
template<class Settings, class Write>
std::optional<Settings> storeChecked(Dialogs &dialogs, QWidget *dialog,
                                     const std::variant<Settings, QString> &checked, Write write)
{
    const QString title = QStringLiteral("Uwaga");
    if (const QString *message = std::get_if<QString>(&checked)) {
        dialogs.message(dialog, title, *message);
        return std::nullopt;
    }
    const Settings &settings = std::get<Settings>(checked);
    if (write(settings)) {
        dialogs.message(dialog, title, settingsNotWritten);
        return std::nullopt;
    }
    return settings;
}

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
