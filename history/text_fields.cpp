// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/text_fields.h"

namespace varneth {

std::string PadLeft(std::string_view text, std::size_t width)
{
    std::string padded(text);
    if (padded.size() < width)
        padded.insert(0, width - padded.size(), ' ');
    return padded;
}

std::string PadLeft(long value, std::size_t width)
{
    return PadLeft(std::to_string(value), width);
}

}  // namespace varneth
