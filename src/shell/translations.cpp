/*
 * Loads the toolkit's qtbase translation for a locale from the installed translations folder and
 * installs it only when loading succeeds.
 */
#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tiskal {

void installToolkitTranslations(QCoreApplication &application, const QLocale &locale)
{
    // The application owns an installed translator.
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace tiskal
