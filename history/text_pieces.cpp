// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/text_pieces.h"

namespace varneth {

bool LooksLikeUtf16(QByteArrayView start)
{
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        return true;
    return start.size() >= 2 && ((start[0] == '\0') != (start[1] == '\0'));
}

}  // namespace varneth
