#pragma once
#include <cstddef>
#include <vector>

#include "config/WeightedPoolColumns.h"
#include "data/progression/DropBlock.h"

namespace NuvoFramework::Persistent {

/// The weighted pool with pity weights that gacha, recruiting, the shops, the buildings
/// and the sweeps draw from. With weight update on, every entry a draw misses gains
/// weight and the drawn one falls back to its configured weight, so long runs without an
/// entry are cut short. A plain in-memory object of its owner; it knows no configs or
/// saves. Position k of the eight entry lists (from `Group` to `FixWeightAdd_Min`, with
/// `Weight` and `FixWeightAdd`) describes entry k. Main thread only.
class DropGroupDicPure {
public:
    /// The config row the pool was built from; 0 when built without one.
    int ID = 0;
    /// Current weight of each entry; owners with saved weights put theirs here.
    std::vector<int> Weight;
    /// Current increment of each entry, added to its weight at every draw that misses it.
    std::vector<int> FixWeightAdd;

    DropGroupDicPure() = default;
    explicit DropGroupDicPure(int id) : ID(id) {}

    const std::vector<DropBlock>& Group() const { return sGroup; }
    /// Initial weights; draws never change them.
    const std::vector<int>& FixWeight() const { return sFixWeight; }
    /// The weight an entry falls back to when drawn.
    const std::vector<int>& FixWeight_Back() const { return sFixWeight_Back; }
    /// Growth of the increment at every draw that misses the entry.
    const std::vector<int>& FixWeightAdd_Add() const { return sFixWeightAdd_Add; }
    /// Decrease of the increment when the entry is drawn, down to `FixWeightAdd_Min`.
    const std::vector<int>& FixWeightAdd_Subtr() const { return sFixWeightAdd_Subtr; }
    const std::vector<int>& FixWeightAdd_Min() const { return sFixWeightAdd_Min; }

    /// Appends one entry at the end of every list; `weight` is its current weight.
    void Add(const DropBlock& block, int weight, int fixWeight, int weightP, int weightAdd, int weightSubtr,
             int weightMin, int weightBack);
    /// The standard filling from position `index` of a row's pool columns: the block
    /// (id, count, `index`) and the six weight columns, the current weight being the
    /// configured one.
    void Add(const WeightedPoolEntry& entry, int index);
    /// Removes entry k from every list; nothing when k is past the end.
    void RemoveAt(std::size_t k);
    /// Empties the entry lists (not the running selection).
    void Clear();

    /// One weighted draw; entry 0 when no weight is positive. An empty pool logs and
    /// gives an empty block.
    DropBlock Drop(bool isUpdateWeight);
    /// One draw over the current weights plus the caller's `extraWeight` per position;
    /// the caller's list holds the combined weights afterwards. Positions past the
    /// shorter of the two lists take no part.
    DropBlock Drop(std::vector<int>& extraWeight, bool isUpdateWeight);
    /// Up to `count` different entries, appended to `result` (which is not cleared); a
    /// count of at least the entry count gives every entry in order, with no update.
    void Drop(int count, std::vector<DropBlock>& result, bool isUpdateWeight);

private:
    /// Position k's current weight as the draws see it (never below 0).
    int DrawWeight(std::size_t k) const;
    /// Drawn entries fall back, the others grow; `picked` tells which.
    template <class Picked>
    void UpdateWeights(Picked picked);
    /// A position of `remaining` chosen by weight, uniformly when no weight is positive.
    std::size_t PickRemaining(const std::vector<int>& remaining) const;
    bool ReportEmpty() const;

    std::vector<DropBlock> sGroup;
    std::vector<int> sFixWeight;
    std::vector<int> sFixWeight_Back;
    std::vector<int> sFixWeightAdd_Add;
    std::vector<int> sFixWeightAdd_Subtr;
    std::vector<int> sFixWeightAdd_Min;
    /// Positions drawn by the running multi-draw; empty between calls.
    std::vector<int> curSelectedList;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DropGroupDicPure;
