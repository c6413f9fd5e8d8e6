/*
 * Holds the settings in memory as a map from key to an int, a float or a string, and mirrors that
 * map to a JSON file. Getters and setters touch only the map; a setter that alters it raises
 * `changed`, and SaveChanges writes the whole map out while that flag is up. Open starts over: it
 * drops the map and both flags before it reads the file.
 */
#include "engine/storage/Settings.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <utility>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine::Settings {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string filePath;
Values values;
bool changed = false;
// Since the last save that failed: it is reported once, not every frame.
bool failing = false;

// Nothing is converted between kinds: after SetInt("volume", 1), GetFloat("volume", 0.5) gives
// 0.5.
template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// Setting the same value every frame causes no save. The kind counts as well, since variants of
// different alternatives are unequal: a float 1 replaces an int 1.
void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

// Fills a map of its own, so a throw halfway leaves no entries of a damaged file in `values`. A
// key found in two sections keeps the later one, strings over floats over integers.
Values Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    Values parsed;
    for (const Json::Member& entry : json["integers"].Members()) parsed[entry.first] = entry.second.AsInt();
    for (const Json::Member& entry : json["floats"].Members()) parsed[entry.first] = entry.second.AsFloat();
    for (const Json::Member& entry : json["strings"].Members()) parsed[entry.first] = entry.second.AsString();
    return parsed;
}

// The sections record the kind, which a bare JSON number would lose: 1 could be an int or a float.
std::string Dump() {
    constexpr int kIndent = 2;
    Json json = Json::Object();
    for (const auto& [key, value] : values) {
        if (const int* integer = std::get_if<int>(&value)) json.Edit("integers").Edit(key) = *integer;
        if (const float* real = std::get_if<float>(&value)) json.Edit("floats").Edit(key) = *real;
        if (const auto* text = std::get_if<std::string>(&value)) json.Edit("strings").Edit(key) = *text;
    }
    return json.Dump(kIndent);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool Has(std::string_view key) {
    return values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no way to write anything else.
    if (std::isfinite(value)) Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Delete(std::string_view key) {
    // Deleting a missing key needs no save, but must not lower a flag that an earlier change
    // raised, hence the |=.
    changed |= values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    values.clear();
    changed = true;
}

bool Save() {
    if (filePath.empty() || Files::Replace(filePath, Dump())) {
        // Lowered after the write, not before, so a change still counts as unsaved when the disk
        // refuses it.
        changed = false;
        if (std::exchange(failing, false)) Log::Info("The settings are saved again");
        return true;
    }
    // Each frame tries again, so that what was changed on a full disk is kept once there is room.
    if (!std::exchange(failing, true)) Log::Error("The settings could not be saved to {}", filePath);
    return false;
}

void detail::Open(const std::string& path) {
    filePath = path;
    values.clear();
    changed = false;
    failing = false;
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return;
    try {
        values = Parse(*text);
    } catch (const ContentError& error) {
        // Kept under another name because the next save would overwrite it. `values` is still
        // empty here, as Parse threw before the assignment.
        const std::string aside = path + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(path, aside, ignored);
        Log::Warning("The settings were damaged and are set aside as {}: {}", aside, error.what());
    }
}

void detail::SaveChanges() {
    if (changed) Save();
}

}  // namespace engine::Settings
