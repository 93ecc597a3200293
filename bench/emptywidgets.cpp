// The smallest Qt Widgets program: one small window, nothing in it. bench_startup starts it
// beside Tiskal, so that the program's start-up and memory are read against what the toolkit
// alone costs on the same machine.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(180, 28); // the size of Tiskal's palette
    window.show();
    return application.exec();
}
