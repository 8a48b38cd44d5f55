#pragma once
#include "ui/widgets/ExComUpNum.h"

/// A coin gain floating up over the bank.
struct ExComCoinUpNum : ExComUpNum<ExComCoinUpNum> {
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Bank/ExCom_CoinUpNum";
};
