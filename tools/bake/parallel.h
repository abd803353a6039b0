#pragma once

#include <cstddef>
#include <functional>

namespace tessaryn::bake {

// Calls `work` with 0 to count - 1 on whatever cores are free, and passes on the first exception.
// Calls may nest: the frames of the last slow sprite get the cores that the other sprites have left.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tessaryn::bake
