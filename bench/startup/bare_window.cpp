// The yardstick of the start-up benchmark: the smallest Qt widgets program that shows a
// window, with the caption the benchmark waits for. Its label reads "bare", or the text
// given as the first argument (a Chinese text makes it load the CJK fonts as the program
// must for its first window).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QLabel window(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("bare"));
    window.setWindowTitle(QStringLiteral("bare-window"));
    window.resize(400, 300);
    window.show();
    return application.exec();
}
