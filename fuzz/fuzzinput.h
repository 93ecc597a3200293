#pragma once
// Turns fuzz bytes into what a user can type or a file can hold, so that the fuzzer spends its
// time on texts the windows really pass: numbers with a decimal comma or point, signs, long
// digit runs, exponents, blanks and no-break spaces, Polish letters, quotes and line breaks.
// Every fuzz target reads its inputs from one FuzzInput, in the order the window would read
// its controls; running out of bytes gives empty texts, zeros and false.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tiskal::fuzz {

class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool empty() const { return m_pos >= m_size; }
    std::uint8_t byte();
    bool flag() { return byte() & 1; }
    /// 0 .. count - 1.
    int choice(int count) { return count > 0 ? byte() % count : 0; }
    /// Any double, from eight raw bytes: NaN, infinities and subnormals included.
    double rawDouble();
    /// The rest of the bytes as they are (for file contents).
    QByteArray rest();

    /// A text as typed into an entry field: mostly number-shaped ("12,5", "-0,125",
    /// "1" followed by 300 zeros), sometimes any mix of digits, separators, signs, exponents,
    /// blanks, Polish letters and other characters.
    QString text();
    /// Like text(), but every text is number-shaped.
    QString numberText();
    /// A number as a computation would get it from a typed text, or none.
    std::optional<double> number();
    /// A number for a field whose value the program derives itself (a sheet side, a setting
    /// read from a hand-edited file): often a typed number, sometimes any finite double.
    double anyFinite();
    /// A setting that a hand-edited settings file may leave without a value.
    std::optional<double> optionalSetting()
    {
        if (!flag())
            return std::nullopt;
        return anyFinite();
    }

private:
    QString freeText();
    QString digits(int count);

    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace tiskal::fuzz
