// The module's interface, exactly web/src/model.d.ts.
#include <emscripten/bind.h>

#include "BackupsToDrop.h"
#include "NameLists.h"
#include "WebDocument.h"

EMSCRIPTEN_BINDINGS(quorvane) {
    using web::WebDocument;
    emscripten::class_<WebDocument>("Document")
        .constructor<>()
        .function("load", &WebDocument::Load)
        .function("language", &WebDocument::Language)
        .function("chooseLanguage", &WebDocument::ChooseLanguage)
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
        .function("bytes", &WebDocument::Bytes)
        .function("written", &WebDocument::Written)
        .function("judgeBackup", &WebDocument::JudgeBackup)
        .function("restore", &WebDocument::Restore);
    emscripten::function("speciesNames", &web::SpeciesNames);
    emscripten::function("moveNames", &web::MoveNames);
    emscripten::function("itemNames", &web::ItemNames);
    emscripten::function("backupsToDrop", &web::BackupsToDrop);
}
