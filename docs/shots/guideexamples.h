#pragma once
// The guide's worked examples, kept in one file (docs/przyklady.json) that both the picture
// program (tiskal_shots) and the guide's test read: the steps type the example's inputs into the
// real windows, take the pictures the guide shows and say which numbers the windows must then
// show. So the guide's figures, its pictures and the program cannot drift apart.
//
// The file holds {"examples": [ {"name", "section", "open", "steps"} ... ]}. "open" names the
// window the steps start in: a calculator ("tone", "ink", "formats", "measures", "paper",
// "colour", "job") or "palette". Each step is an array:
//   ["type", control, text]       sets a text field's text as typing does
//   ["click", control]            clicks a button, check box or option button
//   ["key", control, key]         presses a key ("F1") with the focus on the control
//   ["choose", control, text]     picks the entry of a drop-down list that reads text
//   ["tab", control, caption]     turns a tab control to the tab with that caption
//   ["expect", control, text]     the control must show text; "table:row:column" names a cell
//   ["picture", window, file]     the guide's picture docs/images/<file>.png of a window (its
//                                 objectName; "" for the window the steps are in)
//   ["dialog", button, closer, [steps]]
//                                 clicks button, runs the steps in the modal dialog it opens,
//                                 then closes the dialog with the button closer
//   ["dated", days]               the measurement the history recorded last counts as recorded
//                                 that many days ago (a trend over weeks in one run)
// A control is looked up in the window the steps are in, then in every other open window.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tiskal {
class Workspace;
}

namespace tiskal::guide {

struct ExampleStep
{
    QString action;
    QStringList arguments;
    QList<ExampleStep> steps; // a dialog's own steps
};

struct GuideExample
{
    QString name;
    QString section; // the guide section that explains it, by its anchor
    QString open;
    QList<ExampleStep> steps;
};

/// The examples of the file, or none and a description of what is wrong with it.
QList<GuideExample> readExamples(const QString &path, QString *error);

/// What a window showed against what the example expects.
struct ShownValue
{
    QString control;
    QString expected;
    QString shown;
};

struct ExampleRun
{
    QList<ShownValue> values;
    QStringList problems; // steps that could not be carried out
};

using PictureTaken = std::function<void(const QString &file, QWidget *window)>;

/// Carries out an example's steps in a workspace with every calculator registered and with the
/// palette `palette` shown. Each picture step hands its window to `picture`.
ExampleRun runExample(const GuideExample &example, Workspace &workspace, QWidget *palette,
                      const PictureTaken &picture = {});

/// The examples' file in the source tree.
QString examplesFile();

} // namespace tiskal::guide
