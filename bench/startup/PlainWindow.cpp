// kesh-plain-window: the smallest Qt program that shows what kesh's first window shows, the
// yardstick for kesh's start-up time and memory: a main window with a menu bar of a few menus, a
// toolbar with a few icons, a status bar, and a form of a label, a line edit and a list.
// With KESH_QUIT_WHEN_SHOWN set it closes as soon as it is shown, as kesh does.
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain"));

    for (const QString& title : {QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"), QStringLiteral("&Help")}) {
        QMenu* menu = window.menuBar()->addMenu(title);
        menu->addAction(QStringLiteral("&Open..."));
        menu->addAction(QStringLiteral("&Save"));
    }
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
    for (const QStyle::StandardPixmap icon : {QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_DialogHelpButton})
        toolBar->addAction(window.style()->standardIcon(icon), QStringLiteral("Action"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    auto* name = new QLineEdit(QStringLiteral("1000"));
    auto* list = new QListWidget;
    list->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    layout->addRow(new QLabel(QStringLiteral("&Gold")), name);
    layout->addRow(QStringLiteral("&Heroes"), list);
    window.setCentralWidget(form);

    window.show();
    if (qEnvironmentVariableIsSet("KESH_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &window, &QWidget::close);
    return QApplication::exec();
}
