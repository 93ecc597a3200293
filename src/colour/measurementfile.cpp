#include "colour/measurementfile.h"

#include <QFile>
#include <QList>

#include <lcms2.h>
#include <lcms2_plugin.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tiskal {

namespace {

// --- what the parser lacks ---------------------------------------------------------------------

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// Ends a word as the parser ends identifiers and numbers.
bool endsWord(char c)
{
    return c == ' ' || c == '\t' || isLineEnd(c) || c == '#' || isQuote(c);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The file as the parser is to read it, and what the parser does not report itself.
struct PreparedText
{
    QByteArray text;
    /// The number of values on each line of the first data block that holds any.
    QList<int> firstBlockRows;
    /// The file asks the parser to read another file (".INCLUDE", an extension of the parser).
    bool includesFile = false;
};

// One pass over the file with the parser's own lexical rules: strings run to their closing quote
// or the end of the line, comments from "#" to the end of the line, words end at blanks, tabs,
// line ends, "#" and quotes. In the data blocks a comma between two digits becomes a point, and
// the values of each line of the first block are counted.
PreparedText prepare(QByteArrayView bytes)
{
    PreparedText prepared;
    prepared.text = bytes.toByteArray();
    QByteArray &text = prepared.text;
    const qsizetype size = text.size();
    bool inData = false;
    int dataBlocks = 0;
    int values = 0;
    const auto endLine = [&] {
        if (inData && dataBlocks == 1 && values > 0)
            prepared.firstBlockRows.append(values);
        values = 0;
    };

    qsizetype i = 0;
    while (i < size) {
        const char c = text[i];
        if (isLineEnd(c)) {
            endLine();
            ++i;
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '#') {
            while (i < size && !isLineEnd(text[i]))
                ++i;
        } else if (isQuote(c)) {
            ++i;
            while (i < size && text[i] != c && !isLineEnd(text[i]))
                ++i;
            if (i < size && text[i] == c)
                ++i;
            ++values;
        } else {
            const qsizetype start = i;
            while (i < size && !endsWord(text[i])) {
                if (inData && text[i] == ',' && i > start && isDigit(text[i - 1]) && i + 1 < size &&
                    isDigit(text[i + 1]))
                    text[i] = '.';
                ++i;
            }
            const QByteArrayView word(text.constData() + start, i - start);
            if (word.compare("BEGIN_DATA", Qt::CaseInsensitive) == 0 && !inData) {
                inData = true;
                ++dataBlocks;
            } else if (word.compare("END_DATA", Qt::CaseInsensitive) == 0 && inData) {
                endLine();
                inData = false;
            } else if (word.compare(".INCLUDE", Qt::CaseInsensitive) == 0 ||
                       word.compare("$INCLUDE", Qt::CaseInsensitive) == 0) {
                prepared.includesFile = true;
            } else {
                ++values;
            }
        }
    }
    endLine();
    return prepared;
}

// --- Little CMS, kept to this file ---------------------------------------------------------------

// The parser allocates as a file's header tells it to (a data table of NUMBER_OF_FIELDS by
// NUMBER_OF_SETS entries, up to half a gigabyte, before any data is read). Its allocations for one
// file go through this budget, which grows with the file's size, so a small file cannot make it
// take much memory.
struct AllocationBudget
{
    std::size_t left = 0;
};

thread_local AllocationBudget *currentBudget = nullptr;

// Each block starts with its size, padded so that what follows stays aligned for any type.
constexpr std::size_t blockHeader = alignof(std::max_align_t);

void *budgetMalloc(cmsContext, cmsUInt32Number size)
{
    if (!currentBudget || size > currentBudget->left)
        return nullptr;
    auto *block = static_cast<unsigned char *>(std::malloc(blockHeader + size));
    if (!block)
        return nullptr;
    const std::size_t stored = size;
    std::memcpy(block, &stored, sizeof stored);
    currentBudget->left -= size;
    return block + blockHeader;
}

void budgetFree(cmsContext, void *pointer)
{
    if (!pointer)
        return;
    auto *block = static_cast<unsigned char *>(pointer) - blockHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    if (currentBudget)
        currentBudget->left += size;
    std::free(block);
}

void *budgetRealloc(cmsContext context, void *pointer, cmsUInt32Number newSize)
{
    void *moved = budgetMalloc(context, newSize);
    if (!moved || !pointer)
        return moved;
    std::size_t oldSize = 0;
    std::memcpy(&oldSize, static_cast<unsigned char *>(pointer) - blockHeader, sizeof oldSize);
    std::memcpy(moved, pointer, std::min<std::size_t>(oldSize, newSize));
    budgetFree(context, pointer);
    return moved;
}

// The parser reports its errors through the context; the reader reports them as one refusal.
void ignoreError(cmsContext, cmsUInt32Number, const char *) {}

// A parsed file: the context with its budget and the parser's handle, freed in reverse order.
class ParsedFile
{
public:
    explicit ParsedFile(QByteArrayView text)
    {
        constexpr std::size_t fixedBudget = 16 * 1024 * 1024;
        constexpr std::size_t budgetPerByte = 16;
        m_budget.left = fixedBudget + budgetPerByte * std::size_t(text.size());
        m_previous = std::exchange(currentBudget, &m_budget);
        m_plugin.base.Magic = cmsPluginMagicNumber;
        m_plugin.base.ExpectedVersion = LCMS_VERSION;
        m_plugin.base.Type = cmsPluginMemHandlerSig;
        m_plugin.MallocPtr = budgetMalloc;
        m_plugin.FreePtr = budgetFree;
        m_plugin.ReallocPtr = budgetRealloc;
        m_context = cmsCreateContext(&m_plugin, nullptr);
        if (!m_context)
            return;
        cmsSetLogErrorHandlerTHR(m_context, ignoreError);
        m_handle = cmsIT8LoadFromMem(m_context, text.data(), cmsUInt32Number(text.size()));
    }

    ~ParsedFile()
    {
        if (m_handle)
            cmsIT8Free(m_handle);
        if (m_context)
            cmsDeleteContext(m_context);
        currentBudget = m_previous;
    }

    ParsedFile(const ParsedFile &) = delete;
    ParsedFile &operator=(const ParsedFile &) = delete;

    bool parsed() const { return m_handle != nullptr; }

    /// A property of the first table, or nothing when the file does not give it.
    std::optional<QByteArray> property(const char *name) const
    {
        const char *value = cmsIT8GetProperty(m_handle, name);
        if (!value)
            return std::nullopt;
        return QByteArray(value);
    }

    /// The column names of the first table.
    QList<QByteArray> columns() const
    {
        char **names = nullptr;
        const int count = cmsIT8EnumDataFormat(m_handle, &names);
        QList<QByteArray> columns;
        for (int i = 0; i < count; ++i)
            columns.append(names && names[i] ? QByteArray(names[i]) : QByteArray());
        return columns;
    }

    /// The value of a row and column as the file gives it, or nothing.
    std::optional<QByteArray> value(int row, int column) const
    {
        const char *value = cmsIT8GetDataRowCol(m_handle, row, column);
        if (!value)
            return std::nullopt;
        return QByteArray(value);
    }

private:
    AllocationBudget m_budget;
    AllocationBudget *m_previous = nullptr;
    cmsPluginMemHandler m_plugin{};
    cmsContext m_context = nullptr;
    cmsHANDLE m_handle = nullptr;
};

// --- reading the patches -------------------------------------------------------------------------

// A value as the parser keeps it: the number as written, or as the parser rewrote it ("%.10g",
// which may carry an exponent). Only a finite number that is the whole text counts.
std::optional<double> fileNumber(const std::optional<QByteArray> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    double value = 0;
    const char *end = text->constData() + text->size();
    const auto [stop, error] = std::from_chars(text->constData(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isD50(const QByteArray &illumination)
{
    return illumination.trimmed().compare("D50", Qt::CaseInsensitive) == 0;
}

// "2", "2.0", "2°" and "2 degree" all name the 2° observer (the degree sign in UTF-8 or Latin-1).
bool isTwoDegrees(const QByteArray &angle)
{
    QByteArray text = angle.trimmed();
    for (const char *unit : {"\xc2\xb0", "\xb0", "degrees", "degree", "deg"}) {
        if (text.endsWith(unit)) {
            text.chop(qsizetype(std::strlen(unit)));
            break;
        }
    }
    const std::optional<double> value = fileNumber(text.trimmed());
    return value && *value == 2;
}

// The patch of a row's CMYK values (percent), if it is one of the eight.
std::optional<ColourPatch> patchOf(double c, double m, double y, double k)
{
    const std::array<double, 4> inks = {c, m, y, k};
    int full = 0;
    for (const double ink : inks) {
        if (ink == 100)
            ++full;
        else if (ink != 0)
            return std::nullopt;
    }
    if (full == 0)
        return ColourPatch::Paper;
    if (full == 1) {
        const std::array<ColourPatch, 4> solids = {ColourPatch::Cyan, ColourPatch::Magenta,
                                                   ColourPatch::Yellow, ColourPatch::Black};
        for (std::size_t ink = 0; ink < inks.size(); ++ink)
            if (inks[ink] == 100)
                return solids[ink];
    }
    if (full == 2 && k == 0) {
        if (c == 0)
            return ColourPatch::Red;
        if (m == 0)
            return ColourPatch::Green;
        return ColourPatch::Blue;
    }
    return std::nullopt;
}

struct Columns
{
    std::array<int, 4> cmyk{-1, -1, -1, -1};
    std::array<int, 3> lab{-1, -1, -1};

    bool complete() const
    {
        return std::none_of(cmyk.begin(), cmyk.end(), [](int c) { return c < 0; }) &&
               std::none_of(lab.begin(), lab.end(), [](int c) { return c < 0; });
    }
};

Columns findColumns(const QList<QByteArray> &names)
{
    const std::array<const char *, 4> cmykNames = {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"};
    const std::array<const char *, 3> labNames = {"LAB_L", "LAB_A", "LAB_B"};
    Columns columns;
    for (int i = 0; i < names.size(); ++i) {
        for (std::size_t c = 0; c < cmykNames.size(); ++c)
            if (columns.cmyk[c] < 0 && names[i].compare(cmykNames[c], Qt::CaseInsensitive) == 0)
                columns.cmyk[c] = i;
        for (std::size_t c = 0; c < labNames.size(); ++c)
            if (columns.lab[c] < 0 && names[i].compare(labNames[c], Qt::CaseInsensitive) == 0)
                columns.lab[c] = i;
    }
    return columns;
}

} // namespace

MeasurementReading readMeasurements(QByteArrayView bytes)
{
    const MeasurementFault bad = MeasurementFault::NotMeasurements;
    // The parser reads up to the first NUL byte and would take what stands before it for the
    // whole file.
    if (bytes.isEmpty() || bytes.size() > largestMeasurementFile || bytes.contains('\0'))
        return bad;
    const PreparedText prepared = prepare(bytes);
    // A measurement file has no business reading other files.
    if (prepared.includesFile)
        return bad;

    const ParsedFile file(prepared.text);
    if (!file.parsed())
        return bad;
    if (const std::optional<QByteArray> illumination = file.property("ILLUMINATION_NAME");
        illumination && !isD50(*illumination))
        return MeasurementFault::OtherConditions;
    if (const std::optional<QByteArray> angle = file.property("OBSERVER_ANGLE");
        angle && !isTwoDegrees(*angle))
        return MeasurementFault::OtherConditions;

    const QList<QByteArray> names = file.columns();
    const Columns columns = findColumns(names);
    if (!columns.complete())
        return bad;
    // The parser counts the values of the whole block, so a short row followed by a long one
    // would shift every value after it into the wrong column.
    for (const int values : prepared.firstBlockRows)
        if (values != names.size())
            return bad;

    PerPatch<Lab> sums{};
    PerPatch<int> counts{};
    for (int row = 0; row < prepared.firstBlockRows.size(); ++row) {
        std::array<double, 4> cmyk{};
        for (std::size_t ink = 0; ink < cmyk.size(); ++ink) {
            const std::optional<double> value = fileNumber(file.value(row, columns.cmyk[ink]));
            if (!value)
                return bad;
            cmyk[ink] = *value;
        }
        const std::optional<ColourPatch> patch = patchOf(cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
        if (!patch)
            continue;
        std::array<double, 3> lab{};
        for (std::size_t c = 0; c < lab.size(); ++c) {
            const std::optional<double> value = fileNumber(file.value(row, columns.lab[c]));
            if (!value)
                return bad;
            lab[c] = *value;
        }
        Lab &sum = sums[std::size_t(*patch)];
        sum.L += lab[0];
        sum.a += lab[1];
        sum.b += lab[2];
        ++counts[std::size_t(*patch)];
    }

    Measurements measurements;
    bool any = false;
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        if (counts[patch] == 0)
            continue;
        const Lab mean{sums[patch].L / counts[patch], sums[patch].a / counts[patch],
                       sums[patch].b / counts[patch]};
        // Values so large that their sum overflows are no measurements.
        if (!std::isfinite(mean.L) || !std::isfinite(mean.a) || !std::isfinite(mean.b))
            return bad;
        measurements.patches[patch] = mean;
        any = true;
    }
    if (!any)
        return bad;
    return measurements;
}

MeasurementReading readMeasurementFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestMeasurementFile)
        return MeasurementFault::NotMeasurements;
    // One byte more than allowed tells a file that grew since its size was taken.
    const QByteArray bytes = file.read(largestMeasurementFile + 1);
    if (file.error() != QFileDevice::NoError)
        return MeasurementFault::NotMeasurements;
    return readMeasurements(bytes);
}

QString measurementFaultText(MeasurementFault fault)
{
    if (fault == MeasurementFault::OtherConditions)
        return QStringLiteral("Pomiary w innych warunkach niż wzorzec (D50, 2°)");
    return QStringLiteral("Zły plik pomiarów");
}

} // namespace tiskal
