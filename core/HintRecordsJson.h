// The clue records with the codecs of their pictures and models: for the code
// that reads or writes them as JSON (a record read without these does not
// compile, since the codec has no general form).
#pragma once
#include "core/HintRecords.h"
#include "core/ModelJson.h"
#include "core/PictureJson.h"
