// Counts live instances, so a test can see whether a coroutine frame (which holds one) is gone.
#pragma once

namespace engine::asynctest {

struct Alive {
    explicit Alive(int* count) : count(count) { ++*count; }
    Alive(const Alive&) = delete;
    ~Alive() { --*count; }
    int* count;
};

}  // namespace engine::asynctest
