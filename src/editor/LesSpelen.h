#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/Les.h"

// A lesson being played: its steps and the one shown.
class LesSpeler {
public:
    explicit LesSpeler(Les les) : les_(std::move(les)) {}

    int aantal() const { return static_cast<int>(les_.stappen.size()); }
    int stap() const { return stap_; }  // from 0
    const LesStap& huidige() const { return les_.stappen[static_cast<std::size_t>(stap_)]; }
    const LesStap* vorige() const { return stap_ > 0 ? &les_.stappen[static_cast<std::size_t>(stap_) - 1] : nullptr; }
    void ga_naar(int stap) { stap_ = std::clamp(stap, 0, aantal() - 1); }

    // The step's curve is shown but not kept as a version; it becomes one
    // (once) before the first change made in class, so that Undo leads back to it.
    bool geborgen = false;

private:
    Les les_;
    int stap_ = 0;
};

// A lesson being recorded: a step for every version stored. The views of the
// last step follow the views until the next step begins.
class LesOpname {
public:
    void neem_op(const CurveGegevens& curve, const Beelden& beeld)
    {
        LesStap stap;
        stap.curve = curve;
        stap.beeld = beeld;
        les_.stappen.push_back(std::move(stap));
    }
    void volg_beeld(const Beelden& beeld)
    {
        if (!les_.stappen.empty())
            les_.stappen.back().beeld = beeld;
    }
    LesStap* laatste() { return les_.stappen.empty() ? nullptr : &les_.stappen.back(); }
    int aantal() const { return static_cast<int>(les_.stappen.size()); }
    const Les& les() const { return les_; }

private:
    Les les_;
};
