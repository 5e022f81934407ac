#pragma once

#include "runtime/Platform.h"

#include <functional>
#include <map>

namespace play {

inline const std::string saveStore = "TavrelinGames_parvistok";
inline const std::string saveKey = "savedString";

class MemoryStores : public runtime::Stores {
public:
    std::optional<std::string> get(const std::string& store, const std::string& key) override
    {
        const auto& values = stores[store];
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }

    Outcome set(const std::string& store, const std::string& key, std::string value) override
    {
        // As on a disk, a change that leaves the store as it was needs no writing, and so cannot fail.
        const bool isAlreadySo = get(store, key) == value;
        if (isRefusingWrites && !isAlreadySo)
            return Outcome::failed;
        if (onSave && store == saveStore)
            onSave(value);
        stores[store][key] = std::move(value);
        return isAlreadySo ? Outcome::unchanged : Outcome::written;
    }

    Outcome clear(const std::string& store) override
    {
        if (stores[store].empty())
            return Outcome::unchanged;
        if (isRefusingWrites)
            return Outcome::failed;
        stores.erase(store);
        return Outcome::written;
    }

    /// Empty when there is no saved game.
    std::string savedString() { return get(saveStore, saveKey).value_or(""); }

    /// Sees each saved game as it is written.
    std::function<void(const std::string&)> onSave;
    /// As a full disk would: every change fails, and what is stored stays.
    bool isRefusingWrites = false;

private:
    std::map<std::string, std::map<std::string, std::string>> stores;
};

} // namespace play
