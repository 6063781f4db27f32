#pragma once
// A cache of values by string key that keeps a budget of total cost, dropping the
// least recently used entries first. Lookups by an existing string do not
// allocate, so a draw call can keep a reusable key buffer.

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Value>
class LruCache {
public:
    /// `maxCost`: budget of the summed costs; `maxEntries`: budget of the count.
    LruCache(std::size_t maxCost, std::size_t maxEntries)
        : maxCost_(maxCost), maxEntries_(maxEntries) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    /// The value under `key`, now the most recently used; null when absent. The
    /// pointer stays valid until the next Insert, Erase or Clear.
    Value* Find(std::string_view key) {
        const auto it = index_.find(key);
        if (it == index_.end())
            return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    /// Stores `value` under `key` (replacing an old one) and evicts the least
    /// recently used others while over budget. Returns the stored value.
    Value& Insert(std::string_view key, Value value, std::size_t cost) {
        Erase(key);
        order_.push_front(Node{std::string(key), std::move(value), cost});
        index_.emplace(std::string_view(order_.front().key), order_.begin());
        cost_ += cost;
        while (order_.size() > 1 && (cost_ > maxCost_ || order_.size() > maxEntries_)) {
            EraseNode(std::prev(order_.end()));
        }
        return order_.front().value;
    }

    void Erase(std::string_view key) {
        const auto it = index_.find(key);
        if (it != index_.end())
            EraseNode(it->second);
    }

    /// Erases every entry whose key satisfies `predicate`.
    void EraseIf(const std::function<bool(std::string_view)>& predicate) {
        for (auto it = order_.begin(); it != order_.end();) {
            const auto next = std::next(it);
            if (predicate(it->key))
                EraseNode(it);
            it = next;
        }
    }

    void Clear() {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }

    std::size_t size() const { return order_.size(); }
    std::size_t cost() const { return cost_; }

private:
    struct Node {
        std::string key;
        Value value;
        std::size_t cost;
    };
    using Iterator = typename std::list<Node>::iterator;

    void EraseNode(Iterator it) {
        index_.erase(std::string_view(it->key));
        cost_ -= it->cost;
        order_.erase(it);
    }

    std::size_t maxCost_;
    std::size_t maxEntries_;
    std::size_t cost_ = 0;
    std::list<Node> order_;                                 ///< most recent first
    std::unordered_map<std::string_view, Iterator> index_;  ///< views into order_'s keys
};

}  // namespace engine
