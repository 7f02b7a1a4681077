#include "shell/drawing/images.h"

#include <QtCore/qglobal.h>
#include <QDir>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitQtResources()
{
    Q_INIT_RESOURCE(images);
}

namespace varneth {

void InitImageResources()
{
    static const bool done = [] {
        InitQtResources();
        return true;
    }();
    (void)done;
}

}  // namespace varneth
