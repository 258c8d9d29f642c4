// A Japanese caption and a push button: Qt's windows platform and style
// plugins, and the fonts Wine offers for Japanese text.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("電卓 12+45"));
    QFont font = label->font();
    font.setPointSize(24);
    label->setFont(font);
    layout->addWidget(label);
    layout->addWidget(new QPushButton(QStringLiteral("計算 OK")));
    window.setWindowTitle(QStringLiteral("Sorbel電卓"));
    window.move(40, 40);
    window.show();
    return app.exec();
}
