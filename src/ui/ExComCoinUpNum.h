#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"

/// A coin gain that floats up once under a given parent, then waits hidden in the pool
/// for the next one.
class ExComCoinUpNum : public std::enable_shared_from_this<ExComCoinUpNum> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Bank/ExCom_CoinUpNum";
    /// Hidden instances ready for reuse, oldest first.
    static inline std::deque<std::shared_ptr<ExComCoinUpNum>> pool;

    engine::Ref<engine::UiRect> recTrans;
    AnimationManager::Anims flyDotw;
    engine::Ref<engine::Text> text_Num;

    explicit ExComCoinUpNum(engine::UiRect* trans);

    /// Shows `aNum` floating under `paren`.
    static void Fly(engine::Transform* paren, int aNum);
    /// Destroys the idle instances; the ones still flying come back to the emptied pool.
    static void Clear();
    static std::shared_ptr<ExComCoinUpNum> CreateInstance();

    void SetExCom(const std::string& num);
    void CloseExCom();
};
