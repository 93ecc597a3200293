/*
 * Reads the guide's worked examples from a JSON file into trees of steps and plays them in the
 * live widgets. readExamples parses each step through readStep, which checks the step's size
 * against argumentCount and recurses into a dialog's nested steps. runExample opens the example's
 * starting window and hands the steps to a Runner, which finds each control with windowWith or
 * topLevelNamed and drives it with simulated mouse and key input. Runner writes into the caller's
 * ExampleRun: the values windows show, paired with the expected text, and a problem for each step
 * it could not carry out. A failed step is recorded and the run goes on with the next one.
 */
#include "guideexamples.h"

#include "history/historyactions.h"
#include "history/historystore.h"
#include "shell/workspace.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>

namespace tiskal::guide {

namespace {

// How many arguments each step takes (a dialog's steps come as a fourth element).
std::optional<qsizetype> argumentCount(const QString &action)
{
    if (action == u"click" || action == u"dated")
        return 1;
    if (action == u"key")
        return 2;
    if (action == u"type" || action == u"choose" || action == u"tab" || action == u"expect" ||
        action == u"picture" || action == u"dialog")
        return 2;
    // An unknown action gives no count, which readStep reports as a step it does not understand.
    return std::nullopt;
}

std::optional<ExampleStep> readStep(const QJsonValue &value, QString *error)
{
    const QJsonArray array = value.toArray();
    ExampleStep step;
    // A value that is not an array, or an empty array, gives an empty action here, which
    // argumentCount refuses.
    step.action = array.at(0).toString();
    const std::optional<qsizetype> count = argumentCount(step.action);
    // The size counts the action, its arguments and, for a dialog, the nested steps array:
    // ["dialog", button, closer, [...]] needs 1 + 2 + 1 = 4 elements.
    const qsizetype expectedSize = count ? 1 + *count + (step.action == u"dialog" ? 1 : 0) : -1;
    if (!count || array.size() != expectedSize) {
        *error = QStringLiteral("a step is not understood: ") +
                 QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
        return std::nullopt;
    }
    // Arguments are read as strings, so a number or other non-string element becomes an empty
    // string.
    for (qsizetype i = 1; i <= *count; ++i)
        step.arguments << array.at(i).toString();
    if (step.action == u"dialog") {
        // The first nested step that cannot be read stops the whole read; the inner call has
        // already written the error.
        for (const QJsonValue &inner : array.at(3).toArray()) {
            const std::optional<ExampleStep> innerStep = readStep(inner, error);
            if (!innerStep)
                return std::nullopt;
            step.steps << *innerStep;
        }
    }
    return step;
}

// The window a control is in: the steps' own window first, then every other open one.
QWidget *windowWith(QWidget *scope, const QString &name)
{
    // The scope wins even if it is hidden, and it may be null; other windows count only while
    // visible.
    if (scope && (scope->objectName() == name || scope->findChild<QWidget *>(name)))
        return scope;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->findChild<QWidget *>(name))
            return window;
    }
    return nullptr;
}

QWidget *topLevelNamed(QWidget *scope, const QString &name)
{
    // An empty name stands for the steps' own window, which is how a picture step names it.
    if (name.isEmpty())
        return scope;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

class Runner
{
public:
    Runner(ExampleRun &run, Workspace &workspace, const PictureTaken &picture)
        : m_run(run)
        , m_workspace(workspace)
        , m_picture(picture)
    {
    }

    void steps(const QList<ExampleStep> &steps, QWidget *scope)
    {
        for (const ExampleStep &step : steps)
            this->step(step, scope);
    }

private:
    void step(const ExampleStep &step, QWidget *scope)
    {
        // Every action takes at least one argument, so the first is always there for steps read
        // through readStep.
        const QString &name = step.arguments.at(0);
        if (step.action == u"picture") {
            QWidget *window = topLevelNamed(scope, name);
            if (!window)
                return problem(
                    QStringLiteral("no open window %1 for the picture %2").arg(name, step.arguments.at(1)));
            if (m_picture)
                m_picture(step.arguments.at(1), window);
            return;
        }
        // An expect whose control holds exactly two colons names a table cell, as in "table:2:3".
        if (step.action == u"expect" && name.count(u':') == 2)
            return expectCell(step, scope);
        if (step.action == u"dated")
            return dateLastRecorded(name);
        QWidget *window = windowWith(scope, name);
        if (!window)
            return problem(QStringLiteral("no control %1").arg(name));
        // The control can be the window itself when their names match.
        QWidget *control = window->objectName() == name ? window : window->findChild<QWidget *>(name);
        if (step.action == u"type") {
            // A line edit gets real key presses; an editable drop-down gets its text set directly,
            // with no keys.
            if (auto *field = qobject_cast<QLineEdit *>(control))
                type(window, field, step.arguments.at(1));
            else if (auto *list = qobject_cast<QComboBox *>(control); list && list->isEditable())
                list->setEditText(step.arguments.at(1));
            else
                problem(QStringLiteral("%1 takes no typing").arg(name));
        } else if (step.action == u"click") {
            if (!qobject_cast<QAbstractButton *>(control))
                return problem(QStringLiteral("%1 is not a button").arg(name));
            test::clickOn(window, name);
        } else if (step.action == u"key") {
            const QKeySequence key = QKeySequence::fromString(step.arguments.at(1));
            if (key.isEmpty())
                return problem(QStringLiteral("no key %1").arg(step.arguments.at(1)));
            activate(window);
            control->setFocus(Qt::OtherFocusReason);
            // Only the first key of the sequence is pressed: "Ctrl+S" sends S with the Control
            // modifier.
            QTest::keyClick(control, key[0].key(), key[0].keyboardModifiers());
        } else if (step.action == u"choose") {
            auto *list = qobject_cast<QComboBox *>(control);
            // findText matches the whole entry and its case; with no drop-down the index stays -1,
            // so list is only used when it exists.
            const int index = list ? list->findText(step.arguments.at(1)) : -1;
            if (index < 0)
                return problem(QStringLiteral("%1 has no entry %2").arg(name, step.arguments.at(1)));
            list->setCurrentIndex(index);
        } else if (step.action == u"tab") {
            auto *tabs = qobject_cast<QTabWidget *>(control);
            // A control that is not a tab widget skips the loop and is reported as having no such
            // tab.
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                if (tabs->tabText(i) == step.arguments.at(1))
                    return tabs->setCurrentIndex(i);
            }
            problem(QStringLiteral("%1 has no tab %2").arg(name, step.arguments.at(1)));
        } else if (step.action == u"expect") {
            // The value is only recorded here; the caller compares shown with expected.
            m_run.values << ShownValue{name, step.arguments.at(1), test::textOf(window, name)};
        } else if (step.action == u"dialog") {
            dialog(step, window);
        }
    }

    // "table:row:column": what a table shows in that cell.
    void expectCell(const ExampleStep &step, QWidget *scope)
    {
        const QStringList parts = step.arguments.at(0).split(u':');
        QWidget *window = windowWith(scope, parts.at(0));
        // The table is looked up among the window's children, so a window that is itself named
        // like the table does not count.
        auto *table = window ? window->findChild<QAbstractItemView *>(parts.at(0)) : nullptr;
        const QModelIndex cell = table && table->model()
                                     ? table->model()->index(parts.at(1).toInt(), parts.at(2).toInt())
                                     : QModelIndex();
        // A row or column outside the model gives an invalid index and is reported.
        if (!cell.isValid())
            return problem(QStringLiteral("no cell %1").arg(step.arguments.at(0)));
        m_run.values << ShownValue{step.arguments.at(0), step.arguments.at(1), cell.data().toString()};
    }

    // The history takes the time of recording; an example that shows a trend re-records its
    // measurements with earlier times, through the history's own reading and recording.
    void dateLastRecorded(const QString &daysText)
    {
        bool number = false;
        const int days = daysText.toInt(&number);
        HistoryStore &store = historyService(m_workspace).store();
        // One row is asked for, and its id is used to read the full measurement back.
        const QList<HistoryRow> newest = store.rows({}, {}, std::nullopt, 1);
        std::optional<Measurement> measurement =
            newest.isEmpty() ? std::nullopt : store.measurement(newest.first().id);
        if (!number || !measurement)
            return problem(QStringLiteral("no recorded measurement to date %1 days back").arg(daysText));
        // Days are subtracted from the current UTC time, so "14" dates the measurement two weeks
        // back.
        measurement->saved = QDateTime::currentDateTimeUtc().addDays(-days);
        // A truthy result from either call counts as the history refusing; because of ||, record
        // runs only when remove returned a falsy result.
        if (store.remove({newest.first().id}) || store.record(*measurement))
            problem(
                QStringLiteral("the history did not take the measurement dated %1 days back").arg(daysText));
    }

    void dialog(const ExampleStep &step, QWidget *window)
    {
        // The flag is shared, so the handler and this method see the same value after the click.
        auto opened = std::make_shared<bool>(false);
        // The handler is set up before the click, so it is in place when the dialog opens.
        test::whenModal([this, opened, step](QWidget *modal) {
            *opened = true;
            // The nested steps run with the dialog as their scope, so a picture named "" takes the
            // dialog.
            steps(step.steps, modal);
            // If the nested steps have already closed the dialog, the closing button is not
            // clicked.
            if (modal->isVisible()) {
                if (modal->findChild<QAbstractButton *>(step.arguments.at(1)))
                    test::clickOn(modal, step.arguments.at(1));
                else
                    problem(QStringLiteral("the dialog has no button %1").arg(step.arguments.at(1)));
            }
        });
        test::clickOn(window, step.arguments.at(0));
        if (!*opened)
            problem(QStringLiteral("%1 opened no dialog").arg(step.arguments.at(0)));
    }

    // As a user types: the field gets the focus (some windows tell typing from their own
    // writing by it), its text is selected and the new one typed over it key by key.
    void type(QWidget *window, QLineEdit *field, const QString &text)
    {
        activate(window);
        field->setFocus(Qt::TabFocusReason);
        // Selecting all makes the typed text replace the old one; for empty text one Backspace
        // deletes the selection.
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    // Focus goes to the active window only.
    void activate(QWidget *window)
    {
        window->activateWindow();
        // When the window does not become active in time this is reported, and the step still goes
        // on.
        if (!QTest::qWaitForWindowActive(window))
            problem(QStringLiteral("%1 does not become the active window").arg(window->objectName()));
    }

    void problem(const QString &text) { m_run.problems << text; }

    ExampleRun &m_run;
    Workspace &m_workspace;
    const PictureTaken &m_picture;
};

// Maps an "open" name to a calculator by comparing it with test::kindName for each of the seven
// kinds; an unknown name gives none.
std::optional<Calculator> calculatorNamed(const QString &name)
{
    for (Calculator kind : {Calculator::Tone, Calculator::Ink, Calculator::Formats, Calculator::Measures,
                            Calculator::Paper, Calculator::Colour, Calculator::Job}) {
        if (test::kindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

} // namespace

// Any error returns an empty list and leaves its description in *error.
QList<GuideExample> readExamples(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (document.isNull()) {
        *error = path + QStringLiteral(": ") + parseError.errorString();
        return {};
    }
    QList<GuideExample> examples;
    // A document without an "examples" array gives an empty list and leaves *error unchanged.
    for (const QJsonValue &value : document.object().value(u"examples").toArray()) {
        const QJsonObject object = value.toObject();
        // A missing name, section or open field becomes an empty string.
        GuideExample example{object.value(u"name").toString(),
                             object.value(u"section").toString(),
                             object.value(u"open").toString(),
                             {}};
        for (const QJsonValue &stepValue : object.value(u"steps").toArray()) {
            const std::optional<ExampleStep> step = readStep(stepValue, error);
            // One unreadable step discards every example read so far.
            if (!step)
                return {};
            example.steps << *step;
        }
        examples << example;
    }
    return examples;
}

ExampleRun runExample(const GuideExample &example, Workspace &workspace, QWidget *palette,
                      const PictureTaken &picture)
{
    ExampleRun run;
    QWidget *scope = palette;
    if (example.open != u"palette") {
        const std::optional<Calculator> kind = calculatorNamed(example.open);
        // The calculator must be both known by name and registered in this workspace.
        if (!kind || !workspace.hasCalculator(*kind)) {
            run.problems << QStringLiteral("no window %1 to open").arg(example.open);
            return run;
        }
        workspace.open(*kind);
        // The steps start in the calculator's window, so controls are looked up there first.
        scope = workspace.window(*kind);
    }
    // The Runner writes into run, which is returned once all the steps have been tried.
    Runner(run, workspace, picture).steps(example.steps, scope);
    return run;
}

QString examplesFile()
{
    // TISKAL_DOCS_DIR is a string macro joined to the literal at compile time.
    return QStringLiteral(TISKAL_DOCS_DIR "/przyklady.json");
}

} // namespace tiskal::guide
