#include "shell/dialogs/dialog_icons.h"

namespace varneth {

QString IconResourcePath(const QString& iconName)
{
    if (iconName == QLatin1String("QV")) {
        return QStringLiteral(":/images/QV.png");
    }
    return {};
}

}  // namespace varneth
