/*
 * Maps the icon name "QV" to its image resource; other names give an empty path.
 */
#include "shell/dialogs/dialog_icons.h"

#include "shell/drawing/images.h"

namespace varneth {

QString IconResourcePath(const QString& iconName)
{
    if (iconName == QLatin1String("QV")) {
        return QString::fromLatin1(Images::Icon);
    }
    return {};
}

}  // namespace varneth
