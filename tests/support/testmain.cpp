// The main() of every test program: runs the one registered test class that the first argument
// names (see testclass.h), so that ctest runs each class in a process of its own.

#include "testclass.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tiskal::test {

namespace {

struct TestClass
{
    std::string className;
    std::string fileName; // the source file's name without its folder and extension
    TestClassRun run;
};

std::vector<TestClass> &testClasses()
{
    static std::vector<TestClass> classes;
    return classes;
}

const TestClass *find(const char *name)
{
    for (const TestClass &testClass : testClasses()) {
        if (testClass.className == name || testClass.fileName == name)
            return &testClass;
    }
    return nullptr;
}

void printUsage(std::FILE *out, const char *program)
{
    std::fprintf(out, "usage: %s TESTCLASS [QtTest options and test functions]\n", program);
    std::fprintf(out, "Runs one test class, named by its class or its file name:\n");
    for (const TestClass &testClass : testClasses())
        std::fprintf(out, "  %-28s %s\n", testClass.className.c_str(), testClass.fileName.c_str());
}

} // namespace

TestClassRegistration::TestClassRegistration(const char *className, const char *sourceFile, TestClassRun run)
{
    testClasses().push_back({className, std::filesystem::path(sourceFile).stem().string(), run});
}

std::unique_ptr<QCoreApplication> makeTestApplication(TestApplication application, int &argc, char **argv)
{
    std::unique_ptr<QCoreApplication> app;
    switch (application) {
    case TestApplication::None:
        return app;
    case TestApplication::Core:
        app = std::make_unique<QCoreApplication>(argc, argv);
        break;
    case TestApplication::Gui:
        app = std::make_unique<QGuiApplication>(argc, argv);
        break;
    case TestApplication::Widgets:
        app = std::make_unique<QApplication>(argc, argv);
        break;
    }
    app->setAttribute(Qt::AA_Use96Dpi, true);
#ifdef QT_KEYPAD_NAVIGATION
    if (application == TestApplication::Widgets)
        QApplication::setNavigationMode(Qt::NavigationModeNone);
#endif
    return app;
}

} // namespace tiskal::test

int main(int argc, char *argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "-help") == 0 || std::strcmp(argv[1], "--help") == 0) {
        tiskal::test::printUsage(argc < 2 ? stderr : stdout, argv[0]);
        return argc < 2 ? 2 : 0;
    }
    const auto *testClass = tiskal::test::find(argv[1]);
    if (!testClass) {
        std::fprintf(stderr, "%s: no test class %s in this program\n", argv[0], argv[1]);
        tiskal::test::printUsage(stderr, argv[0]);
        return 2;
    }
    // The program's name, then what follows the class name: what QtTest's own main() gets.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return testClass->run(int(arguments.size()) - 1, arguments.data());
}
