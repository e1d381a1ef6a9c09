// kesh-bare-window: an empty Qt main window, the baseline for kesh's start-up time and memory.
// With KESH_QUIT_WHEN_SHOWN set it closes as soon as it is shown, as kesh does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.show();
    if (qEnvironmentVariableIsSet("KESH_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &window, &QWidget::close);
    return QApplication::exec();
}
