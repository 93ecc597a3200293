// Build-time tool: writes the installed icons of the program from the drawing that its windows
// show (shell/pictures.h), as hicolor PNGs at the sizes the build names and as the scalable SVG.
//
//   tiskal_icons OUTPUT_FOLDER ICON_NAME SIZE...

#include "shell/filewriter.h"
#include "shell/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // QImage writers come from the Gui module's plugins
    QList<int> sizes;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            sizes.clear();
            break;
        }
        sizes.append(size);
    }
    if (sizes.isEmpty()) {
        std::fputs("usage: tiskal_icons OUTPUT_FOLDER ICON_NAME SIZE...\n", stderr);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    QList<tiskal::FileContent> files;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tiskal::tiskalIconImage(size).save(&buffer, "PNG");
        files.append({QStringLiteral("%1/%2x%2/apps/%3.png").arg(output).arg(size).arg(name), png});
    }
    files.append({QStringLiteral("%1/scalable/apps/%2.svg").arg(output, name), tiskal::tiskalIconSvg()});
    for (const tiskal::FileContent &file : files)
        QDir().mkpath(QFileInfo(file.path).path());
    if (const std::optional<QString> error = tiskal::writeFiles(files)) {
        std::fprintf(stderr, "tiskal_icons: %s\n", qPrintable(*error));
        return 1;
    }
    return 0;
}
