// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varneth {

// `text` with blanks added on the left up to `width` characters; a longer
// text is returned whole.
std::string PadLeft(std::string_view text, std::size_t width);

// `value` in decimal, padded the same way (width 0 adds no blanks).
std::string PadLeft(long value, std::size_t width);

}  // namespace varneth
