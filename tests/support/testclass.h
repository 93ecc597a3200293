#pragma once
// One test program per test folder holds that folder's QtTest classes (tests/CMakeLists.txt).
// A test file registers its class with one line where a one-class program has QtTest's main macro:
//
//     TISKAL_TEST_CLASS(tst_X)          in place of QTEST_MAIN(tst_X)
//     TISKAL_TEST_CLASS_GUILESS(tst_X)  in place of QTEST_GUILESS_MAIN(tst_X)
//     TISKAL_TEST_CLASS_APPLESS(tst_X)  in place of QTEST_APPLESS_MAIN(tst_X)
//
// The program's main() (testmain.cpp) runs the one class named by its first argument, the class
// name or the name of its file (`tst_x`), and hands the other arguments to QtTest: each class
// runs in a process of its own, with the application object the macro asks for, as under
// QtTest's own main(). The test programs get this header through their precompiled header.

#include <QTest>

#include <memory>

QT_BEGIN_NAMESPACE
class QCoreApplication;
QT_END_NAMESPACE

namespace tiskal::test {

/// The application object a test class runs under.
enum class TestApplication { None, Core, Gui, Widgets };

/// Makes the test class's application object and instance, then runs QTest::qExec().
using TestClassRun = int (*)(int argc, char **argv);

/// Adds a test class to the program's classes; made once per test file, before main().
class TestClassRegistration
{
public:
    TestClassRegistration(const char *className, const char *sourceFile, TestClassRun run);
};

/// The application object of that kind, made as QtTest's main macros make it, or none.
std::unique_ptr<QCoreApplication> makeTestApplication(TestApplication application, int &argc, char **argv);

} // namespace tiskal::test

// What QTEST_MAIN makes: QApplication with QtWidgets, QGuiApplication with QtGui only.
#if defined(QT_WIDGETS_LIB)
#define TISKAL_TEST_MAIN_APPLICATION ::tiskal::test::TestApplication::Widgets
#elif defined(QT_GUI_LIB)
#define TISKAL_TEST_MAIN_APPLICATION ::tiskal::test::TestApplication::Gui
#else
#define TISKAL_TEST_MAIN_APPLICATION ::tiskal::test::TestApplication::Core
#endif

// The body of QtTest's QTEST_MAIN_WRAPPER, run when the program is asked for this class.
#define TISKAL_TEST_CLASS_WITH(TestObject, application)                                                      \
    namespace {                                                                                              \
    const ::tiskal::test::TestClassRegistration                                                              \
        tiskalTestClass(#TestObject, __FILE__, [](int argc, char **argv) {                                   \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                               \
            const auto app = ::tiskal::test::makeTestApplication(application, argc, argv);                   \
            TestObject tc;                                                                                   \
            QTEST_SET_MAIN_SOURCE_PATH                                                                       \
            return QTest::qExec(&tc, argc, argv);                                                            \
        });                                                                                                  \
    }

#define TISKAL_TEST_CLASS(TestObject) TISKAL_TEST_CLASS_WITH(TestObject, TISKAL_TEST_MAIN_APPLICATION)
#define TISKAL_TEST_CLASS_GUILESS(TestObject)                                                                \
    TISKAL_TEST_CLASS_WITH(TestObject, ::tiskal::test::TestApplication::Core)
#define TISKAL_TEST_CLASS_APPLESS(TestObject)                                                                \
    TISKAL_TEST_CLASS_WITH(TestObject, ::tiskal::test::TestApplication::None)
