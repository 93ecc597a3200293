#pragma once
// The size and price of a scan: from the artwork's width and height in millimetres, the
// resolution in pixels per inch and the colour type, obliczSkan() gives the file size (in KB
// below 1000 KB, otherwise in MB of 1000 KB) and the price at a price per megabyte or per
// square centimetre, with VAT on the net price as shown; a negative price shows "-". The window
// reads its fields into a ScanInput and writes the ScanResult into its two result labels.

#include "shell/numbers.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tiskal {

/// A colour type of the type list with its bits per pixel.
struct ScanType
{
    QString text;
    int bits;
};

/// The entries of the type list in their order; the last one, "CMYK", is the usual choice.
const QList<ScanType> &scanTypes();
inline constexpr int cmykEntry = 6;

/// The bits per pixel of the type whose entry reads `text`; 0 for a text that is no entry.
int bitsPerPixel(QStringView text);

/// What the scan price is per ("1Mb" or "1cm²"); the paper's price units are PriceUnit.
enum class ScanPriceUnit { Megabyte, SquareCentimetre };

struct ScanInput
{
    QString txtSzer; // width, mm
    QString txtWys;  // height, mm
    QString txtRozd; // resolution, pixels per inch
    QString cboBit;  // the text of the selected colour type
    QString txtCena; // price per unit, złoty
    ScanPriceUnit unit = ScanPriceUnit::Megabyte;
    bool chkvat = false;
    std::optional<double> vatNaswietl; // percent; unset until the settings were read
};

struct ScanResult
{
    QString lblWlkPl; // file size
    QString lblCena;  // price

    friend bool operator==(const ScanResult &, const ScanResult &) = default;
};

ScanResult obliczSkan(const ScanInput &input, const NumberFormat &format);

} // namespace tiskal
