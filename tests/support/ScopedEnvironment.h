/*
 * Saves a variable's value, overwrites it, and on destruction puts the old value back or removes
 * the variable.
 */
#pragma once
// Sets an environment variable for the guard's life and restores what was there before.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* previous = std::getenv(name_.c_str())) {
            // Copied into a string because the pointer from getenv may no longer be valid after
            // setenv.
            previous_ = previous;
        }
        setenv(name_.c_str(), value.c_str(), 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        if (previous_) {
            setenv(name_.c_str(), previous_->c_str(), 1);
        } else {
            // A variable that was absent is removed again, not left empty, since getenv tells the
            // two apart.
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> previous_;
};
