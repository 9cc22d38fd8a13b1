#pragma once
// Deferred calls: a member function of an object, or a free function, packed with copies of its
// arguments, to be run later (by a presentation command or as a task of the worker pool). The
// holder of a deferred call owns it and deletes it, run or not; nothing it points to is owned.
//
// The stored argument types may differ from the callee's parameter types: they are converted when
// the call runs. The callee's result is dropped.

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class Delegator {
public:
    virtual ~Delegator() = default;
    // Makes the call; may be run any number of times.
    virtual void Run() = 0;
};

// A member function of T with stored arguments of the given types (references are stored as copies).
template <typename T, typename... Params>
class RunnableMethod final : public Delegator {
public:
    using Arguments = std::tuple<std::decay_t<Params>...>;

    // A new deferred call of `member` on `object` (not owned; a null object or member runs nothing).
    template <typename Member>
    static Delegator* Create(T* object, Member member, std::decay_t<Params>... args) {
        static_assert(std::is_member_function_pointer_v<Member>, "a member function of T is bound");
        std::function<void(T&, Arguments&)> invoke;
        if (member != nullptr) {
            invoke = [member](T& target, Arguments& stored) {
                std::apply([&](auto&... values) { (target.*member)(values...); }, stored);
            };
        }
        return new RunnableMethod(object, std::move(invoke), Arguments(std::move(args)...));
    }

    void Run() override {
        if (object_ != nullptr && invoke_) {
            invoke_(*object_, arguments_);
        }
    }

private:
    RunnableMethod(T* object, std::function<void(T&, Arguments&)> invoke, Arguments arguments)
        : object_(object), invoke_(std::move(invoke)), arguments_(std::move(arguments)) {}

    T* object_;
    std::function<void(T&, Arguments&)> invoke_;
    Arguments arguments_;
};

// A free function with stored arguments of the given types.
template <typename... Params>
class RunnableFunctoin final : public Delegator {
public:
    using Arguments = std::tuple<std::decay_t<Params>...>;

    // A new deferred call of `function` (null runs nothing).
    template <typename Function>
    static Delegator* Create(Function* function, std::decay_t<Params>... args) {
        static_assert(std::is_function_v<Function>, "a free function is bound");
        std::function<void(Arguments&)> invoke;
        if (function != nullptr) {
            invoke = [function](Arguments& stored) { std::apply(function, stored); };
        }
        return new RunnableFunctoin(std::move(invoke), Arguments(std::move(args)...));
    }

    void Run() override {
        if (invoke_) {
            invoke_(arguments_);
        }
    }

private:
    RunnableFunctoin(std::function<void(Arguments&)> invoke, Arguments arguments)
        : invoke_(std::move(invoke)), arguments_(std::move(arguments)) {}

    std::function<void(Arguments&)> invoke_;
    Arguments arguments_;
};
