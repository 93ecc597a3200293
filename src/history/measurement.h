#pragma once
// A measurement as the measurement windows hand it to the history: plain texts, nothing of the
// window. A window gives its current measurement (the job fields, every entry as typed, every
// result as shown and the settings in force) when the user records it, and takes a recorded
// one back into its entry and job fields when the user opens it from the history; the results
// then recompute as on typing. Windows know this header; the history knows no window.

#include "shell/numbers.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tiskal {

/// The window a measurement comes from.
enum class MeasurementKind { Tone, Ink, Colour };

inline constexpr std::array<MeasurementKind, 3> measurementKinds = {
    MeasurementKind::Tone, MeasurementKind::Ink, MeasurementKind::Colour};

/// The kind as the history file stores it: "tony", "farby", "barwa".
QString kindCode(MeasurementKind kind);
std::optional<MeasurementKind> kindFromCode(QStringView code);
/// The kind as the history window names it: "wartości tonalne", "parametry farb", "pomiar barwy".
QString kindCaption(MeasurementKind kind);

/// One value of a measurement: a control's text, or a setting in force.
struct MeasuredValue
{
    /// The control's name (`txtC40in`, `lblC80pout`, `lbldE_3`), or a setting's group and key
    /// in tiskal.ini (`tony/wzor`).
    QString name;
    /// As the window shows it.
    QString text;
    /// The number the text shows, as the history stored it; a window leaves it empty.
    std::optional<double> number;

    friend bool operator==(const MeasuredValue &, const MeasuredValue &) = default;
};

struct Measurement
{
    MeasurementKind kind = MeasurementKind::Tone;
    /// When it was recorded, in UTC; a window leaves it invalid and the history takes the time
    /// of recording.
    QDateTime saved;
    // The job fields of the tone values window: description, date, machine, ink.
    QString opis;
    QString data;
    QString maszyna;
    QString farba;
    /// In the window's order; values with an empty text are left out.
    QList<MeasuredValue> values;
    /// Some entry field held a value when the window gave the measurement. A measurement with
    /// none is not recorded, so one read back from the history always has it.
    bool entered = false;

    /// Appends a value unless its text is empty; `entry` marks what the user typed.
    void add(const QString &name, const QString &text, bool entry = false);
    /// The text recorded under `name`, empty when there is none.
    QString text(QStringView name) const;

    friend bool operator==(const Measurement &, const Measurement &) = default;
};

/// The number a shown text stands for: the text read back with the number rules, after a
/// percent sign that ends it ("+18%" gives 18, "78,6%" gives 78.6, "3,5" gives 3.5). No number
/// for "-", an empty text or anything else.
std::optional<double> shownNumber(const QString &text, const NumberFormat &format);

/// Implemented by the tone values, ink parameters and colour measurement windows.
class MeasurementWindow
{
public:
    virtual ~MeasurementWindow() = default;
    virtual MeasurementKind measurementKind() const = 0;
    /// What the window shows now.
    virtual Measurement currentMeasurement() const = 0;
    /// Fills the entry fields (and the job fields, where the window has them) exactly as the
    /// measurement recorded them, emptying the fields it has no value for; the results follow
    /// as on typing. The settings stay as they are.
    virtual void restoreMeasurement(const Measurement &measurement) = 0;
};

} // namespace tiskal
