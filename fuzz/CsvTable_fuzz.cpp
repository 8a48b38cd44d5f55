// A table file as a hot update may deliver it: split into cells, then loaded into tables
// whose columns cover every cell kind (numbers, texts, lists, maps); the stage rows' wave
// texts are parsed as the battles parse them.
#include "config/CSVReader.h"
#include "config/ItemConfig.h"
#include "config/StageConfig.h"
#include "fuzz/FuzzGame.h"

namespace {

template <class Row>
void Load(const std::string& text) {
    Row::SetString(text);
    Row::SetValue();
    for (Row* row : Row::ConfigList())
        if (Row::GetConfigByID(row->ID) == nullptr) fuzz::Fail("a listed row is not found by its id");
}

void ParseWaves() {
    for (StageConfig* row : StageConfig::ConfigList())
        for (auto tier : {config::WaveTier::Nor, config::WaveTier::Mid, config::WaveTier::Senior,
                          config::WaveTier::Boos}) {
            (void)config::ParseEnemyGroup<std::int64_t>(row->Cells(tier), config::WaveRowKind::Stage, row->ID);
            (void)config::ParseEnemyGroup<std::int64_t, int>(row->Cells(tier), config::WaveRowKind::Level, row->ID);
            (void)row->Rhythm(tier, config::WaveRowKind::Stage, row->ID);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    const std::string text = fuzz::Text(data, size);
    CSVReader reader(text);
    for (int r = 0; r < reader.Row(); ++r) {
        const std::size_t cells = reader.GetRow(r).size();
        for (std::size_t c = 0; c <= cells; ++c) (void)reader.GetData(static_cast<int>(c), r);
    }
    Load<ItemConfig>(text);
    Load<StageConfig>(text);
    ParseWaves();
    fuzz::ResetGame();
    return 0;
}
