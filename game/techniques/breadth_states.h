// The states of the breadth-first searches of chains and loops, which start
// again from every node of a graph: each thread keeps its lists from search
// to search, and a state counts as reached only when it carries the current
// start's round, so a new start clears nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace sudoku {

class TBreadthStates {
public:
    // room for `count` states, for a search from a new start
    void start(int count)
    {
        if (states_.size() < std::size_t(count)) {
            states_.resize(std::size_t(count));
            queue_.resize(std::size_t(count));
        }
        if (++round_ == 0) { // wrapped: old rounds could pass for new
            std::ranges::fill(states_, TState{});
            round_ = 1;
        }
        head_ = tail_ = 0;
    }
    bool reached(int st) const { return states_[std::size_t(st)].round == round_; }
    // reached at `distance` from `parent`, and queued
    void reach(int st, int distance, int parent)
    {
        states_[std::size_t(st)] = {round_, distance, parent};
        queue_[std::size_t(tail_++)] = st;
    }
    // reached, but neither queued nor to be taken from the queue
    void mark(int st) { states_[std::size_t(st)].round = round_; }
    bool queued() const { return head_ < tail_; }
    int next() { return queue_[std::size_t(head_++)]; }
    int distance(int st) const { return states_[std::size_t(st)].distance; }
    int parent(int st) const { return states_[std::size_t(st)].parent; }

private:
    struct TState {
        unsigned round = 0;
        int distance = 0, parent = 0;
    };
    std::vector<TState> states_;
    std::vector<int> queue_;
    unsigned round_ = 0; // unsigned, so that running out wraps it to 0
    int head_ = 0, tail_ = 0;
};

} // namespace sudoku
