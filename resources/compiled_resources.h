// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace varneth {

// Registers the compiled-in menus, dialogs, pictures and font. They live in
// a static library whose automatic registration the linker would drop,
// since nothing refers to it; every reader calls this first. Registers once,
// however often it is called.
void InitResources();

}  // namespace varneth
