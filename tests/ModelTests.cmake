# The test fixtures (saves laid out byte by byte), the model's own tests and
# the document JSON's, which the top build (tests/CMakeLists.txt,
# tests/json/) and the web build (web/CMakeLists.txt, compiled to
# WebAssembly and run under Node) both build.
set(quorvane_fixture_sources
  support/FixtureSave.cpp
  support/JapaneseSoundSave.cpp
  support/LanguageSaves.cpp
  support/SoundSave.cpp
  support/LayoutOpenSave.cpp
  support/PokemonCenterSave.cpp)
list(TRANSFORM quorvane_fixture_sources PREPEND "${CMAKE_CURRENT_LIST_DIR}/")

# The save's rules, the member file and the games' tables, tested as plain
# code: no Qt.
set(quorvane_model_test_sources
  game/ItemTableTest.cpp
  game/LanguageTest.cpp
  game/SpeciesIndexTest.cpp
  game/SpeciesTableTest.cpp
  file/BackupFolderTest.cpp
  file/BackupNameTest.cpp
  file/KeptBackupsTest.cpp
  file/ContentDigestTest.cpp
  file/InodeNumbersTest.cpp
  file/NoteTieTest.cpp
  file/WriteNoteTest.cpp
  save/BackupJudgementTest.cpp
  save/BcdTest.cpp
  save/ChoresTest.cpp
  save/SeveralMembersTest.cpp
  save/BigEndianTest.cpp
  save/DaycareTransferTest.cpp
  save/DexFlagsTest.cpp
  save/DocumentFindingsTest.cpp
  save/EditFollowUpTest.cpp
  save/EditionTest.cpp
  save/ExperienceCurveTest.cpp
  save/FieldKeysTest.cpp
  save/FindingFixTest.cpp
  save/GameNamesBytesTest.cpp
  save/GameTextTest.cpp
  save/HallOfFameTest.cpp
  save/ItemAddingTest.cpp
  save/JapaneseSaveTest.cpp
  save/LanguageGuessTest.cpp
  save/LayoutOfSaveTest.cpp
  save/LevelExperienceAgreementTest.cpp
  save/LoadCheckTest.cpp
  save/MemberCommitTest.cpp
  save/MemberFileReadTest.cpp
  save/MemberFileTest.cpp
  save/MemberImportTest.cpp
  save/MemberListTest.cpp
  save/MemberRulesTest.cpp
  save/MemberViewTest.cpp
  save/MoveSlotsTest.cpp
  save/NameLookupTest.cpp
  save/NameTextTest.cpp
  save/NamingScreenLettersTest.cpp
  save/NewMemberTest.cpp
  save/NewPokemonMovesTest.cpp
  save/OptionsTest.cpp
  save/PartyRecordTest.cpp
  save/PikachuHappinessTest.cpp
  save/PlaceKeysTest.cpp
  save/SaveChecksumTest.cpp
  save/SaveDifferenceTest.cpp
  save/SaveDocumentLanguageTest.cpp
  save/SaveDocumentTest.cpp
  save/SaveDocumentVerbsTest.cpp
  save/SaveFindingsTest.cpp
  save/SaveLayoutTest.cpp
  save/SaveOwnerTest.cpp
  save/SaveStampTest.cpp
  save/SpeciesNicknameTest.cpp
  save/StatFormulaTest.cpp
  save/TextToNumberTest.cpp
  save/UnseenLetterTest.cpp
)
list(TRANSFORM quorvane_model_test_sources PREPEND "${CMAKE_CURRENT_LIST_DIR}/")

# The document's JSON in process: its text as Json's own dump writes it, an
# edit document's refusals and the values it does not take, as data.
set(quorvane_json_test_sources
  json/ApplyEditsTest.cpp
  json/ExportKeysTest.cpp
  json/JsonTextWriterTest.cpp
  json/JsonValuesTest.cpp)
list(TRANSFORM quorvane_json_test_sources PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
