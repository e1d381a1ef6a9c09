// On Windows the open dialog starts in the game's saved-game folder that the registry names.

#include <QDir>

#include "WindowFixture.h"
#include "app/window/View.h"
#include "dialogs/FileDialog.h"
#include "dialogs/Utf8.h"
#include "savegame/GameFolder.h"
#include "support/MachineHive.h"

namespace kesh::testing {
namespace {

class RegistryGameFolder : public WindowTest {};

TEST_F(RegistryGameFolder, TheOpenDialogStartsInIt)
{
    // A folder name outside the ANSI code page reaches the dialog whole.
    const QString install = folder_.filePath(QStringLiteral("Heroes II \u00C9dition \u82F1\u96C4"));
    ASSERT_TRUE(QDir().mkpath(install + QStringLiteral("/Games")));
    test::MachineHive hive;
    hive.SetAppPath(QDir::toNativeSeparators(install).toStdWString());

    GameData game;
    UserSettings user(FindGameFolder);
    Frame frame(game, user, ToPath(settingsPath_));
    frame.show();
    fileDialog()->setNextFileName(QString()); // the user cancels
    frame.view()->OnInitialUpdate({});

    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(fileDialog()->lastDirectory())),
              QDir::cleanPath(install + QStringLiteral("/Games")));
    EXPECT_FALSE(game.IsOpen());
}

} // namespace
} // namespace kesh::testing
