/*
 * Builds fuzz texts and numbers from one byte stream read front to back, with the read position
 * m_pos as the only state, so the order of calls decides which bytes each value gets. Every draw
 * goes through byte(), which gives 0 once the data is used up, so short inputs still produce
 * defined values. text() chooses among a null string, "-", a number-shaped text and free text
 * mixing digits, typed pieces and embedded numbers. number() and anyFinite() turn such texts, or
 * raw bytes, into doubles.
 */
#include "fuzzinput.h"

#include "shell/numbers.h"

#include <QChar>

#include <array>
#include <cmath>
#include <cstring>

namespace tiskal::fuzz {

namespace {

// What a user may type besides plain digits; several stand for whole words of a number.
const std::array<QStringView, 30> pieces = {
    u",",      u".",  u"-",  u"+",    u"e", u"E", u"E+", u"e-",  u" ",   u"\u00A0",
    u"\u202F", u"\t", u"ą",  u"ę",    u"ł", u"ó", u"ś",  u"ż",   u"Ł",   u"Ź",
    u"\"",     u"\r", u"\n", u"\r\n", u"x", u"%", u"zł", u"nan", u"inf", u"\u0000",
};

// Numbers at the edges of the range of a double and of the program's rules.
const std::array<QStringView, 16> edgeNumbers = {
    u"0",
    u"-0",
    u"0,5",
    u"2,5",
    u"9",
    u"9,0000000000001",
    u"999999999999999",
    u"1000000000000000",
    u"0,00001",
    u"0,000009999999999",
    u"32767,5",
    u"2147483647,5",
    u"1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781715"
    u"4045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586850845"
    u"513394230458323690322294816580855933212334827479782620414472316873817718091929988125040402618412485836"
    u"8",
    u"0,"
    u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    u"0000049",
    u"420,9",
    u"18,3",
};

} // namespace

std::uint8_t FuzzInput::byte()
{
    // Past the end it returns 0 without moving on.
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

double FuzzInput::rawDouble()
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | byte();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray FuzzInput::rest()
{
    // Takes all remaining bytes; later draws then see only zeros.
    const QByteArray bytes(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(m_size - m_pos));
    m_pos = m_size;
    return bytes;
}

QString FuzzInput::digits(int count)
{
    QString out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out += QChar(u'0' + byte() % 10);
    return out;
}

QString FuzzInput::numberText()
{
    const std::uint8_t shape = byte();
    // Shapes 0 to 23 pick an edge number by shape % 16, so shapes 16 to 23 repeat the first eight.
    // Shape 20 gives index 4, "9".
    if (shape < 24)
        return edgeNumbers[shape % edgeNumbers.size()].toString();
    QString text;
    // 0 gives '-', 1 gives '+', and 2 to 7 give no sign.
    const std::uint8_t sign = byte() % 8;
    if (sign == 0)
        text += u'-';
    else if (sign == 1)
        text += u'+';
    // Mostly short runs; sometimes a long run of zeros after a digit, up to beyond a double.
    const std::uint8_t whole = byte();
    // Below 200 the whole part has 0 to 7 digits, and zero digits gives texts like ",5". At 255 it
    // is one digit and 385 zeros, past the largest double.
    if (whole < 200)
        text += digits(whole % 8);
    else
        text += digits(1) + QString((whole - 200) * 7, u'0');
    const std::uint8_t fraction = byte();
    // A fraction follows unless the byte is a multiple of 4, so three bytes in four add one. Its
    // separator is '.' only when byte % 16 is 1, otherwise ','. Bytes from 200 give up to 385
    // zeros and then a digit, below the smallest subnormal.
    if (fraction % 4 != 0) {
        text += fraction % 16 == 1 ? u'.' : u',';
        text += fraction < 200 ? digits(fraction % 7) : QString((fraction - 200) * 7, u'0') + digits(1);
    }
    return text;
}

QString FuzzInput::freeText()
{
    QString text;
    // Up to 23 tokens; the loop stops early when the bytes run out.
    const int length = byte() % 24;
    for (int i = 0; i < length && !empty(); ++i) {
        const std::uint8_t token = byte();
        // Tokens 0 to 99 give a digit, 100 to 129 a piece, 130 to 239 a number text. Tokens 240 to
        // 255 give a run of up to 255 copies of one digit, whose length is the next byte.
        if (token < 100)
            text += QChar(u'0' + token % 10);
        else if (token < 100 + pieces.size())
            text += pieces[token - 100];
        else if (token < 240)
            text += numberText();
        else
            text += QString(byte(), QChar(u'0' + token % 10));
    }
    return text;
}

QString FuzzInput::text()
{
    // Kinds 0 to 7 give a null string, 8 to 11 "-", 12 to 175 a number text, and 176 to 255 free
    // text. An exhausted input reads kind 0 and so gives a null string.
    const std::uint8_t kind = byte();
    if (kind < 8)
        return QString();
    if (kind < 12)
        return noValue;
    if (kind < 176)
        return numberText();
    return freeText();
}

std::optional<double> FuzzInput::number()
{
    return parseNumber(text(), NumberFormat::polish());
}

double FuzzInput::anyFinite()
{
    // A number-shaped text that does not parse gives 0, and so does a raw NaN or infinity.
    if (flag())
        return parseNumber(numberText(), NumberFormat::polish()).value_or(0);
    const double value = rawDouble();
    return std::isfinite(value) ? value : 0;
}

} // namespace tiskal::fuzz
