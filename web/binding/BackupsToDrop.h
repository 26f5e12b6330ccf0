#pragma once
#include <string>

// The page keeps its backups in the browser's storage by the rule the other
// front ends keep theirs on disk (file::KeptBackups).
namespace web {

// Given the backups' times oldest first (JSON [ms, ...]), the JSON list of
// the indexes of those no longer kept. The page's writes are never torn.
std::string BackupsToDrop(const std::string& timesJson);

}  // namespace web
