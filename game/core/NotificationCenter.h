#pragma once
// The process-wide publish/subscribe hub. A notification is a name, a sender and
// one boxed argument. Handlers subscribe to a name for one sender or, with a null
// sender, for every sender. Delivery is synchronous and on the main thread only.
//
// Handlers may subscribe, unsubscribe and post from inside a post: a list that a
// post is walking is never changed; changes go to a copy that takes its place, so
// a handler added during a post is not called by that post, and one removed
// during a post is still called by it when it had not been reached yet.
//
// A subscription holds a plain pointer to its target: a component removes its
// handlers (OnDisable) before it is destroyed.

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace MyTools {

class NotificationCenter {
public:
    /// A method bound to its target. Two handlers are equal when they call the same
    /// method on the same object, so a handler made again later removes the first.
    class Handler {
    public:
        using Function = std::function<void(const void* sender, const std::any& args)>;

        /// The null handler, refused by AddObserver and RemoveObserver.
        Handler() = default;

        /// `Handler::Make(this, &Matrix::OnPanelFlipped)`. A null target or method
        /// gives the null handler. The target must outlive the subscription.
        template <class T, class M>
        requires std::is_base_of_v<M, T>
        static Handler Make(T* target, void (M::*method)(const void*, const std::any&)) {
            if (target == nullptr || method == nullptr)
                return {};
            M* self = target;
            return Handler(self, method, [self, method](const void* s, const std::any& a) {
                (self->*method)(s, a);
            });
        }
        template <class T, class M>
        requires std::is_base_of_v<M, T>
        static Handler Make(const T* target,
                            void (M::*method)(const void*, const std::any&) const) {
            if (target == nullptr || method == nullptr)
                return {};
            const M* self = target;
            return Handler(self, method, [self, method](const void* s, const std::any& a) {
                (self->*method)(s, a);
            });
        }

        explicit operator bool() const { return static_cast<bool>(call_); }
        void operator()(const void* sender, const std::any& args) const { call_(sender, args); }
        const void* target() const { return target_; }

        friend bool operator==(const Handler& a, const Handler& b) {
            return a.target_ == b.target_ && a.methodType_ == b.methodType_ &&
                   a.method_ == b.method_;
        }

    private:
        static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

        template <class P>
        Handler(const void* target, P method, Function call)
            : target_(target), methodType_(&typeid(P)), call_(std::move(call)) {
            static_assert(sizeof(P) <= kMethodBytes, "unexpected size of a member pointer");
            std::memcpy(method_.data(), &method, sizeof(P));
        }

        const void* target_ = nullptr;
        const std::type_info* methodType_ = nullptr;
        std::array<unsigned char, kMethodBytes> method_{};
        Function call_;
    };

    /// The hub of the game, created on first use and kept for the whole run.
    static NotificationCenter& instance();

    /// A separate hub (tests); the game uses instance().
    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    /// Subscribes `handler` to `notificationName` for posts from `sender`, or from
    /// any sender when it is null. A handler already subscribed there is not added
    /// again. A null handler or an empty name is logged and ignored.
    void AddObserver(const Handler& handler, std::string_view notificationName,
                     const void* sender = nullptr);
    /// Removes the first equal handler of that name and sender (null: the any-sender
    /// subscription). Unknown names, senders or handlers are ignored silently.
    void RemoveObserver(const Handler& handler, std::string_view notificationName,
                        const void* sender = nullptr);
    /// Calls the handlers subscribed for `sender` (when not null), then those for any
    /// sender, each in the order of subscription, with (sender, e). Returns when all
    /// have run. An exception from a handler ends the post and reaches the caller.
    void PostNotification(std::string_view notificationName, const void* sender = nullptr,
                          const std::any& e = {});

private:
    using HandlerList = std::vector<Handler>;
    using SenderMap = std::map<const void*, std::shared_ptr<HandlerList>>;

    const void* KeyOf(const void* sender) const { return sender ? sender : this; }
    void Invoke(const std::shared_ptr<HandlerList>& list, const void* sender, const std::any& e);

    std::map<std::string, SenderMap, std::less<>> _table;
    /// Lists being walked by a post, counted per nesting.
    std::multiset<const HandlerList*> _invoking;
};

/// Boxes a notification argument: enumerations keep their type, text becomes std::string.
template <class T>
std::any Box(T value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::any(std::string(std::string_view(value)));
    } else {
        return std::any(std::move(value));
    }
}

/// The argument as T, or nothing when it holds something else. An enumeration also
/// unboxes from a boxed int; a string also from a boxed C string or string_view.
template <class T>
std::optional<T> Unbox(const std::any& args) {
    if (const T* v = std::any_cast<T>(&args))
        return *v;
    if constexpr (std::is_enum_v<T>) {
        if (const int* i = std::any_cast<int>(&args))
            return static_cast<T>(*i);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const char* const* c = std::any_cast<const char*>(&args); c && *c)
            return std::string(*c);
        if (const auto* sv = std::any_cast<std::string_view>(&args))
            return std::string(*sv);
    }
    return std::nullopt;
}

}  // namespace MyTools
