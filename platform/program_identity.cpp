// The executable's base name, without folder or extension.
#include "platform/program_identity.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarvex {

QString ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace tarvex
