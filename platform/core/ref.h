#pragma once
// Weak handles. Objects and components carry a life token; a Ref reads as empty
// once its target has been destroyed, so a stored reference never dangles.
#include <memory>
#include <type_traits>

namespace platform {

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;
  const std::shared_ptr<const char>& life_token() const { return token_; }

 protected:
  // References read as empty from here on, before the thing itself is freed.
  void end_life() { token_.reset(); }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Works for interfaces too: the target must also be a Lifetime (an object or component).
  Ref(T* target) { reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    reset(other.get());
  }

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }

  // Same target (both empty counts as the same).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  void reset(T* target = nullptr) {
    ptr_ = target;
    token_.reset();
    if (!target) return;
    const Lifetime* life;
    if constexpr (std::is_base_of_v<Lifetime, T>) {
      life = target;
    } else {
      life = dynamic_cast<const Lifetime*>(target);
    }
    if (life) {
      token_ = life->life_token();
    } else {
      ptr_ = nullptr;  // not a run-owned thing: nothing to watch, so none
    }
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const char> token_;
};

}  // namespace platform
