#pragma once
// Events and listeners: ENTER_FRAME broadcast at each frame step and CLICK from pointer input.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

struct Event {
    static constexpr const char* ENTER_FRAME = "enterFrame";
    explicit Event(std::string t) : type(std::move(t)) {}
    virtual ~Event() = default;
    std::string type;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
};

struct MouseEvent : Event {
    static constexpr const char* CLICK = "click";
    using Event::Event;
    double stageX = 0, stageY = 0;
};

// A listener: a callable plus an identity, so that the same method of the same object can be removed
// again (as removeEventListener does), also from inside the listener itself.
class Listener {
  public:
    template <class C, class E>
    static Listener of(C* object, void (C::*method)(E&)) {
        Listener l;
        l.object_ = object;
        static_assert(sizeof(method) <= sizeof(l.method_));
        std::memcpy(l.method_.data(), &method, sizeof(method));
        l.fn_ = [object, method](Event& e) { (object->*method)(static_cast<E&>(e)); };
        return l;
    }
    // A free-standing listener; identity is the `tag` given.
    static Listener fromFunction(const void* tag, std::function<void(Event&)> fn) {
        Listener l;
        l.object_ = tag;
        l.fn_ = std::move(fn);
        return l;
    }
    void operator()(Event& e) const { fn_(e); }
    bool sameAs(const Listener& o) const { return object_ == o.object_ && method_ == o.method_; }

  private:
    const void* object_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::function<void(Event&)> fn_;
};

class EventDispatcher {
  public:
    virtual ~EventDispatcher() = default;
    // Without capture, at priority 0, held strongly; adding the same listener twice keeps one.
    void addEventListener(const std::string& type, Listener listener);
    void removeEventListener(const std::string& type, const Listener& listener);
    bool hasEventListener(const std::string& type) const;
    // Calls the listeners registered when the dispatch began, in the order they were added. A listener
    // that fails with a script error ends; the others still run.
    void dispatchEventHere(Event& e);

  protected:
    // Calls one listener; a display object runs it as an entry point of its own player.
    virtual void callListener(const Listener& listener, Event& e) { listener(e); }

  private:
    struct Entry {
        std::string type;
        Listener listener;
    };
    std::vector<Entry> listeners_;
};

}  // namespace rt
