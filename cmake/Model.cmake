# The model: the games' tables (game/), the save, its rules and the member
# file that carries one of its members (save/), and the file layer that reads
# and writes them (file/).
# Plain code that needs no window, so it is tested and fuzzed without Qt,
# and compiled to WebAssembly for the web page (web/CMakeLists.txt), which
# includes this file as the top build does.
get_filename_component(QUORVANE_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(quorvane_model_sources
  game/Learnsets.cpp
  game/SpeciesIndex.cpp
  game/TablesAreSound.cpp
  file/BackupFolder.cpp
  file/BackupName.cpp
  file/Backups.cpp
  file/BackupsRoot.cpp
  file/DataFolder.cpp
  file/BoundedFileRead.cpp
  file/ContentDigest.cpp
  file/FileHolders.cpp
  file/FileOps.cpp
  file/FlushedFile.cpp
  file/FolderSync.cpp
  file/InPlaceBytes.cpp
  file/InodeNumbers.cpp
  file/NewFile.cpp
  file/SafeFileWrite.cpp
  file/SaveFolders.cpp
  file/SaveWrite.cpp
  file/WholeBytes.cpp
  file/WriteLock.cpp
  file/WriteNote.cpp
  file/WriteTurn.cpp
  file/WriteTarget.cpp
  file/WriteUnderWay.cpp
  save/BackupJudgement.cpp
  save/BackupsOfGame.cpp
  save/Bcd.cpp
  save/BoxOrder.cpp
  save/CharacterCodes.cpp
  save/ComposedLetters.cpp
  save/Daycare.cpp
  save/DocumentFindings.cpp
  save/DaycareTransfer.cpp
  save/DexFlags.cpp
  save/EditFollowUp.cpp
  save/Edition.cpp
  save/ExperienceCurve.cpp
  save/FindingFix.cpp
  save/GameText.cpp
  save/HallOfFame.cpp
  save/Heal.cpp
  save/ItemAdding.cpp
  save/ItemList.cpp
  save/LanguageGuess.cpp
  save/LanguageMemory.cpp
  save/LayoutOfSave.cpp
  save/LevelExperienceAgreement.cpp
  save/LoadCheck.cpp
  save/Member.cpp
  save/MemberCommit.cpp
  save/MemberFile.cpp
  save/MemberFileRead.cpp
  save/MemberImport.cpp
  save/MemberList.cpp
  save/MemberRules.cpp
  save/MemberSearch.cpp
  save/MemberView.cpp
  save/MoveSlots.cpp
  save/NameLookup.cpp
  save/NameSlotBytes.cpp
  save/NameText.cpp
  save/NamesAcrossTheBorder.cpp
  save/NamingScreenLetters.cpp
  save/NewMember.cpp
  save/NewPokemonMoves.cpp
  save/PartyRecord.cpp
  save/PcBoxes.cpp
  save/PkmFileName.cpp
  save/PlaceKeys.cpp
  save/PcTransfer.cpp
  save/PikachuHappiness.cpp
  save/Pokedex.cpp
  save/SaveChecksum.cpp
  save/SaveDifference.cpp
  save/SaveDocument.cpp
  save/SaveFindings.cpp
  save/SaveNames.cpp
  save/SaveOwner.cpp
  save/SaveOnDisk.cpp
  save/SaveStamp.cpp
  save/SpeciesNickname.cpp
  save/StatFormula.cpp
  save/TextToNumber.cpp
  save/UnseenLetter.cpp
  save/Trainer.cpp)
list(TRANSFORM quorvane_model_sources PREPEND "${QUORVANE_SOURCE_ROOT}/")
add_library(quorvane_model STATIC ${quorvane_model_sources})
target_include_directories(quorvane_model PUBLIC ${QUORVANE_SOURCE_ROOT})
set_target_properties(quorvane_model PROPERTIES UNITY_BUILD_BATCH_SIZE 19)
