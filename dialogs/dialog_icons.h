#pragma once

#include <QString>

namespace varneth {

// Qt resource path of a named program icon ("QV"); empty if there is none.
QString IconResourcePath(const QString& iconName);

}  // namespace varneth
