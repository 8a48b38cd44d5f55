#pragma once
#include "data/battledata/BattleDataEditorDic.h"
#include "data/battledata/CharacterData.h"

/// The cache of the behaviour graphs "Config/CharacterData/<id>.bin". A file that
/// cannot be read is remembered as none, so a character kind without its graph costs
/// one read and one error line per run, not one per spawn.
class CharacterDataEditorDic : public BattleDataEditorDic<CharacterData> {
public:
    static constexpr const char* Folder = "Config/CharacterData/";
    CharacterDataEditorDic() : BattleDataEditorDic(Folder) {}

    std::shared_ptr<CharacterData> Item(int id) {
        if (auto found = item.find(id); found != item.end()) return found->second;
        std::shared_ptr<CharacterData> loaded = BattleDataEditorDic::Item(id);
        if (loaded)
            loaded->FileID = id;
        else
            item.emplace(id, nullptr);
        return loaded;
    }
};
