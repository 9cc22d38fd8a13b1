#pragma once
// A fault in a recipe of the data set; the message names the file (and line) at fault.

#include <stdexcept>

namespace datagen {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace datagen
