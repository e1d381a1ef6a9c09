#include "app/watch/GameWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace kesh {

GameWatch::GameWatch(QObject* parent)
    : QObject(parent)
{
}

void GameWatch::Watch(const QString& path)
{
    if (path == path_)
        return;
    if (watcher_ != nullptr && !watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (watcher_ != nullptr && !watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    if (quiet_ != nullptr)
        quiet_->stop();
    path_ = path;
    if (path_.isEmpty())
        return;

    // Made with the first game, not before the window first shows.
    if (watcher_ == nullptr) {
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::fileChanged, this, &GameWatch::changed);
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &GameWatch::changed);
        quiet_ = new QTimer(this);
        quiet_->setSingleShot(true);
        quiet_->setInterval(QuietMilliseconds);
        connect(quiet_, &QTimer::timeout, this, &GameWatch::quiet);
    }
    watcher_->addPath(path_);
    // The folder tells of a file that was removed and written anew, which the file's watch misses.
    watcher_->addPath(QFileInfo(path_).absolutePath());
}

void GameWatch::Retry()
{
    if (quiet_ != nullptr && !path_.isEmpty())
        quiet_->start();
}

void GameWatch::changed()
{
    // Every further change starts the quiet moment again.
    quiet_->start();
}

void GameWatch::quiet()
{
    // The watch is put on the file now at the path: after a rename it was still on the old one.
    watcher_->removePath(path_);
    if (QFileInfo::exists(path_))
        watcher_->addPath(path_);
    emit settled();
}

} // namespace kesh
