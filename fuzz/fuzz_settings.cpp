// The two settings-file decoders on any file contents.

#include "checks.h"
#include "fuzzinput.h"

#include "shell/settings.h"

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

QString describe(const Settings &s)
{
    QStringList values;
    for (const std::optional<double> &v : {s.pole1, s.pole2, s.vatPapier, s.vatNaswietl, s.cenaSkanu})
        values.append(v ? plainNumber(*v, NumberFormat::c()) : QStringLiteral("unset"));
    values.append(s.jednCeny ? QString::number(*s.jednCeny) : QStringLiteral("unset"));
    return values.join(u' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const bool lists = in.flag();
    const QByteArray bytes = in.rest();
    if (lists) {
        const ListsRead read = decodeLists(bytes);
        if (read.failure) {
            check(read.failure->number == FileFailure::TooFewFields,
                  "a lists file fails only for too few fields");
            return 0;
        }
        // Lists read from a file are written back and read again unchanged, when they hold no
        // double quote (which the file format cannot hold inside a list).
        if (!read.lists.machines.contains(u'"') && !read.lists.inks.contains(u'"')) {
            const ListsRead again = decodeLists(encodeLists(read.lists));
            check(!again.failure && again.lists == read.lists, "a lists file reads back as written");
        }
        return 0;
    }

    const NumbersRead read = decodeNumbers(bytes, Settings::defaults());
    if (read.failure) {
        check(read.failure->number >= FileFailure::TooFewFields &&
                  read.failure->number <= FileFailure::OutOfRange,
              "a numbers file fails for a reason it can name", QString::number(read.failure->number));
        check(!read.failure->description.isEmpty(), "a numbers file failure is described");
    }
    // Whatever was read, written with 15 digits, reads back; a second round changes nothing.
    const QByteArray written = encodeNumbers(read.settings);
    check(written.endsWith("\r\n") && written.count('\n') == 1, "a numbers file is one line",
          QString::fromLatin1(written));
    const NumbersRead first = decodeNumbers(written, Settings());
    check(!first.failure, "a written numbers file reads back", QString::fromLatin1(written));
    const NumbersRead second = decodeNumbers(encodeNumbers(first.settings), Settings());
    check(!second.failure && second.settings == first.settings, "a numbers file is stable when rewritten",
          describe(read.settings) + QStringLiteral(" / ") + describe(first.settings) + QStringLiteral(" / ") +
              describe(second.settings));
    return 0;
}
