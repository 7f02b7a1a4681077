// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/caption_only_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace varneth {
namespace {

// The Motif window manager hints, as managers read them from _MOTIF_WM_HINTS.
constexpr std::uint32_t kFunctionsGiven = 1u << 0;
constexpr std::uint32_t kDecorationsGiven = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

}  // namespace

void SetCaptionOnlyHints(QWidget& window)
{
    // Only Qt's X11 platform: the offscreen one may claim an X11 interface
    // too, without a connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.internalWinId())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kName)), kName), nullptr);
    if (!atom)
        return;
    // Flags, functions, decorations, input mode, status.
    const std::uint32_t hints[5] = {
        kFunctionsGiven | kDecorationsGiven, kFunctionMove, kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(connection,
                        XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.internalWinId()),
                        atom->atom,
                        atom->atom,
                        32,
                        5,
                        hints);
    xcb_flush(connection);
    std::free(atom);
}

}  // namespace varneth
