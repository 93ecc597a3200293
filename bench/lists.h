#pragma once
// The lists files the benchmarks open: small ones, and three ways to make 10 MB.

#include "shell/settings.h"

#include <QStringList>

#include <vector>

struct ListsCase
{
    const char *name;
    tiskal::ListTexts lists;
};

inline QString repeatedEntry(const QString &entry, int count)
{
    return QStringList(count, entry).join(QStringLiteral("\r\n"));
}

/// Empty lists first, then the default lists, then the 10 MB cases.
inline std::vector<ListsCase> listsCases()
{
    constexpr int tenMegabytes = 10 * 1000 * 1000;
    return {
        {"empty lists", {QString(), QString()}},
        {"the default lists", tiskal::ListTexts::defaults()},
        {"one 10 MB name", {QString(tenMegabytes, u'm'), QStringLiteral("farba")}},
        {"a million names, 10 MB",
         {repeatedEntry(QStringLiteral("maszyna"), tenMegabytes / 10), QStringLiteral("farba")}},
        {"two lists of 5 MB",
         {repeatedEntry(QStringLiteral("maszyna"), tenMegabytes / 20),
          repeatedEntry(QStringLiteral("farba-09"), tenMegabytes / 20)}},
    };
}
