// The yardstick: the least a Qt Widgets program shows, one label in a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QLabel Label(QStringLiteral("Kleiner Zorbix"));
    Label.resize(540, 244);
    Label.show();
    return App.exec();
}
