#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

/// The game's random numbers and weighted picks. Every draw comes from one generator of
/// the game's own (not the engine's source), seeded once per process from the system's
/// entropy; `SetSeed` makes the draws reproducible. Main thread only.
class RandomHelper {
public:
    RandomHelper() = delete;

    static void SetSeed(std::uint64_t seed);

    /// 64 random bits.
    static std::uint64_t RandUInt64();
    static std::int64_t RandInt64();
    /// A non-negative integer below INT32_MAX.
    static std::int32_t RandInt32();
    static std::uint32_t RandUInt32();
    /// In [lower, upper); `lower` when they are equal. Throws `ArgumentException` when
    /// `lower` > `upper`.
    static int RandomNumber(int lower, int upper);
    /// In [minValue, maxValue); throws `ArgumentException` ("minValue") when
    /// `maxValue` < `minValue`.
    static std::int64_t NextLong(std::int64_t minValue, std::int64_t maxValue);
    static bool RandomBool();
    /// Steps of 1e-6 in [0, 1); never 1.
    static float RandFloat01();
    /// In [1, n]; 1 for n = 0 and `ArgumentException` below that, as `RandomNumber(1, n + 1)`.
    static int Rand(int n);

    /// `sum` distinct integers in [min, max), in the order drawn. A `sum` above
    /// max - min is cut down to it (with an error line), so the call always ends.
    static std::vector<int> GetRandoms(int sum, int min, int max);

    /// An index drawn in proportion to its weight, or -1 when nothing can be picked.
    /// The array form always draws; the list forms answer 0 for one entry without a draw.
    static int RandomByWeight(std::span<const int> weights);
    static int RandomByWeight(const std::vector<int>& weights);
    /// The total is at least `weightRandomMinVal`; draws above the weights' sum give -1.
    static int RandomByWeight(const std::vector<int>& weights, int weightRandomMinVal);
    static int RandomByWeight(const std::vector<std::int64_t>& weights);

    /// A uniformly drawn element; throws `std::out_of_range` for an empty list.
    template <class T>
    static const T& RandomArray(std::span<const T> array) {
        if (array.empty()) throw std::out_of_range("RandomArray: empty list");
        return array[static_cast<std::size_t>(Below(array.size()))];
    }
    template <class T>
    static const T& RandomArray(const std::vector<T>& array) {
        return RandomArray(std::span<const T>(array));
    }

    /// Shuffles in place: each entry in turn swaps with one drawn from the whole list.
    template <class T>
    static void BreakRank(std::vector<T>& arr) {
        if (arr.size() < 2) return;
        for (std::size_t i = 0; i < arr.size(); ++i) std::swap(arr[i], arr[Below(arr.size())]);
    }

    /// Fills `destList` with `randCount` consecutive entries of `sourceList` from a drawn
    /// start (never the last entry), wrapping round; the whole source when it is not
    /// longer than that. False, and nothing touched, for a missing list or a negative count.
    template <class T>
    static bool GetRandListByCount(const std::vector<T>* sourceList, std::vector<T>* destList, int randCount) {
        if (!sourceList || !destList || randCount < 0) return false;
        std::vector<T> own;
        if (sourceList == destList) {  // clearing the target must not empty the source
            own = *sourceList;
            sourceList = &own;
        }
        destList->clear();
        const std::size_t count = sourceList->size();
        const auto want = static_cast<std::size_t>(randCount);
        if (count > want) {
            const std::size_t start = Below(count - 1);
            for (std::size_t i = 0; i < want; ++i) destList->push_back((*sourceList)[(start + i) % count]);
        } else {
            *destList = *sourceList;
        }
        return true;
    }

private:
    /// In [0, bound); 0 when `bound` is 0.
    static std::uint64_t Below(std::uint64_t bound);
};
