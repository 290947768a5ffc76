// CharacterData: the opponents' 3D character models, and ModelInfo, the look
// of one character: head and body meshes with their materials. Meshes and
// materials are named assets that the character builder resolves.
#pragma once
#include <string>
#include <vector>

#include "engine/io/Record.h"

class CharacterData {
public:
    struct ModelInfo {
        std::string head;
        std::string body;
        std::vector<std::string> mats;
        bool separateHeadMat = false;
        std::vector<std::string> headMat;
        QS_RECORD_IN(ModelInfo, head, body, mats, separateHeadMat, headMat)
    };

    std::vector<ModelInfo> models;
    QS_RECORD_IN(CharacterData, models)

    // The entry at PositiveMod(index, count); an empty list logs
    // "No elements in the list!" and gives an empty model.
    ModelInfo GetModel(int index) const;
};
