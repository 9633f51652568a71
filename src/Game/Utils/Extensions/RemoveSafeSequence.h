#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

namespace Game::Extensions {

// Walks a list from its last element to its first, re-reading the count at every step, so the
// loop body may remove elements: removing the current element or any after it never skips or
// repeats one still in the list; removing one before it shifts the current element down, and it
// is visited again. Elements appended during the walk are not visited. Every begin() starts a new
// walk from the list as it then is. The list must outlive the sequence.
template <class T>
class RemoveSafeSequence {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = T;

        Iterator() = default;
        explicit Iterator(std::vector<T>* list)
            : _list(list), _index(static_cast<std::ptrdiff_t>(list->size())), _finished(false) {
            Step();
        }

        // A copy taken at the step, so it stays valid when the body removes it from the list.
        const T& operator*() const { return *_current; }
        const T* operator->() const { return &*_current; }
        Iterator& operator++() {
            Step();
            return *this;
        }
        void operator++(int) { Step(); }

        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it._finished; }

    private:
        void Step() {
            --_index;
            if (_index < 0) {
                _finished = true;
                return;
            }
            const auto count = static_cast<std::ptrdiff_t>(_list->size());
            if (_index >= count) {
                if (count == 0) {
                    _finished = true;
                    return;
                }
                _index = count - 1;
            }
            _current.emplace((*_list)[static_cast<std::size_t>(_index)]);
        }

        std::vector<T>* _list = nullptr;
        std::ptrdiff_t _index = 0;
        std::optional<T> _current;
        bool _finished = true;
    };

    explicit RemoveSafeSequence(std::vector<T>& list) : _list(&list) {}

    Iterator begin() const { return Iterator(_list); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T>* _list;
};

} // namespace Game::Extensions
