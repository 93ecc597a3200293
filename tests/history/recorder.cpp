// Records measurements into a history as a second program would, for the test of two programs
// recording at once: history_recorder FOLDER COUNT MACHINE. Exits with 0 when every one was
// recorded, 1 otherwise.

#include "historyfixtures.h"

#include "history/historystore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    tiskal::HistoryStore store(arguments[1] + u'/', tiskal::NumberFormat::polish());
    const int count = arguments[2].toInt();
    for (int i = 0; i < count; ++i) {
        tiskal::Measurement measurement =
            tiskal::test::toneMeasurement(QString::number(i), QDateTime::currentDateTimeUtc());
        measurement.maszyna = arguments[3];
        if (const auto problem = store.record(measurement)) {
            std::fprintf(stderr, "%s\n", qPrintable(problem->text));
            return 1;
        }
    }
    return 0;
}
