#pragma once

#include <stdexcept>

namespace engine {

// Bad or missing data. Its message names the file and, where there is one, the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
