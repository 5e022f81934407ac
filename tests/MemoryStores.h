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

    void set(const std::string& store, const std::string& key, std::string value) override
    {
        if (onSave && store == saveStore)
            onSave(value);
        stores[store][key] = std::move(value);
    }

    void clear(const std::string& store) override { stores.erase(store); }

    /// Empty when there is no saved game.
    std::string savedString() { return get(saveStore, saveKey).value_or(""); }

    /// Sees each saved game as it is written.
    std::function<void(const std::string&)> onSave;

private:
    std::map<std::string, std::map<std::string, std::string>> stores;
};

} // namespace play
