/*
 * Holds (type, listener) entries in the order they were added, with sameAs identity deciding
 * duplicates on add and matches on remove.
 */
#include "runtime/Events.h"

#include <algorithm>

namespace rt {

void EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    for (auto& e : listeners_)
        if (e.type == type && e.listener.sameAs(listener)) return;
    listeners_.push_back({type, std::move(listener)});
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
    // Removes every matching entry; an absent listener changes nothing.
    std::erase_if(listeners_, [&](const Entry& e) { return e.type == type && e.listener.sameAs(listener); });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::dispatchEventHere(Event& e) {
    // The listeners registered when the dispatch began all run, even one removed by an earlier listener.
    std::vector<Listener> snapshot;
    for (auto& entry : listeners_)
        if (entry.type == e.type) snapshot.push_back(entry.listener);
    for (auto& l : snapshot) callListener(l, e);
}

}  // namespace rt
