#pragma once
// A multicast event of the ad code: handlers are added and removed by token and
// called in the order they were added. A handler may add or remove handlers
// (itself included) while the event is raised: a handler removed during a raise is
// not called afterwards, one added during a raise is first called by the next one.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace MyUtilities {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;  ///< 0 is never a valid token

    Token Add(Handler handler) {
        const Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }
    /// Removes the handler of `token`; an unknown token is ignored.
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    void Clear() { handlers_.clear(); }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (Holds(entry.token))
                entry.handler(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    bool Holds(Token token) const {
        for (const Entry& e : handlers_) {
            if (e.token == token)
                return true;
        }
        return false;
    }
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace MyUtilities
