#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace OrlimGame {

/// A growable array whose buffer callers may reach directly: it grows to 32 items, then doubles, and clearing keeps
/// the buffer for reuse. Indices run from 0 to `size` - 1; callers keep to that range.
template <typename T>
class BetterList {
public:
    /// Greater than 0 when the first item belongs after the second.
    using CompareFunc = std::function<int(const T&, const T&)>;

    /// The storage; its length is the capacity, and empty means there is none.
    std::vector<T> buffer;
    /// The items in use, at the front of `buffer`.
    int size = 0;

    /// Reads `size` at each step, so items added or removed while enumerating show.
    class Iterator {
    public:
        Iterator(BetterList& list, int index) : list(list), index(index) {}
        T& operator*() const { return list.buffer[static_cast<size_t>(index)]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator&) const { return index < list.size && !list.buffer.empty(); }

    private:
        BetterList& list;
        int index;
    };

    Iterator begin() { return Iterator(*this, 0); }
    Iterator end() { return Iterator(*this, size); }

    /// Beyond the capacity raises std::out_of_range.
    T& operator[](int index) { return buffer.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return buffer.at(static_cast<size_t>(index)); }

    void Add(T item) {
        if (Full()) {
            AllocateMore();
        }
        buffer[static_cast<size_t>(size++)] = std::move(item);
    }

    /// Inside 0 to `size` - 1 the item goes in at `index`; any other index appends.
    void Insert(int index, T item) {
        if (Full()) {
            AllocateMore();
        }
        if (index < 0 || index >= size) {
            Add(std::move(item));
            return;
        }
        std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
        buffer[static_cast<size_t>(index)] = std::move(item);
        ++size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        for (int i = 0; i < size && !buffer.empty(); ++i) {
            if (buffer[static_cast<size_t>(i)] == item) {
                return i;
            }
        }
        return -1;
    }

    bool Remove(const T& item) {
        int at = IndexOf(item);
        if (at < 0) {
            return false;
        }
        RemoveAt(at);
        return true;
    }

    void RemoveAt(int index) {
        if (buffer.empty() || index < 0 || index >= size) {
            return;
        }
        --size;
        std::move(buffer.begin() + index + 1, buffer.begin() + size + 1, buffer.begin() + index);
        buffer[static_cast<size_t>(size)] = T{};
    }

    /// The last item, taken out; the empty value when there is none.
    T Pop() {
        if (buffer.empty() || size == 0) {
            return T{};
        }
        --size;
        T item = std::move(buffer[static_cast<size_t>(size)]);
        buffer[static_cast<size_t>(size)] = T{};
        return item;
    }

    /// Keeps the buffer and what it held.
    void Clear() { size = 0; }
    void Release() {
        size = 0;
        buffer = {};
    }

    /// No buffer for no items; otherwise a buffer of exactly the items.
    void Trim() {
        if (size == 0) {
            buffer = {};
        } else if (static_cast<size_t>(size) < buffer.size()) {
            std::vector<T> exact(std::make_move_iterator(buffer.begin()),
                                 std::make_move_iterator(buffer.begin() + size));
            buffer = std::move(exact);
        }
    }

    /// The trimmed buffer itself, not a copy: empty when there are no items.
    std::vector<T>& ToArray() {
        Trim();
        return buffer;
    }

    /// A bubble sort that starts each pass just before the first change of the last one; equal items keep their
    /// order.
    void Sort(const CompareFunc& comparer) {
        int start = 0;
        int last = size - 1;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < last; ++i) {
                auto& a = buffer[static_cast<size_t>(i)];
                auto& b = buffer[static_cast<size_t>(i + 1)];
                if (comparer(a, b) > 0) {
                    std::swap(a, b);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

private:
    bool Full() const { return buffer.empty() || static_cast<size_t>(size) == buffer.size(); }
    void AllocateMore() {
        std::vector<T> grown(buffer.empty() ? 32 : std::max<size_t>(buffer.size() * 2, 32));
        std::move(buffer.begin(), buffer.begin() + size, grown.begin());
        buffer = std::move(grown);
    }
};

} // namespace OrlimGame
