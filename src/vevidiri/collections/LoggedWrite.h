// The writes that collections make to their containers, each with its way back.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "kd/zero/AbstractOwnedCollection.h"

namespace kd::zero::internal {

/// One write, all or nothing, to a container that belongs to `collection`. No way back allocates:
/// a vector never gives up capacity, and what is taken out is kept as it is.
class LoggedWrite {
 public:
  explicit LoggedWrite(const AbstractOwnedCollection& collection)
      : m_collection(collection), m_undo(collection.prepareUndo()) {}

  /// For a write made by hand since this object was constructed.
  template <class Restore>
  void record(Restore restore) noexcept {
    // The collection only names the record, so that it can withdraw it.
    m_undo.record(const_cast<AbstractOwnedCollection&>(m_collection),
                  [restore = std::move(restore)](auto&) mutable noexcept { restore(); });
  }

  /// `field` must keep its address: a member, or a part of a node.
  template <class T>
  void assign(T& field, std::type_identity_t<T> value) {
    auto old = keep<T>(std::move(field));
    field = std::move(value);
    record([&field, old = std::move(old)]() mutable { field = std::move(*old); });
  }

  template <class T>
  void assignAt(std::vector<T>& items, std::size_t index, std::type_identity_t<T> value) {
    auto old = keep<T>(std::move(items[index]));
    items[index] = std::move(value);
    record([&items, index, old = std::move(old)]() mutable { items[index] = std::move(*old); });
  }

  template <class T>
  void insertAt(std::vector<T>& items, std::size_t index, std::type_identity_t<T> value) {
    items.insert(items.begin() + index, std::move(value));
    record([&items, index] { items.erase(items.begin() + index); });
  }

  template <class T>
  void eraseAt(std::vector<T>& items, std::size_t index) {
    auto old = keep<T>(std::move(items[index]));
    items.erase(items.begin() + index);
    record([&items, index, old = std::move(old)]() mutable {
      items.insert(items.begin() + index, std::move(*old));
    });
  }

  /// For a `std::set` or `std::map` that lacks the key.
  template <class Tree, class... Parts>
  void insertNode(Tree& tree, typename Tree::const_iterator hint, Parts&&... parts) {
    const auto& entry = *tree.emplace_hint(hint, std::forward<Parts>(parts)...);
    // Unlike an iterator, the key's address outlasts the node's being taken out and put back.
    record([&tree, key = &keyOf<Tree>(entry)] { tree.erase(tree.find(*key)); });
  }

  template <class Tree>
  void eraseNode(Tree& tree, typename Tree::const_iterator position) noexcept {
    record([&tree, node = tree.extract(position)]() mutable { tree.insert(std::move(node)); });
  }

 private:
  static constexpr std::size_t kLargestInlineValue = 64;

  template <class T>
  static auto keep(T&& value) {
    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);
    if constexpr (sizeof(T) <= kLargestInlineValue) {
      return std::optional<T>(std::move(value));
    } else {
      return std::make_unique<T>(std::move(value));
    }
  }

  template <class Tree>
  static const typename Tree::key_type& keyOf(const typename Tree::value_type& entry) noexcept {
    if constexpr (std::is_same_v<typename Tree::key_type, typename Tree::value_type>) {
      return entry;
    } else {
      return entry.first;
    }
  }

  const AbstractOwnedCollection& m_collection;
  Undo m_undo;
};

}  // namespace kd::zero::internal
