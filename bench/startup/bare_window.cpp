// The yardstick of the start-up benchmark: the smallest Qt widgets program that shows a
// window, with the caption the benchmark waits for.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("bare"));
    window.setWindowTitle(QStringLiteral("bare-window"));
    window.resize(400, 300);
    window.show();
    return application.exec();
}
