// The machine and ink lists: writing them to their settings file and reading them back, and
// splitting a list text into the entries of the drop-down list.

#include "checks.h"
#include "fuzzinput.h"

#include "shell/cp1250.h"
#include "shell/settings.h"

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

// A list as the settings window's multi-line box can hold it: several typed texts joined by
// line breaks (or not), without double quotes and in the file's code page.
QString listText(FuzzInput &in)
{
    QString text;
    const int entries = in.choice(5);
    for (int i = 0; i < entries; ++i) {
        if (i > 0)
            text += in.flag() ? QStringLiteral("\r\n") : QString(in.flag() ? u'\r' : u'\n');
        text += in.text();
    }
    text.remove(u'"');
    return fromCp1250(toCp1250(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const ListTexts lists{listText(in), listText(in)};
    const ListsRead read = decodeLists(encodeLists(lists));
    check(!read.failure, "written lists read back");
    check(read.lists == lists, "lists without a double quote read back as written",
          lists.machines + QStringLiteral(" | ") + lists.inks + QStringLiteral(" -> ") + read.lists.machines +
              QStringLiteral(" | ") + read.lists.inks);

    for (const QString &text : {lists.machines, lists.inks, in.text()}) {
        const QStringList entries = splitListText(text);
        check(!entries.isEmpty(), "a list text gives at least one entry");
        for (const QString &entry : entries)
            check(!entry.contains(u'\r'), "an entry holds no line break", entry);
        // With every line ended by CR LF the entries are exactly the lines.
        const bool crlfOnly = text.count(u'\r') == text.count(QStringLiteral("\r\n"));
        if (crlfOnly) {
            check(entries.join(QStringLiteral("\r\n")) == text, "entries joined give the list text back",
                  text);
            check(entries.size() == text.count(u'\r') + 1, "one entry per line", text);
        }
    }
    return 0;
}
