#pragma once

class QCoreApplication;
class QLocale;

namespace tiskal {

/// Loads the toolkit's own translations for `locale` (the buttons of message boxes, the file and
/// printer dialogs), so that they speak the user's language like the rest of the program. When
/// they are not installed the toolkit's English texts stay.
void installToolkitTranslations(QCoreApplication &application, const QLocale &locale);

} // namespace tiskal
