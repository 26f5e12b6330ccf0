/*
 * Writes the in-memory file system to browser storage, where IndexedDB exists.
 */
#include "HomeFolder.h"

#include <emscripten.h>

namespace web {

void KeepHomeFolder() {
    EM_ASM({
        if (typeof indexedDB !== "undefined") FS.syncfs(false, function() {});
    });
}

}  // namespace web
