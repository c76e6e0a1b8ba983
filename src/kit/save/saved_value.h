#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/storage/preferences.h"
#include "kit/prelude.h"

// A value backed by one preference. It is read from the store once, at first use, and held from then on.
template <class T>
class SavedValue {
public:
    SavedValue(std::string key, T defaultValue, bool saveOnChange = true, std::function<void()> onChanged = {})
        : _saveString(std::move(key)),
          _defaultValue(std::move(defaultValue)),
          _saveOnChange(saveOnChange),
          _onChanged(std::move(onChanged)) {}

    bool Initialised() const { return _currentValue.has_value(); }

    // The first read counts as a change.
    const T& Value() {
        if (!Initialised()) SetValue(Read(_saveString, _defaultValue));
        return *_currentValue;
    }

    void SetValue(T value) {
        _currentValue = std::move(value);
        if (_saveOnChange) Save();
        if (_onChanged) _onChanged();
    }

    // A value that was never read or set has nothing to add to what is stored.
    void Save() const {
        if (Initialised()) Write(_saveString, *_currentValue);
    }

    std::string ToString() { return fmt::format("{}", Value()); }

    operator T() requires std::is_arithmetic_v<T> { return Value(); }

private:
    static int Read(const std::string& key, int fallback) { return Preferences::GetInt(key, fallback); }
    static float Read(const std::string& key, float fallback) { return Preferences::GetFloat(key, fallback); }
    static bool Read(const std::string& key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) == 1; }
    static std::string Read(const std::string& key, const std::string& fallback) {
        return Preferences::GetString(key, fallback);
    }

    static void Write(const std::string& key, int value) { Preferences::SetInt(key, value); }
    static void Write(const std::string& key, float value) { Preferences::SetFloat(key, value); }
    static void Write(const std::string& key, const std::string& value) { Preferences::SetString(key, value); }

    std::string _saveString;
    std::optional<T> _currentValue;
    T _defaultValue;
    bool _saveOnChange;
    std::function<void()> _onChanged;
};

using SavedInt = SavedValue<int>;
using SavedFloat = SavedValue<float>;
using SavedBool = SavedValue<bool>;
using SavedString = SavedValue<std::string>;
