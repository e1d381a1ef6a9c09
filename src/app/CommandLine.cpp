#include "app/CommandLine.h"

#include <QFileInfo>

#include "dialogs/MessageBox.h"
#include "savegame/PathRules.h"

namespace kesh {

QString CommandLinePath(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return {};
    return QString::fromStdString(PathFromCommandLine(arguments.at(1).toStdString()));
}

bool CheckCommandLineFile(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isFile())
        return true;
    MessageBox::show(nullptr, QMessageBox::Warning, QStringLiteral("Kesh"),
                     QStringLiteral("%1\nCannot find this file.\nPlease verify that the correct path and file name are given.").arg(path));
    return false;
}

} // namespace kesh
