#pragma once
#include "json/JsonValues.h"
#include "save/SaveDocument.h"

// The model's verdict on a change an edit document asked for.
namespace savejson {

// Throws the verdict's refusal; or, where reader kept a number at the
// nearest its field holds, that number's refusal: the model's, with the
// number as given, where the model refused its field, else reader's own.
void RefuseUnlessTaken(const save::EditVerdict& verdict, const ValueReader& reader);

}  // namespace savejson
