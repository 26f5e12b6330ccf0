// The module's interface, exactly web/src/model.d.ts.
#include <emscripten/bind.h>

#include "BackupsToDrop.h"
#include "NameLists.h"
#include "WebDocument.h"
#include "save/LanguageMemory.h"

// Registers the Document class and four free functions under the names the page's JavaScript
// calls. Changing a name here changes what the page must call.
EMSCRIPTEN_BINDINGS(quorvane) {
    // The module alone writes its home folder while the page runs: the
    // languages said for saves are read from it once, not at every load.
    save::ReadLanguageMemoryOnce();
    using web::WebDocument;
    // The page makes a Document with new and no arguments. Each lowerCamelCase name maps to the
    // WebDocument method beside it.
    emscripten::class_<WebDocument>("Document")
        .constructor<>()
        .function("load", &WebDocument::Load)
        .function("language", &WebDocument::Language)
        .function("chooseLanguage", &WebDocument::ChooseLanguage)
        .function("exportJson", &WebDocument::ExportJson)
        .function("apply", &WebDocument::Apply)
        .function("move", &WebDocument::Move)
        .function("release", &WebDocument::Release)
        .function("newMember", &WebDocument::NewMember)
        .function("memberFile", &WebDocument::MemberFile)
        .function("namesToGive", &WebDocument::NamesToGive)
        .function("importMemberFile", &WebDocument::ImportMemberFile)
        .function("findings", &WebDocument::Findings)
        .function("fix", &WebDocument::Fix)
        .function("heal", &WebDocument::Heal)
        .function("find", &WebDocument::Find)
        .function("sortBox", &WebDocument::SortBox)
        .function("undo", &WebDocument::Undo)
        .function("redo", &WebDocument::Redo)
        .function("canUndo", &WebDocument::CanUndo)
        .function("canRedo", &WebDocument::CanRedo)
        .function("hasChanges", &WebDocument::HasChanges)
        .function("writeRefusal", &WebDocument::WriteRefusal)
        .function("bytes", &WebDocument::Bytes)
        .function("written", &WebDocument::Written)
        .function("judgeBackup", &WebDocument::JudgeBackup)
        .function("restore", &WebDocument::Restore);
    // The name lists need no document, so they are plain module functions.
    emscripten::function("speciesNames", &web::SpeciesNames);
    emscripten::function("moveNames", &web::MoveNames);
    emscripten::function("itemNames", &web::ItemNames);
    // Backup pruning also works without a document, on the JSON of times alone.
    emscripten::function("backupsToDrop", &web::BackupsToDrop);
}
