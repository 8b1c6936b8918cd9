// A vector of at most N elements kept inside the object: building, copying and passing one never
// touches the heap, which is what short per-frame lists (event arguments, say) want.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

template <class T, std::size_t N>
class InlineVector {
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() noexcept {}  // user-provided, so a const empty vector can be declared
    // Throws std::length_error for more than N elements.
    InlineVector(std::initializer_list<T> items) {
        RequireRoom(items.size());
        for (const T& item : items) push_back(item);
    }
    InlineVector(const InlineVector& other) {
        for (const T& item : other) Append(item);
    }
    InlineVector(InlineVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        for (T& item : other) Append(std::move(item));
    }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            clear();
            for (const T& item : other) Append(item);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept(
        std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            clear();
            for (T& item : other) Append(std::move(item));
        }
        return *this;
    }
    ~InlineVector() { clear(); }

    static constexpr size_type capacity() { return N; }
    size_type size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Throws std::length_error when the vector already holds N elements.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        RequireRoom(size_ + 1);
        return Append(std::forward<Args>(args)...);
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back() {
        if (size_ == 0) throw std::out_of_range("InlineVector::pop_back on an empty vector");
        std::destroy_at(&back());
        --size_;
    }
    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

    T& operator[](size_type i) { return begin()[i]; }
    const T& operator[](size_type i) const { return begin()[i]; }
    // Throws std::out_of_range past the end.
    const T& at(size_type i) const {
        if (i >= size_) {
            throw std::out_of_range("InlineVector::at(" + std::to_string(i) + ") of " +
                                    std::to_string(size_) + " elements");
        }
        return (*this)[i];
    }
    T& at(size_type i) { return const_cast<T&>(std::as_const(*this).at(i)); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    iterator begin() { return std::launder(reinterpret_cast<T*>(storage_)); }
    iterator end() { return begin() + size_; }
    const_iterator begin() const { return std::launder(reinterpret_cast<const T*>(storage_)); }
    const_iterator end() const { return begin() + size_; }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static void RequireRoom(size_type wanted) {
        if (wanted > N) {
            throw std::length_error("InlineVector holds at most " + std::to_string(N) +
                                    " elements, not " + std::to_string(wanted));
        }
    }
    // Only where the room is known: another vector of the same capacity is being copied.
    template <class... Args>
    T& Append(Args&&... args) {
        T* made =
            ::new (static_cast<void*>(storage_ + size_ * sizeof(T))) T(std::forward<Args>(args)...);
        ++size_;
        return *made;
    }

    alignas(T) unsigned char storage_[N * sizeof(T)];
    size_type size_ = 0;
};

}  // namespace engine
