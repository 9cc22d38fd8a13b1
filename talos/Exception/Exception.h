#pragma once
// The engine's exception family. They signal misuse of engine objects; nothing in the program
// catches them, so one that is raised ends the process (its text goes to standard error).

#include <string>

namespace Talos::Exception {

class TaException {
public:
    TaException();
    virtual ~TaException() = default;
    // The text that describes the exception.
    virtual std::string GetText() const;

protected:
    std::string text_;
};

class TaRuntimeException : public TaException {
public:
    // An empty detail becomes the generic out-of-range text.
    explicit TaRuntimeException(std::string detail = {});
    std::string GetText() const override;

private:
    std::string detail_;
};

class TaInterruptedException : public TaException {
public:
    std::string GetText() const override;
};

class TaIllegalMonitorStateException : public TaException {
public:
    std::string GetText() const override;
};

}  // namespace Talos::Exception
