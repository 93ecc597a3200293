#pragma once
// A figure of the job calculator on its way from the entry texts to a result label. It has a
// value, or none for one of two reasons: an entry it needs is empty (the result stays empty
// until the planner fills that entry in), or an entry is no number or out of its range, or a
// step overflowed (the result shows "-"). A step on several figures takes the worst of them:
// a bad entry wins over an empty one, so "-" points at a mistake wherever one is.

#include "shell/numbers.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace tiskal {

class JobValue
{
public:
    enum class State { Value, Empty, Bad };

    /// A finite value; an infinite or NaN one is bad.
    JobValue(double value);
    static JobValue empty() { return JobValue(State::Empty); }
    static JobValue bad() { return JobValue(State::Bad); }

    State state() const { return m_state; }
    bool hasValue() const { return m_state == State::Value; }
    /// Only when hasValue().
    double value() const { return m_value; }

    /// `step` applied to the values of `figures`, or the worst state among them.
    template<class Step, class... Figures>
    static JobValue from(Step step, const Figures &...figures)
    {
        const State worst = std::max({figures.m_state...});
        if (worst != State::Value)
            return JobValue(worst);
        return JobValue(step(figures.m_value...));
    }

    /// This value when `holds` says it lies in its range, bad otherwise; no value stays as is.
    template<class Condition>
    JobValue checked(Condition holds) const
    {
        return hasValue() && !holds(m_value) ? bad() : *this;
    }

private:
    explicit JobValue(State state)
        : m_state(state)
    {
    }

    State m_state = State::Value;
    double m_value = 0;
};

/// What an entry field may hold.
struct EntryRule
{
    double least = 0;           // the smallest value allowed
    bool leastIncluded = true;  // false: the value must be greater than `least`
    std::optional<double> most; // the largest value allowed
    bool whole = false;         // only whole numbers
    bool emptyIsZero = false;   // an empty field counts as 0 (fields whose default is 0)
};

/// Whole numbers are counted in 32-bit integers, as the program's whole-number rule does; a
/// count beyond that is out of range.
inline constexpr double largestWhole = 2147483647.0;

/// A whole number from `least` up (to `most`, or to largestWhole).
EntryRule wholeRule(double least, std::optional<double> most = std::nullopt, bool emptyIsZero = false);
/// A number greater than 0.
EntryRule positiveRule();
/// A number from 0 up (to `most`).
EntryRule nonNegativeRule(bool emptyIsZero = false, std::optional<double> most = std::nullopt);

/// The figure of an entry text under its rule.
JobValue readEntry(QStringView text, const EntryRule &rule, const NumberFormat &format);

/// A figure as a result label shows it: its value with `pattern`, the empty text, or "-".
QString shownValue(const JobValue &figure, QStringView pattern, const NumberFormat &format);

/// Whole sheets for a quantity computed from typed decimals: the next whole number up, except
/// that a quantity less than a relative 1e-9 above a whole number counts as that number. A
/// double holds 2,2 % only approximately, so 12 000 · 2,2 / 100 comes out a hair above 264 and a
/// plain ceiling would order a sheet that nobody needs.
double wholeSheets(double quantity);

} // namespace tiskal
