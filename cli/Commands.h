#pragma once
#include <optional>
#include <string>
#include <vector>

// Each command of quorvane-save, run on what the command line gave it.
// Each answers the exit status: 0 done, 1 a check the save fails. A
// refusal is thrown (Refused) and leaves the save as it was.
namespace cli {

using Game = std::optional<std::string>;  // --game: red, blue or yellow

int RunShow(const std::string& savePath, std::optional<int> box, const Game& game);
int RunExport(const std::string& savePath, const std::optional<std::string>& output, const Game& game);
int RunApply(const std::string& savePath, const std::string& editsPath, bool dryRun, const Game& game);
int RunSet(const std::string& savePath, const std::vector<std::string>& assignments, bool dryRun, const Game& game);
int RunCheck(const std::string& savePath, bool json, const Game& game);
int RunMove(const std::string& savePath, const std::string& from, const std::string& to, const Game& game);
int RunMemberExport(const std::string& savePath, const std::string& slot, const std::string& filePath, const Game& game);
int RunMemberImport(const std::string& savePath, const std::string& filePath, const std::string& slot, const Game& game);

}  // namespace cli
