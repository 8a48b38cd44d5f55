#pragma once
#include <string>

#include "data/battledata/BattleElementRegistry.h"

/// The buff element kinds a buff data file may name, and what buff data asks of the
/// battle. Called once at start-up, before any buff data loads.
struct BuffElementSlots {
    static void Regist();
    /// Registers one element data class under its type name.
    template <class TData>
    static void Regist(const std::string& typeName) {
        BattleElementRegistry::Regist<TData>(typeName);
    }
};
