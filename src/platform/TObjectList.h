#pragma once
#include <cstddef>
#include <memory>
#include <vector>

// An owning list: an item removed from it, or left in it when the list
// goes, is freed.
template <class T>
class TObjectList {
public:
    int Count() const { return int(items_.size()); }
    T* operator[](int i) const { return items_.at(std::size_t(i)).get(); }

    T* Add(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return items_.back().get();
    }
    void Delete(int i) { items_.erase(items_.begin() + i); }
    bool Remove(const T* item)
    {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->get() == item) {
                items_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};
