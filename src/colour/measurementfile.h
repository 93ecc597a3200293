#pragma once
// Measurement files as spectrophotometers and characterisation data sets write them: CGATS.17 /
// ISO 28178 text with a LAB_L, LAB_A, LAB_B column and the patch's CMYK_C ... CMYK_K values.
//
// Little CMS 2's IT8 parser reads the format (keywords, quoting, comments, line ends); before it
// does, decimal commas in the data block become points, since the parser would take "95,00" for a
// name and read it as 95 without a word. The patches are found by their CMYK values: 0/0/0/0 is
// paper, 100 for one ink a solid, 100 for two of C, M, Y (K 0) an overprint; repeated patches give
// their mean. A file measured in other conditions than the aims (D50, 2°) is refused, as comparing
// it with D50 aims would give confident wrong verdicts.

#include "colour/colourpatches.h"

#include <QByteArrayView>
#include <QString>

#include <variant>

namespace tiskal {

/// The patches a file holds; a patch the file lacks has no value.
struct Measurements
{
    PerPatch<std::optional<Lab>> patches;
};

enum class MeasurementFault {
    /// Not this format, no LAB or CMYK columns, a row with the wrong number of values, a value
    /// that is no number, none of the eight patches, or larger than largestMeasurementFile.
    NotMeasurements,
    /// ILLUMINATION_NAME other than D50 or OBSERVER_ANGLE other than 2.
    OtherConditions,
};

using MeasurementReading = std::variant<Measurements, MeasurementFault>;

inline constexpr qint64 largestMeasurementFile = 64 * 1024 * 1024;

/// Reads the patches of a measurement file's bytes.
MeasurementReading readMeasurements(QByteArrayView bytes);

/// Reads the file at `path` in one go; a file that cannot be read, or is larger than
/// largestMeasurementFile (not read then), is NotMeasurements.
MeasurementReading readMeasurementFile(const QString &path);

/// The message of a refused file ("Zły plik pomiarów", ...); its title is "Uwaga".
QString measurementFaultText(MeasurementFault fault);

} // namespace tiskal
