#pragma once
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// A sequence that a sweep of insertions changes from left to right: the
// front part, which the insertions change, and behind it the rest of the
// original, taken over only as the insertions reach it. A change near the
// end of the front part moves only the elements behind it there, so a
// sweep over the whole sequence moves each element a bounded number of
// times instead of moving the whole rest at every insertion.
template <class T>
class Voortgang {
public:
    explicit Voortgang(std::vector<T> bron) : bron_(std::move(bron)) {}

    std::size_t size() const { return kop_.size() + bron_.size() - gelezen_; }
    const T& operator[](std::size_t i) const { return i < kop_.size() ? kop_[i] : bron_[gelezen_ + (i - kop_.size())]; }

    // Brings elements 0 ... n - 1 (as far as there are) into the front part.
    void neem_tot(std::size_t n)
    {
        while (kop_.size() < n && gelezen_ < bron_.size())
            kop_.push_back(std::move(bron_[gelezen_++]));
    }
    // Elements van ... tot - 1, which lie in the front part, give way to the new ones.
    void vervang(std::size_t van, std::size_t tot, const std::vector<T>& nieuw)
    {
        kop_.erase(kop_.begin() + static_cast<std::ptrdiff_t>(van), kop_.begin() + static_cast<std::ptrdiff_t>(tot));
        kop_.insert(kop_.begin() + static_cast<std::ptrdiff_t>(van), nieuw.begin(), nieuw.end());
    }

    // The whole sequence; the object is empty afterwards.
    std::vector<T> geheel()
    {
        kop_.insert(kop_.end(), std::make_move_iterator(bron_.begin() + static_cast<std::ptrdiff_t>(gelezen_)),
                    std::make_move_iterator(bron_.end()));
        bron_.clear();
        gelezen_ = 0;
        return std::move(kop_);
    }

private:
    std::vector<T> kop_;
    std::vector<T> bron_;
    std::size_t gelezen_ = 0;
};
