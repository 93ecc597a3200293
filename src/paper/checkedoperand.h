#pragma once
// A number in a computation that may already have failed. A step of the paper computations fails
// when an operand is not a number, when it divides by zero (0/0 included) or when a result leaves
// the range of a double; once failed, every operation on the value stays failed, so a formula
// written out in full reports its failure at the end.

#include "shell/numbers.h"

#include <optional>

namespace tiskal {

class CheckedOperand
{
public:
    CheckedOperand() = default;
    // Implicit, so that constants and parsed texts take part in formulas as they are written.
    CheckedOperand(double value)
        : m_value(finiteValue(value))
    {
    }
    CheckedOperand(std::optional<double> value)
        : m_value(value ? finiteValue(*value) : std::nullopt)
    {
    }

    bool failed() const { return !m_value; }
    /// Only when not failed.
    double value() const { return *m_value; }
    const std::optional<double> &optional() const { return m_value; }

    friend CheckedOperand operator*(CheckedOperand a, CheckedOperand b)
    {
        if (a.failed() || b.failed())
            return {};
        return a.value() * b.value();
    }

    friend CheckedOperand operator/(CheckedOperand a, CheckedOperand b)
    {
        if (a.failed() || b.failed() || b.value() == 0)
            return {};
        return a.value() / b.value();
    }

    friend CheckedOperand operator+(CheckedOperand a, CheckedOperand b)
    {
        if (a.failed() || b.failed())
            return {};
        return a.value() + b.value();
    }

private:
    std::optional<double> m_value;
};

} // namespace tiskal
