// Scene references and checked scene lists.
//
// A Ref reads as empty once its target is destroyed; it never dangles. Dereferencing an empty
// Ref throws ContentError naming the setting it was loaded from.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/content_error.h"

// Shared by an object (or component) and every reference to it; cleared when it is destroyed.
struct Anchor {
    bool alive = true;
};
using AnchorPtr = std::shared_ptr<Anchor>;

// Every referable type provides `const AnchorPtr& RefAnchor() const`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), anchor_(target ? target->RefAnchor() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : target_(other.Get()), anchor_(other.target_ ? other.anchor_ : nullptr),
                               setting_(other.Setting()) {}

    // The target, or nullptr when empty or destroyed.
    T* Get() const { return (anchor_ && anchor_->alive) ? target_ : nullptr; }
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    T& Checked() const {
        if (T* t = Get()) return *t;
        throw ContentError(setting_ ? std::string("empty reference '") + setting_ + "'"
                                    : std::string("empty reference"));
    }

    // The name of the setting this reference came from, for diagnostics; a string literal.
    const char* Setting() const { return setting_; }
    void SetSetting(const char* name) { setting_ = name; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U> friend class Ref;
    T* target_ = nullptr;
    AnchorPtr anchor_;
    const char* setting_ = nullptr;
};

// A list from the scene content; an index outside it throws ContentError.
template <class T>
class SceneList {
public:
    SceneList() = default;
    SceneList(std::initializer_list<T> items) : items_(items) {}
    explicit SceneList(std::vector<T> items) : items_(std::move(items)) {}

    T& operator[](long long i) { return items_[Check(i)]; }
    const T& operator[](long long i) const { return items_[Check(i)]; }
    int size() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void push_back(T v) { items_.push_back(std::move(v)); }
    void resize(size_t n) { items_.resize(n); }
    void clear() { items_.clear(); }
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    const char* Setting() const { return setting_; }
    void SetSetting(const char* name) { setting_ = name; }

private:
    size_t Check(long long i) const {
        if (i < 0 || i >= (long long)items_.size())
            throw ContentError("index " + std::to_string(i) + " outside '" +
                               (setting_ ? setting_ : "list") + "' (" + std::to_string(items_.size()) +
                               " entries)");
        return size_t(i);
    }
    std::vector<T> items_;
    const char* setting_ = nullptr;
};
