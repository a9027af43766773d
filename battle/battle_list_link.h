#pragma once
// The links that tie a battle's actors, commands and answer interfaces
// together. An object holds a list head of the links that others hold on
// it; a link knows the head it is in, and the head knows its owner, so a
// link answers the object it points at without any knowledge of the
// owner's layout. Links unlink themselves when they go away, and a head
// unlinks every link still in it.

#include <cstdint>

template <class Owner>
class BattleListLink;

template <class Owner>
class BattleListHead {
 public:
  explicit BattleListHead(Owner* owner) : owner_(owner) {}
  ~BattleListHead() { clear(); }
  BattleListHead(const BattleListHead&) = delete;
  BattleListHead& operator=(const BattleListHead&) = delete;

  Owner* owner() const { return owner_; }
  BattleListLink<Owner>* first() const { return first_; }
  bool empty() const { return first_ == nullptr; }
  // Unlinks every link in the list; each link's fields are cleared.
  void clear() {
    while (first_ != nullptr) first_->unlink();
  }
  int32_t size() const {
    int32_t n = 0;
    for (const BattleListLink<Owner>* l = first_; l != nullptr; l = l->next()) ++n;
    return n;
  }

 private:
  friend class BattleListLink<Owner>;
  Owner* owner_;
  BattleListLink<Owner>* first_ = nullptr;
};

template <class Owner>
class BattleListLink {
 public:
  BattleListLink() = default;
  ~BattleListLink() { unlink(); }
  BattleListLink(const BattleListLink&) = delete;
  BattleListLink& operator=(const BattleListLink&) = delete;

  // Leaves the current list (fixing its head and both neighbours), then,
  // when a head is given, goes to the front of that list. Linking into the
  // list it is already in moves it to the front.
  void link_into(BattleListHead<Owner>* head) {
    unlink();
    if (head == nullptr) return;
    next_ = head->first_;
    if (next_ != nullptr) next_->prev_ = this;
    head->first_ = this;
    head_ = head;
  }
  BattleListLink* move_to_list(BattleListHead<Owner>* head) {
    link_into(head);
    return this;
  }
  void unlink() {
    if (head_ == nullptr) return;
    if (prev_ != nullptr) {
      prev_->next_ = next_;
    } else {
      head_->first_ = next_;
    }
    if (next_ != nullptr) next_->prev_ = prev_;
    next_ = prev_ = nullptr;
    head_ = nullptr;
  }
  // The owner of the list the link is in; none when it is in no list (or
  // the list has no owner).
  Owner* list_owner() const { return head_ != nullptr ? head_->owner() : nullptr; }
  bool is_linked() const { return head_ != nullptr; }
  bool is_in(const BattleListHead<Owner>& head) const { return head_ == &head; }
  BattleListLink* next() const { return next_; }
  BattleListLink* prev() const { return prev_; }

 private:
  BattleListLink* next_ = nullptr;
  BattleListLink* prev_ = nullptr;
  BattleListHead<Owner>* head_ = nullptr;
};
