#pragma once

// The module's home folder is kept in the browser's storage (HomeFolder.js).
namespace web {

// Writes what changed in the home folder into the browser's storage, in the
// background.
void KeepHomeFolder();

}  // namespace web
