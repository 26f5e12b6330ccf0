#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/SharedOptions.h"

// Each command of quorvane-save, run on what the command line gave it.
// Each answers the exit status: 0 done, 1 a check the save fails. A
// refusal is thrown (BadInput) and leaves the save as it was.
namespace cli {

int RunShow(const std::string& savePath, std::optional<int> box, const SaveOptions& options);
int RunExport(const std::string& savePath, const std::optional<std::string>& output, const SaveOptions& options);
int RunApply(const std::string& savePath, const std::string& editsPath, bool dryRun, const SaveOptions& options);
int RunSet(const std::string& savePath, const std::vector<std::string>& assignments, bool dryRun, const SaveOptions& options);
int RunCheck(const std::string& savePath, bool json, const SaveOptions& options);
// withHm: a member that knows an HM move goes into the Day Care all the same.
int RunMove(const std::string& savePath, const std::string& from, const std::string& to, bool withHm,
            const SaveOptions& options);
int RunMemberExport(const std::string& savePath, const std::string& slot, const std::string& filePath, const SaveOptions& options);
int RunMemberImport(const std::string& savePath, const std::string& slot, const std::string& filePath, const SaveOptions& options);
int RunList(const std::string& what, const SaveOptions& options);
int RunDiff(const std::string& savePath, const std::optional<std::string>& other, const SaveOptions& options);
int RunBackups(const std::string& savePath, const SaveOptions& options);
// which: a backup's number or name; else the newest the game takes, made before beforeTime when given.
int RunRestore(const std::string& savePath, const std::optional<std::string>& which,
               const std::optional<std::string>& beforeTime, const SaveOptions& options);

}  // namespace cli
