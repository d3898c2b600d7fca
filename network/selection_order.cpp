#include "network/selection_order.h"

#include <cstddef>
#include <utility>

namespace galv {

namespace {

// A tournament tree over positions that answers, for the positions still in play, the first
// position holding the largest key.
class LeftmostMaximumTree {
 public:
  explicit LeftmostMaximumTree(const std::vector<double>& keys) : keys_(keys) {
    size_ = 1;
    while (size_ < keys.size()) size_ *= 2;
    winner_.assign(2 * size_, kNone);
    for (std::size_t i = 0; i < keys.size(); ++i) winner_[size_ + i] = static_cast<int>(i);
    for (std::size_t node = size_ - 1; node >= 1; --node) Recompute(node);
  }

  int Winner() const { return winner_[1]; }

  // The key at a position changed (keys_ is the caller's working copy) or left play.
  void Update(int position, bool inPlay) {
    std::size_t node = size_ + position;
    winner_[node] = inPlay ? position : kNone;
    for (node /= 2; node >= 1; node /= 2) Recompute(node);
  }

 private:
  static constexpr int kNone = -1;

  void Recompute(std::size_t node) {
    const int left = winner_[2 * node];
    const int right = winner_[2 * node + 1];
    if (left == kNone)
      winner_[node] = right;
    else if (right == kNone)
      winner_[node] = left;
    else  // the left one holds the smaller position; a later position wins only when larger
      winner_[node] = keys_[right] > keys_[left] ? right : left;
  }

  const std::vector<double>& keys_;
  std::size_t size_ = 1;
  std::vector<int> winner_;
};

}  // namespace

std::vector<int> SelectionSortOrder(const std::vector<double>& keys) {
  const int n = static_cast<int>(keys.size());
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  if (n < 2) return order;

  std::vector<double> keyAt = keys;  // the key held at each position as the sort proceeds
  LeftmostMaximumTree tree(keyAt);
  for (int i = 0; i + 1 < n; ++i) {
    const int j = tree.Winner();
    if (j != i) {
      std::swap(order[i], order[j]);
      std::swap(keyAt[i], keyAt[j]);
      tree.Update(j, true);
    }
    tree.Update(i, false);
  }
  return order;
}

}  // namespace galv
