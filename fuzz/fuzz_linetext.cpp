// The text of a list field under editing: every change keeps the line index equal to a fresh
// reading of the text, and undoing every change gives the first text back, redoing them the
// last.

#include "checks.h"
#include "fuzzinput.h"

#include "shell/linetext.h"

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

bool sameIndex(const LineText &text)
{
    const LineText fresh(text.text());
    if (text.lineCount() != fresh.lineCount())
        return false;
    for (qsizetype line = 0; line < fresh.lineCount(); ++line) {
        if (text.lineStart(line) != fresh.lineStart(line))
            return false;
    }
    return text.lineLength(text.longestLine()) == fresh.lineLength(fresh.longestLine());
}

// What a change puts in: typed text, line breaks, or both.
QString inserted(FuzzInput &in)
{
    switch (in.choice(4)) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("\n");
    case 2:
        return in.text() + u'\n' + in.text();
    default:
        return in.text();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString start = in.text() + u'\n' + in.text();
    LineText text(start);
    check(sameIndex(text), "a text read in has its lines indexed", start);
    QString expected = start;
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const qsizetype position = (in.byte() << 8 | in.byte()) % (text.size() + 1);
        const qsizetype length = in.byte() % (text.size() - position + 1);
        const QString put = inserted(in);
        expected.replace(position, length, put);
        text.replace(position, length, put, in.flag());
        check(text.text() == expected, "a change gives the text it describes", expected);
        check(sameIndex(text), "a change keeps the line index", text.text());
        if (in.choice(4) == 0) {
            // Undo then redo leaves the text as it was.
            text.undo();
            text.redo();
            check(text.text() == expected, "undo then redo changes nothing", expected);
        }
    }
    const QString end = text.text();
    while (text.undo())
        check(sameIndex(text), "undo keeps the line index", text.text());
    check(text.text() == start, "undoing every change gives the first text back", text.text());
    while (text.redo())
        check(sameIndex(text), "redo keeps the line index", text.text());
    check(text.text() == end, "redoing every change gives the last text", text.text());
    return 0;
}
