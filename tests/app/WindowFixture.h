#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/settings/UserSettings.h"
#include "app/window/Frame.h"
#include "game/Resource.h"
#include "savegame/GameData.h"
#include "savegame/SaveLayout.h"
#include "support/Modal.h"
#include "support/Widgets.h"

class QAction;

namespace kesh::testing {

// A main window over a generated standard game GAME.GM1 in a temporary folder, with its own
// settings file there. Message boxes and the open dialog are answered through their seams.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game folder that the open dialog starts in when the settings file names none.
    std::function<std::string()> StartFolder() const
    {
        return [folder = folder_.path().toStdString()] { return folder; };
    }
    // Writes the settings file that the next frame reads.
    void WriteSettings(const QByteArray& text) const;
    QByteArray ReadSettings() const;

    // Creates and shows the frame; its first open takes fileName from the open dialog (an empty
    // name cancels it).
    Frame& Start(const QString& fileName);
    Frame& StartWithGame() { return Start(gamePath_); }
    // Destroys the frame, which writes the settings file.
    void Stop();

    QAction* Action(const char* name) const;
    template <class T>
    T* Child(const char* name) const
    {
        T* child = frame_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QLineEdit* Field(Resource resource) const;
    // Replaces a field's text by typing, as a user does.
    void Type(Resource resource, const QString& text) const;
    // Makes the frame the active window, so that shortcuts and focus work.
    bool Activate() const;
    // Changes the game file on disk through a document of its own, before the frame opens it;
    // the changed file becomes original_.
    void ChangeStored(const std::function<void(GameData&)>& change);

    QString StatusText() const { return frame_->statusBar()->currentMessage(); }
    std::vector<std::uint8_t> Disk() const;
    std::int32_t DiskResource(std::size_t player, Resource resource) const;
    std::size_t ResourceOffset(std::size_t player, Resource resource) const;
    // Another program changes the last byte of the game.
    void ChangeOnDisk() const;

    QTemporaryDir folder_;
    QString gamePath_;
    QString settingsPath_;
    std::vector<std::uint8_t> original_;
    const SaveLayout layout_ = *LayoutFor(FileKind::StandardGame);
    std::unique_ptr<GameData> game_;
    std::unique_ptr<UserSettings> user_;
    std::unique_ptr<Frame> frame_;
};

} // namespace kesh::testing
