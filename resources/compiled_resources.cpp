// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/compiled_resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterCompiledResources()
{
    Q_INIT_RESOURCE(menus);
    Q_INIT_RESOURCE(dialogs);
    Q_INIT_RESOURCE(images);
}

namespace varneth {

void InitResources()
{
    static const bool registered = [] {
        RegisterCompiledResources();
        return true;
    }();
    (void)registered;
}

}  // namespace varneth
