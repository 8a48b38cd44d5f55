#pragma once
#include <functional>
#include <memory>

class BaseScrollElement;
class RondixRect;

namespace RondixFill {

using Fill = std::function<void(int, BaseScrollElement*)>;
using Make = std::function<std::shared_ptr<BaseScrollElement>()>;

/// Empties `list` and shows `count` rows from row 0, each cell made by `make` and filled
/// by `fill`(row, cell) whenever the list shows it. Nothing for a list without its cell
/// template.
void Rows(RondixRect* list, int count, Fill fill, Make make);

/// The same with cells of type `C`.
template <class C>
void Rows(RondixRect* list, int count, Fill fill) {
    Rows(list, count, std::move(fill), [] { return std::make_shared<C>(); });
}

}  // namespace RondixFill
