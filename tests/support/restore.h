#pragma once

#include <utility>

namespace fangrove {

/// Gives a variable back, when this goes, the value that it had when this was made. A test that
/// changes static state holds one, so that the next test in the process finds that state as a new
/// process would.
template <class T>
class Restore {
public:
    explicit Restore(T& variable) : variable(&variable), saved(variable) {}
    ~Restore() { *variable = std::move(saved); }

    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T* variable;
    T saved;
};

} // namespace fangrove
