#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

// Widget tests need a QApplication; the offscreen platform lets them run without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
    // The offscreen platform on Windows has only the fonts that the test run gives it (wine-run.sh),
    // and no fontconfig to put them in place of the families asked for: the tests name the fonts
    // that stand in on Linux for the desktop's font and for Arial, so that texts measure alike.
    QFont::insertSubstitution(QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
