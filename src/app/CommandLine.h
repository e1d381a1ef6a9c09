#pragma once

#include <QString>
#include <QStringList>

namespace kesh {

// The saved game named on the command line (enclosing double quotes removed); empty when none.
QString CommandLinePath(const QStringList& arguments);

// Start-up refuses a named file that does not exist: tells the user and returns false.
bool CheckCommandLineFile(const QString& path);

} // namespace kesh
