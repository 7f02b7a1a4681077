#pragma once

namespace varneth {

// Registers the compiled-in menus, dialogs, pictures and font. They live in
// a static library whose automatic registration the linker would drop,
// since nothing refers to it; every reader calls this first. Registers once,
// however often it is called.
void InitResources();

}  // namespace varneth
