// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace varneth {

// Qt resource path of a named program icon ("QV"); empty if there is none.
QString IconResourcePath(const QString& iconName);

}  // namespace varneth
